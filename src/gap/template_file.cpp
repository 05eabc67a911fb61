#include "gap/template_file.h"

#include "maths/reading.h"
#include "wire/csv.h"
#include "wire/exam_boards.h"

#include <QRegularExpression>

namespace mp::gap {
namespace {

// Where each value stands, counted from 0.
enum Line { SessionId = 1, Name = 6, YearGroup, Board, TemplateId, Numbers, Objectives, Marks };

std::optional<QString> secondField(const QString& line)
{
    const auto fields = csvFields(line);
    return fields && fields->size() > 1 ? std::optional(fields->at(1)) : std::nullopt;
}

} // namespace

std::optional<EditedTemplate> readTemplateFile(const QByteArray& file, const QString& schoolid, const QString& gapid)
{
    if (file.size() > largestTemplateFile || file.contains('\0') || !file.isValidUtf8())
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file).split(QRegularExpression("\r\n|\r|\n"));
    if (lines.size() <= Marks || secondField(lines[SessionId]) != schoolid)
        return std::nullopt;

    const double id = wholeTextNumber(secondField(lines[TemplateId]).value_or("").trimmed().toStdString());
    const auto board = secondField(lines[Board]);
    if (id != gapid.toDouble() || !board)
        return std::nullopt;

    const EditedTemplate edited{secondField(lines[Name]).value_or(""),
                                secondField(lines[YearGroup]).value_or(""),
                                examBoardCode(*board),
                                QString::number(id, 'f', 0),
                                lines[Numbers],
                                lines[Objectives],
                                lines[Marks]};
    for (const QString& value : {edited.gapname, edited.gapyeargroup, lines[Numbers], lines[Objectives], lines[Marks]})
        if (value.trimmed().isEmpty())
            return std::nullopt;
    return edited;
}

} // namespace mp::gap
