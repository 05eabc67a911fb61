#include "wire/csv.h"

namespace mp
{

std::optional<QStringList> csvFields(const QString& line)
{
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const QChar character = line[at];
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

} // namespace mp
