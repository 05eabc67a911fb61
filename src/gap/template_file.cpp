/*
 * Checks an edited template's CSV text and turns it into the values to send back. The checks go
 * from the file as a whole to single values, and the first that fails ends the reading with its
 * message. Later checks rely on earlier ones, above all on each indexed line being there.
 */
#include "gap/template_file.h"

#include "maths/reading.h"
#include "wire/csv.h"
#include "wire/exam_boards.h"

#include <QRegularExpression>

namespace mp::gap {
namespace {

// Where each value stands, counted from 0.
enum Line { SessionId = 1, Name = 6, YearGroup, Board, TemplateId, Numbers, Objectives, Marks };

// Gives nothing for a line with fewer than two fields, so callers can tell a missing field from an
// empty one.
std::optional<QString> secondField(const QString& line)
{
    const auto fields = csvFields(line);
    return fields && fields->size() > 1 ? std::optional(fields->at(1)) : std::nullopt;
}

} // namespace

TemplateReading readTemplateFile(const QByteArray& file, const QString& schoolid, const QString& gapid)
{
    const auto refused = [](const QString& fault) { return TemplateReading{std::nullopt, fault}; };
    if (file.size() > largestTemplateFile)
        return refused("The file is far larger than a template.");
    // A zero byte is valid UTF-8, so it needs a test of its own.
    if (file.contains('\0') || !file.isValidUtf8())
        return refused("The file is not text: save it as CSV (UTF-8).");
    // The pair \r\n has to come first in the pattern, or a Windows line end would split twice and
    // leave an empty line after each real one.
    const QStringList lines = QString::fromUtf8(file).split(QRegularExpression("\r\n|\r|\n"));
    // Marks is 12, so 13 lines are needed: with 12, lines[Marks] would be out of range.
    if (lines.size() <= Marks)
        return refused(QString("The file ends at line %1, and a template has %2.").arg(lines.size()).arg(Marks + 1));
    // A line without a second field gives an empty optional, which equals no schoolid, so it is
    // refused here too.
    if (secondField(lines[SessionId]) != schoolid)
        return refused("Line 2 is not this sign-in's: open the template as CSV again, and edit that.");

    const double id = wholeTextNumber(secondField(lines[TemplateId]).value_or("").trimmed().toStdString());
    if (id != gapid.toDouble())
        return refused(QString("Line 10 does not hold this template's number, %1.").arg(gapid));
    const auto board = secondField(lines[Board]);
    if (!board)
        return refused("Line 9 holds no exam board.");

    // The format 'f' with no decimals writes the number out in full: 1234567 stays as it is, where
    // the default format would give 1.23457e+06. The last three lines are passed on whole, not
    // split into fields.
    const EditedTemplate edited{secondField(lines[Name]).value_or(""),
                                secondField(lines[YearGroup]).value_or(""),
                                examBoardCode(*board),
                                QString::number(id, 'f', 0),
                                lines[Numbers],
                                lines[Objectives],
                                lines[Marks]};
    const std::tuple<Line, QString, const char*> needed[] = {{Name, edited.gapname, "name"},
                                                             {YearGroup, edited.gapyeargroup, "year group"},
                                                             {Numbers, lines[Numbers], "question numbers"},
                                                             {Objectives, lines[Objectives], "objectives"},
                                                             {Marks, lines[Marks], "marks"}};
    for (const auto& [line, value, words] : needed)
        if (value.trimmed().isEmpty())
            return refused(QString("Line %1 holds no %2.").arg(line + 1).arg(words));
    return {edited, {}};
}

} // namespace mp::gap
