/*
 * Gives each rating its ink, tint and row state through one shared choice, so the three mappings
 * stay in step.
 */
#include "screen/rating_look.h"

namespace mp {
namespace {

// Arguments go red, amber, green; a rating that is neither red nor amber takes the last.
template <class Look>
Look pick(Rating rating, Look red, Look amber, Look green)
{
    return rating == Rating::Red ? red : rating == Rating::Amber ? amber : green;
}

} // namespace

Ink inkOf(Rating rating)
{
    return pick(rating, Ink::Red, Ink::Amber, Ink::Green);
}

Ink tintOf(Rating rating)
{
    return pick(rating, Ink::RedTint, Ink::AmberTint, Ink::GreenTint);
}

ui::Row::State rowStateOf(Rating rating)
{
    return pick(rating, ui::Row::Red, ui::Row::Amber, ui::Row::Green);
}

} // namespace mp
