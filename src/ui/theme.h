#pragma once

#include "sheet/block.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>

namespace mp::ui {

inline QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every colour, size and spacing of the window.
namespace theme {

inline constexpr double canvasSize = 800;
inline constexpr double menuHeight = 104; // the dark bar at the top
inline constexpr double footerTop = 750;
inline constexpr double margin = 16; // from the canvas's edge to a panel
inline constexpr double inset = 24;  // from a panel's edge to its content
inline constexpr double contentWidth = canvasSize - 2 * margin;
inline constexpr double controlHeight = 40;
inline constexpr double controlRadius = 8;
inline constexpr double panelRadius = 12;

struct TextStyle {
    int size;
    QFont::Weight weight = QFont::Normal;
    Ink ink = Ink::Text;
};

inline constexpr TextStyle title{26, QFont::Bold};
inline constexpr TextStyle heading{20, QFont::Bold};
inline constexpr TextStyle strong{16, QFont::DemiBold};
inline constexpr TextStyle body{16};
inline constexpr TextStyle note{16, QFont::Normal, Ink::Muted};
inline constexpr TextStyle caption{14, QFont::Normal, Ink::Muted}; // counters and the footer, never body text
inline constexpr TextStyle warning{16, QFont::Normal, Ink::Red};

QColor colour(Ink ink);
QFont font(const TextStyle& style);
QFont font(const Font& sheetFont);
// Measures sheets in the fonts that draw them.
const Metrics& metrics();
// The same, for a thread of its own: each keeps its own cache of measured fonts.
std::unique_ptr<Metrics> ownMetrics();

} // namespace theme
} // namespace mp::ui
