/*
 * Parses and writes JSON and reads single values leniently, whichever type they arrive in. A list
 * may also come as an object keyed by position, which list turns back into an array; parseList
 * chains parse and list, so a failure in either gives nothing.
 */
#include "wire/json.h"

#include "maths/reading.h"

#include <QJsonDocument>
#include <QLocale>
#include <cmath>

namespace mp::json {

std::optional<QJsonValue> parse(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isNull())
        return std::nullopt;
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QString write(const QJsonValue& listOrObject)
{
    const auto document =
        listOrObject.isArray() ? QJsonDocument(listOrObject.toArray()) : QJsonDocument(listOrObject.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

QString text(const QJsonValue& value)
{
    // The format 'f' avoids exponents, so a large number stays plain digits. A value that is
    // neither number nor text gives an empty text.
    return value.isDouble() ? QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest) : value.toString();
}

int integer(const QJsonValue& value, int otherwise)
{
    const double number = value.isDouble() ? value.toDouble() : leadingNumber(value.toString().toStdString());
    // The bound keeps the cast within int, and NaN fails the comparison too. The fraction is cut
    // off: 2.9 gives 2.
    return std::abs(number) < 1e9 ? static_cast<int>(number) : otherwise;
}

std::optional<QJsonArray> list(const QJsonValue& value)
{
    if (!value.isObject())
        return value.isArray() ? std::optional(value.toArray()) : std::nullopt;

    const QJsonObject object = value.toObject();
    // The object yields its keys in text order, "10" before "2"; the map sorts them as numbers.
    // Gaps close up, so keys 1 and 3 give two items.
    std::map<int, QJsonValue> byPosition;
    for (auto member = object.begin(); member != object.end(); ++member) {
        bool isPosition = false;
        byPosition[member.key().toInt(&isPosition)] = member.value();
        if (!isPosition)
            return std::nullopt;
    }
    QJsonArray items;
    for (const auto& [position, item] : byPosition)
        items.append(item);
    return items;
}

std::optional<QJsonArray> parseList(const QString& text)
{
    const auto value = parse(text);
    return value ? list(*value) : std::nullopt;
}

int depth(const QJsonValue& value)
{
    // An empty list or object still counts as one level; [[1, 2], 3] has two.
    int deepest = 0;
    if (value.isArray())
        for (const QJsonValue item : value.toArray())
            deepest = std::max(deepest, depth(item));
    else if (value.isObject())
        for (const QJsonValue member : value.toObject())
            deepest = std::max(deepest, depth(member));
    else
        return 0;
    return deepest + 1;
}

} // namespace mp::json
