#pragma once

#include "maths/fraction.h"
#include "sheet/node.h"

namespace mp {

// Names what is shown by a stem and a number. The terms of a fraction or a mixed number take one number each, in turn.
struct Stem {
    std::string_view stem;

    Node operator()(int number, const Node& value) const;
    Node operator()(int first, Fraction value) const;
    Node operator()(int first, MixedNumber value) const;
};

} // namespace mp
