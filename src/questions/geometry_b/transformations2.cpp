/*
 * Asks for the image of a shape after two transformations in turn, picking one of six variants.
 * The answers in the table hold only for the positions in combinedTransformationShapes, so the two
 * have to change together.
 */
#include "questions/geometry_b/transformation_grid.h"

namespace mp {
namespace {

struct Combined {
    const char* question;
    int option; // B to F are options 1 to 5
};

// The order of the two steps matters. In the first variant B's right angle (1, -1) goes to (-1, 1)
// in y = x, then up 2 to (-1, 3), which is F's. In the fourth, A's (-1, -1) turns to (3, 5) and
// moves to (1, 1), which is E's.
constexpr Combined variants[] = {
    {"Shape B is reflected in the line y = x. The image is then translated 2 up. Select the letter that represents "
     "the resulting image.",
     5},
    {"Shape F is reflected in the line y = x and then rotated 90 degrees anticlockwise around the point (0,2). Select "
     "the letter that represents the resulting image.",
     2},
    {"Shape E is reflected in the x axis and then rotated around 180 degrees around the point (0,1). Select the "
     "letter that represents the resulting image.",
     5},
    {"Shape A is rotated 180 degrees around the point (1,2) then translated 2 left and 4 down. Select the letter that "
     "represents the resulting image.",
     4},
    {"Shape D is reflected in the y axis then translated 2 right and 4 up. Select the letter that represents the "
     "resulting image.",
     2},
    {"Shape C is rotated 180 degrees around the point (0,2) then reflected in the line x = -1. "
     "Select the letter that represents the resulting image.",
     1},
};

} // namespace

// Two transformations, one after the other, on a grid of shapes.
class transformations2 : public QuestionClip
{
public:
    int U3qu8; // the variant

private:
    void setupquestion() override
    {
        // The upper limit is the number of variants.
        U3qu8 = randomInRange({1, 6});
        names = {"transqu", "U3qu8ansbox", "U3hqu8ans"};
        const Combined& variant = variants[U3qu8 - 1];
        sayBeside(transformationGrid(combinedTransformationShapes, -4, 8));
        // The shown letter is worked out from the option, so the two cannot disagree: option 5
        // reads index 4, which is F.
        ask(text(variant.question), shapeLetters("optno1"))
            .isOption(variant.option)
            .showsWords(text("{}", std::string(1, "BCDEF"[variant.option - 1])).bold());
    }
};

REGISTER_QUESTION(transformations2);

} // namespace mp
