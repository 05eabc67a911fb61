/*
 * Draws one straight-line conversion graph and asks for two readings from it, one in each
 * direction. U3fqu16a is drawn first because the axes, rates, unit names and range of U3fqu16c all
 * depend on it. The expected answers are worked from the rates, and a reading is accepted within a
 * band around them.
 */
#include "questions/ratio/ratio13.h"

#include "maths/reading.h"

namespace mp {

Chart ratio13::conversiongraphs() const
{
    // Squares of 10 across and of half an ounce or 5 inches up, so a reading to the nearest line is within the
    // tolerance of 10 either way, half an ounce or 5 inches.
    const bool grams = U3fqu16a == 1;
    const GridAxis across{0, 250, 50, 10, 0, {}, text(grams ? "grams (g)" : "centimetres (cm)")};
    const GridAxis up = grams ? GridAxis{0, 10, 1, 0.5, 0, {}, text("ounces (oz)")}
                              : GridAxis{0, 120, 20, 5, 0, {}, text("inches (in)")};
    Chart graph(CoordinateGrid(across, up, 500, 300));
    // The rate is copied into the lambda, so the curve doesn't reach back into this object.
    graph.curve([rate = perUnitAcross()](double x) { return rate * x; });
    return graph;
}

void ratio13::setupquestion()
{
    U3fqu16a = randomInRange({1, 2});
    U3fqu16b = randomInRange({50, 200});
    // The ranges keep both readings on the paper: 200 grams is about 7.1 ounces on an axis to 10,
    // and 80 inches is 203.2 centimetres on one to 250.
    U3fqu16c = U3fqu16a == 1 ? randomInRange({3, 8}) : randomInRange({30, 80});

    names = {"U3fqu16question", "U3fqu16inputbox", "U3fqu16ans"};
    const bool grams = U3fqu16a == 1;
    say(column({text(grams ? "Below is a conversion graph for converting grams to ounces."
                           : "Below is a conversion graph for converting centimetres to inches.")
                    .named("U3fqu16title"),
                centred(Node(conversiongraphs()).named("conversiongraphs"))},
               8));
    // 100 grams is 3.5274 ounces, so a tolerance of 0.5 gives a band from 3.0274 to 4.0274, ends
    // included. The answer shown is 3.5, and 4.5 is listed as refused.
    const auto read = [this](Node prompt, double value, double tolerance, int page) {
        ask(prompt, box(digitsPointAndMinus, 6))
            .equalsInBand(value - tolerance, value + tolerance, Ends::Closed, leadingNumber(fixedText(value, 1)))
            .shows(fixedText(value, 1))
            .refuses({fixedText(value + 2 * tolerance, 1)})
            .page(page)
            .onOneLine();
    };
    read(text("Use the graph to calculate how many {} are equivalent to {} {}.", unitUp(), U3fqu16b, unitAcross()),
         U3fqu16b * perUnitAcross(), grams ? 0.5 : 5, 311);
    read(text("Use the graph to calculate how many {} are equivalent to {} {}.", unitAcross(), U3fqu16c, unitUp()),
         U3fqu16c * perUnitUp(), 10, 312);
}

REGISTER_QUESTION(ratio13);

} // namespace mp
