#include "ui/theme.h"

#include <QFontMetricsF>
#include <fmt/format.h>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace mp::ui::theme {
namespace {

QFont unhinted(const char* family, int size)
{
    QFont font(family);
    font.setPixelSize(size);
    // Hinted letters change width with the window's scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

class FontMetrics : public Metrics
{
public:
    double width(std::string_view text, const Font& sheetFont) const override
    {
        // A sheet is laid out more than once while it is fitted to its room, and a chart measures the same few
        // numbers at every place it tries for them, so each width is kept; shaping the text is most of a layout.
        std::string key =
            fmt::format("{}{}{}|{}", sheetFont.size, sheetFont.bold ? 'b' : 'r', sheetFont.variable ? 'v' : 't', text);
        if (const auto found = widths.find(key); found != widths.end())
            return found->second;
        const auto metricsKey = std::tuple(sheetFont.size, sheetFont.bold, sheetFont.variable);
        auto found = known.find(metricsKey);
        if (found == known.end())
            found = known.emplace(metricsKey, QFontMetricsF(font(sheetFont))).first;
        const double width = found->second.horizontalAdvance(qs(text));
        // Bounded, so that a long run of questions does not grow it for good.
        if (widths.size() >= mostWidthsKept)
            widths.clear();
        widths.emplace(std::move(key), width);
        return width;
    }

private:
    static constexpr std::size_t mostWidthsKept = 1024;
    mutable std::map<std::tuple<int, bool, bool>, QFontMetricsF> known;
    mutable std::unordered_map<std::string, double> widths;
};

} // namespace

QColor colour(Ink ink)
{
    switch (ink) {
    case Ink::None: return Qt::transparent;
    case Ink::Text: return 0x1b2333;
    case Ink::Muted: return 0x566074;
    case Ink::Accent: return 0x2347b2;
    case Ink::Tint: return 0xe7edfb;
    case Ink::Shade: return 0x8fa8ea;
    case Ink::Paper: return 0xffffff;
    case Ink::Desk: return 0xf3f5f9;
    case Ink::Banner: return 0x182a63;
    case Ink::Rule: return 0xd9dee8;
    case Ink::Outline: return 0x838da3;
    case Ink::Green: return 0x1b7a45;
    case Ink::GreenTint: return 0xe5f4ea;
    case Ink::Amber: return 0xdf9a10;
    case Ink::AmberText: return 0x8a5a00;
    case Ink::AmberTint: return 0xfdf2d9;
    case Ink::Red: return 0xc22f2f;
    case Ink::RedTint: return 0xfcebeb;
    }
    return {};
}

QFont font(const TextStyle& style)
{
    QFont font = unhinted("Inter", style.size);
    font.setWeight(style.weight);
    return font;
}

QFont font(const Font& sheetFont)
{
    if (!sheetFont.variable)
        return font(TextStyle{sheetFont.size, sheetFont.bold ? QFont::DemiBold : QFont::Normal});
    // The italic face is the smaller of the two at the same size.
    QFont font = unhinted("STIXGeneral", sheetFont.size * 6 / 5);
    font.setItalic(true);
    font.setBold(sheetFont.bold);
    return font;
}

const Metrics& metrics()
{
    // Never destroyed, since fonts must not be touched once the application object has gone.
    static const auto* instance = new FontMetrics;
    return *instance;
}

std::unique_ptr<Metrics> ownMetrics()
{
    return std::make_unique<FontMetrics>();
}

} // namespace mp::ui::theme
