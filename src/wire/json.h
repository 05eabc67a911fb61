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

} // namespace mp::json
