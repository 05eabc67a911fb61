/*
 * Writes rows of texts as the bytes of a CSV file and splits one line back into its fields.
 * Writing guards a formula first and then quotes, while reading undoes only the quoting; the guard
 * comes off separately, through withoutFormulaGuard.
 */
#include "wire/csv.h"

#include <QRegularExpression>

namespace mp {
namespace {

bool looksLikeFormula(const QString& text)
{
    // Leading whitespace is skipped, and a plain negative number counts too: "-5" is written as
    // "'-5".
    static const QRegularExpression start(R"(^\s*[-=+@])");
    return text.contains(start);
}

QString csvField(QString text)
{
    // csvFields reads a single line, so a row must not contain a line break.
    text.replace('\r', ' ').replace('\n', ' ');
    if (looksLikeFormula(text))
        text.prepend('\'');
    const bool needsQuotes = text.contains(',') || text.contains('"') || text.contains(';') || text.contains('\t');
    return needsQuotes ? '"' + text.replace('"', "\"\"") + '"' : text;
}

} // namespace

std::optional<QStringList> csvFields(const QString& line)
{
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar character = line[at];
        // Inside quotes a doubled quote stands for one, and at++ skips the second: "a""b" reads as
        // a"b.
        if (quoted && QStringView(line).sliced(at).startsWith(uR"("")"))
            fields.last() += line[at++];
        else if (character == u'"' && (quoted || at == 0 || line[at - 1] == u','))
            quoted = !quoted;
        else if (character == u',' && !quoted)
            fields.append(QString());
        else
            fields.last() += character;
    }
    return quoted ? std::nullopt : std::optional(fields);
}

QByteArray csvFile(const QList<QStringList>& lines)
{
    QString text;
    for (QStringList fields : lines) {
        for (QString& field : fields)
            field = csvField(field);
        text += fields.join(',') + "\r\n";
    }
    // Without a byte-order mark, spreadsheets misread anything beyond ASCII.
    const QByteArray bytes = text.toUtf8();
    // Only ASCII takes one byte per UTF-16 unit, so equal sizes mean pure ASCII.
    return bytes.size() == text.size() ? bytes : "\xEF\xBB\xBF" + bytes;
}

QString withoutFormulaGuard(const QString& field)
{
    // '=A1 loses its apostrophe, but 'tis keeps it.
    return field.startsWith('\'') && looksLikeFormula(field.sliced(1)) ? field.sliced(1) : field;
}

} // namespace mp
