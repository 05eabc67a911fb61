#pragma once

#include "worked/page.h"

namespace mp {

// What the pages on lengths and areas have in common.

inline constexpr const char* twoPlacesLabel = "Answer, to 2 decimal places";

// A page that opens on the figure, with the rule that it uses picked out beside it.
inline Page pageWithRule(std::string heading, Node figure, const Node& rule)
{
    const Node boxed = highlighted(rule.sized(19).inked(Ink::Accent));
    return page(std::move(heading)).show(row({std::move(figure), boxed}, 40));
}

inline Node inCentimetres(const Node& length)
{
    return text("{}cm", length);
}

inline Node inSquareCentimetres(const Node& area)
{
    return text("{}cm^2", area);
}

} // namespace mp
