#include "wire/objective.h"

namespace mp {
namespace {

// In the order in which they are replaced, either way.
const std::pair<QChar, QString> markedForms[] = {
    {u',', QString(10, u'@')},
    {u'\'', QString(10, u'~')},
    {u'\'', QString(10, u'-')},
    {u'%', QString(10, u'>')},
    {u'+', "%2B"},
    {u'&', QString(14, u'£')},
};

} // namespace

QString toTransportForm(QString objective)
{
    for (const auto& [character, marked] : markedForms)
        objective.replace(character, marked);
    return objective;
}

QString fromTransportForm(QString received)
{
    for (const auto& [character, marked] : markedForms)
        received.replace(marked, character);
    return received;
}

} // namespace mp
