#pragma once

#include "worked/page.h"

#include <optional>

namespace mp {

// The numbered pages, each registered by REGISTER_PAGE beside its own code.
struct WorkedSolutionSteps {
    // Page n filled from the question; nothing when there is no such page or it belongs to another generator.
    static std::optional<Page> runanswersetup(int n, const QuestionClip& question);
    static std::vector<int> pageNumbers();
};

} // namespace mp
