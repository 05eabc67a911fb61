#pragma once

#include "net/gap_calls.h"

namespace mp::gap {

// In bytes, and far more than any paper needs.
inline constexpr qint64 largestTemplateFile = 256 * 1024;

// An edited template read from its file, or what is wrong with the file, in words for the teacher.
struct TemplateReading {
    std::optional<EditedTemplate> edited;
    QString fault;
};

// Reads an edited template. It is refused, with the first fault found, unless the file is UTF-8 text that holds every
// value, was fetched in this sign-in and is the chosen template's.
TemplateReading readTemplateFile(const QByteArray& file, const QString& schoolid, const QString& gapid);

} // namespace mp::gap
