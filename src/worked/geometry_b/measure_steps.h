#pragma once

#include "maths/rounding.h"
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

// A measure worked with the π key, as the calculator shows it and then to 2 decimal places: "50.265… ≈ 50.27". One
// that ends within 2 places needs no rounding: "57".
inline std::string toTwoPlaces(double value)
{
    return sameValue(roundHalfUp(value, 2), value) ? numberText(value)
                                                   : cutText(value, 3) + " ≈ " + fixedText(value, 2);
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
