#pragma once

#include <QStringList>

namespace mp {

// An exam board travels as its place in this list, counted from 1.
inline const QStringList examBoards = {"Edexcel", "AQA", "OCR", "WJEC", "OTHER"};
inline constexpr int examBoardCount = 5;

// Any name that is not listed is the last board's.
inline int examBoardCode(const QString& name)
{
    int code = 1;
    while (code < examBoardCount && examBoards[code - 1].compare(name.trimmed(), Qt::CaseInsensitive) != 0)
        ++code;
    return code;
}

} // namespace mp
