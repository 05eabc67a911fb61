#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

// Readers for JSON in which any number may come as a text, and any text as a number.
namespace mp::json {

// Nothing when the text is not a JSON list or object.
std::optional<QJsonValue> parse(const QString& text);
QString write(const QJsonValue& listOrObject);

QString text(const QJsonValue& value);
// The whole number that the value starts with.
int integer(const QJsonValue& value, int otherwise = 0);
// A list, or an object keyed by position, as a list. Nothing for any other value.
std::optional<QJsonArray> list(const QJsonValue& value);
std::optional<QJsonArray> parseList(const QString& text);

// The bounds of a document that the server takes from a client to keep. The application's deepest are its results, a
// list of skills that each hold a list of scores, four levels deep, and its largest are the results of the whole
// catalogue, some 36 KB. Twice that depth and seven times that size leave room to grow, and keep every reply that
// carries a kept document far within what a reader takes.
inline constexpr int deepestKept = 8;
inline constexpr qsizetype largestKept = 256 * 1024;
// Levels of lists and objects: 0 for a number or a text, 1 for a list of them.
int depth(const QJsonValue& value);

} // namespace mp::json
