/*
 * Wraps ask so that a length or area part gets one box and its unit, and returns the part so that
 * callers can chain its answer, figure and page.
 */
#include "questions/geometry_b/measure_question.h"

#include "sheet/stem.h"

namespace mp {

Part& MeasureQuestion::askLength(Node prompt)
{
    return ask(std::move(prompt), text("{} cm", box(digitsPointAndMinus, 5)));
}

Part& MeasureQuestion::askArea(Node prompt)
{
    return ask(std::move(prompt), text("{} cm^2", box(digitsPointAndMinus, 5)));
}

Part& MeasureQuestion::toTwoPlaces(Part& part, double value)
{
    return part.hint(text("Give your answer to 2 decimal places.")).equalsRounded(value, 2);
}

Node lengthLabel(int number, double centimetres)
{
    return Stem{"value"}(number, text("{}cm", centimetres));
}

} // namespace mp
