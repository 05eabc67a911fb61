/*
 * Turns a list of conversions into parts with one box each, in list order, with page numbers that
 * rise by one from the first.
 */
#include "questions/ratio/unit_conversion.h"

namespace mp {

void ConversionQuestion::askConversions(const std::vector<UnitConversion>& conversions, int firstPage)
{
    int page = firstPage;
    for (const UnitConversion& each : conversions)
        ask(text("Convert {} {} into {}.", each.shown(each.amount), each.from, each.to),
            text("{} {}", box(digitsPointAndMinus, 8), each.to))
            .equalsExactly(each.answer())
            .page(page++);
}

} // namespace mp
