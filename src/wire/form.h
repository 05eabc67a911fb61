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

    // What becomes of a variable whose name or value is not UTF-8: read with replacement characters, as a reply of
    // another server is, or left out, as the local server leaves it out of a request so that no damaged text is
    // stored as though it had been meant.
    enum class BadText { Replaced, LeftOut };
    static Form decode(const QByteArray& encoded, BadText badText = BadText::Replaced);
    QByteArray encode() const;

    Form& add(QString name, QString value);
    Form& add(const Form& more);
    // The first variable of that name.
    std::optional<QString> find(const QString& name) const;

    QList<Variable> variables;
};

} // namespace mp
