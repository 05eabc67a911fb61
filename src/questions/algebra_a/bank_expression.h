#pragma once

#include <string>
#include <vector>

namespace mp {

// An expression of a fixed bank, and its answer in the forms that are accepted; the first is the one shown.
struct BankExpression {
    const char* question;
    std::vector<std::string> forms;
};

} // namespace mp
