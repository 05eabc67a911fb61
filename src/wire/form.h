#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace mp {

// Form variables, in order: the body of a request or a reply, or the query of a page.
class Form
{
public:
    using Variable = std::pair<QString, QString>;

    Form() = default;
    Form(std::initializer_list<Variable> variables) : variables(variables) {}

    // A variable whose name or value is not UTF-8 is left out.
    static Form decode(const QByteArray& encoded);
    QByteArray encode() const;

    Form& add(QString name, QString value);
    Form& add(const Form& more);
    // The first variable of that name.
    std::optional<QString> find(const QString& name) const;

    QList<Variable> variables;
};

} // namespace mp
