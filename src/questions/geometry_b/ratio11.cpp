/*
 * Sets three answers on enlargement: the area of a pentagon, then the volume and surface area of a
 * cube. setupquestion draws the factors and sizes, works out the answers from them and then asks
 * for each. pentagons and cubes each build their shape at full size and pass it to beforeAndAfter,
 * which makes the smaller copy, so both pictures need the drawn values to be in place.
 */
#include "questions/geometry_b/ratio11.h"

#include "sheet/solids.h"

namespace mp {
namespace {

constexpr double largeSize = 124;

// The shape at two sizes, with an arrow from one to the other. A large factor is drawn as 3, to keep the first in
// sight.
Node beforeAndAfter(const Figure& shape, int factor, const Node& smallLabel)
{
    // A factor of 2 gives a first shape of 62, while 3 and the pentagon's factors up to 9 all give
    // about 41. The caption still states the true factor.
    const double smallSize = largeSize / std::min(factor, 3);
    const Node before = column({shape.fittedTo(smallSize, smallSize), smallLabel.sized(16)}, 2, Align::Centre);
    const Node arrow = Figure(84, 1).arrow({}, {1, 0}, {Ink::Accent, 1.6});
    const Node caption = text("scale factor {}", factor).sized(14).inked(Ink::Accent);
    const Node between = column({caption, arrow}, 0, Align::Centre);
    // The shape arrives already at largeSize, so only the one before the arrow is refitted.
    return notToScale(atLeast({300, 0}, row({before, between, shape}, 8)));
}

} // namespace

Node ratio11::pentagons() const
{
    std::vector<Point> corners;
    // The first corner is at the top, and the others follow in steps of a fifth of a turn.
    for (int corner = 0; corner < 5; ++corner)
        corners.push_back(polar(1, 90 + 72 * corner));
    return beforeAndAfter(Figure(largeSize, largeSize).polygon(corners), U3qu9, text("{}cm^2", U3qu9b));
}

Node ratio11::cubes() const
{
    Figure cube(largeSize, largeSize);
    drawSolid(cube, cuboid(1, 1, 1));
    return beforeAndAfter(cube, U3qu8, text("side {}cm", U3qu8b));
}

void ratio11::setupquestion()
{
    U3qu8 = randomInRange({2, 5});
    U3qu8b = randomInRange({2, 5});
    U3qu9 = randomInRange({3, 9});
    U3qu9b = randomInRange({2, 5});
    // Area grows with the square of the factor and volume with its cube. A pentagon of 3cm²
    // enlarged by 4 has 3 × 16 = 48cm²; a cube of side 2cm enlarged by 4 has side 8cm, volume
    // 512cm³ and surface area 6 × 64 = 384cm².
    const int side = U3qu8b * U3qu8;
    enlargearea = U3qu9b * U3qu9 * U3qu9;
    enlargedv = side * side * side;
    surfacearea = 6 * side * side;

    // The power serves only the unit after the box; the value passed in must already be the
    // finished area or volume. The part is returned so that each call can add its own page.
    const auto askFor = [this](const char* measure, const char* boxName, int power, const char* shownName,
                               int value) -> Part& {
        return ask(text(measure), text("{} cm^{}", box(boxName, digitsPointAndMinus, 5), power))
            .equals(value)
            .shows(Node(value).named(shownName));
    };
    sayBeside(pentagons(), text("A pentagon with an area of {}cm^2 is enlarged by a scale factor of {}. What is the "
                                "area of the enlarged shape?",
                                U3qu9b, U3qu9)
                               .named("enlargequb"));
    askFor("Area", "U3qu8ansbox3b", 2, "U3hqu8ans4b", enlargearea).page(308);
    sayBeside(cubes(), text("A cube with side length {}cm is enlarged by a scale factor of {}. What is the enlarged "
                            "volume and surface area of the cube now?",
                            U3qu8b, U3qu8)
                           .named("enlargequ"));
    askFor("Volume", "U3qu8ansbox3", 3, "U3hqu8ans4", enlargedv).page(310);
    askFor("Surface area", "U3qu8ansbox4", 2, "U3hqu8ans5", surfacearea).page(309);
}

REGISTER_QUESTION(ratio11);

} // namespace mp
