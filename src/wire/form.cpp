/*
 * Converts named values to and from percent-encoded form text, keeping their order and any
 * repeated names. Decoding splits at & and = before it undoes the percent-encoding, so an encoded
 * separator inside a value does not split it.
 */
#include "wire/form.h"

#include <QStringDecoder>
#include <QUrl>

namespace mp {

// QUrlQuery will not do: it leaves "+" unencoded, which corrupts Base64 and "y=mx+c".
QByteArray Form::encode() const
{
    QByteArrayList pairs;
    for (const auto& [name, value] : variables)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

Form Form::decode(const QByteArray& encoded, BadText badText)
{
    const auto decoded = [badText](QByteArray text) -> std::optional<QString> {
        // Stateless makes a sequence cut off at the end count as an error instead of waiting for
        // more bytes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The plus must become a space first, so that %2B still decodes to a real plus.
        QString value = utf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
        return utf8.hasError() && badText == BadText::LeftOut ? std::nullopt : std::optional(std::move(value));
    };
    Form form;
    // A pair without "=" or with an empty name is skipped. The first "=" divides, so a=b=c gives a
    // the value b=c.
    for (const QByteArray& pair : encoded.trimmed().split('&'))
        if (const qsizetype equals = pair.indexOf('='); equals > 0) {
            std::optional<QString> name = decoded(pair.left(equals));
            std::optional<QString> value = decoded(pair.mid(equals + 1));
            if (name && value)
                form.add(std::move(*name), std::move(*value));
        }
    return form;
}

Form& Form::add(QString name, QString value)
{
    variables.emplace_back(std::move(name), std::move(value));
    return *this;
}

Form& Form::add(const Form& more)
{
    variables += more.variables;
    return *this;
}

std::optional<QString> Form::find(const QString& name) const
{
    for (const Variable& variable : variables)
        if (variable.first == name)
            return variable.second;
    return std::nullopt;
}

} // namespace mp
