#pragma once

#include <QString>

namespace mp {

// The objective of an exam question travels with its , ' % + and & in a marked form.
QString toTransportForm(QString objective);
QString fromTransportForm(QString received);

} // namespace mp
