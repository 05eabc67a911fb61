#include "wire/form.h"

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

Form Form::decode(const QByteArray& encoded)
{
    const auto decoded = [](QByteArray text) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
    };
    Form form;
    for (const QByteArray& pair : encoded.trimmed().split('&'))
        if (const qsizetype equals = pair.indexOf('='); equals > 0)
            form.add(decoded(pair.left(equals)), decoded(pair.mid(equals + 1)));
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
