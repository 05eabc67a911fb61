/*
 * Asks three questions about one grid of shapes: which shape is an image of A, which line reflects
 * A onto another shape, and where the centre of a rotation lies. Each part picks its own variant
 * from a table that holds the wording together with its answer.
 */
#include "questions/geometry_b/transformation_grid.h"

namespace mp {
namespace {

struct Asked {
    const char* question;
    // Counts from 1 in the list of choices and must agree with answer, which is only the text
    // shown.
    int option;
    const char* answer;
};

constexpr Asked shapeAsked[] = {
    {"Which of the shapes on the grid is a reflection of shape A in the y-axis? Please select:", 1, "B"},
    {"Which letter is a rotation of shape A about (0, 0), 90 degrees in a clockwise direction:", 3, "D"},
};

// The options count through the lines listed in setupquestion: x = 1, y = 1, y = x, y = -x. The
// corner (4, 2) of A goes to (4, 0) of F in y = 1, and to (-2, -4) of E in y = -x.
constexpr Asked lineAsked[] = {
    {"What is the correct equation that reflects shape A onto shape F:", 2, "y=1"},
    {"What is the correct equation that reflects shape A onto shape E:", 4, "y=-x"},
};

struct Centre {
    const char* question;
    Point centre;
};

// For the last, a half turn about (1, 2) takes (x, y) to (2 - x, 4 - y), so A's right angle (2, 2)
// lands on C's at (0, 2).
constexpr Centre centreAsked[] = {
    {"What is the centre of rotation that maps shape A onto shape B?", {0, 0}},
    {"What is the centre of rotation that maps shape A onto shape E?", {0, 0}},
    {"What is the centre of rotation that maps shape A onto shape C?", {1, 2}},
};

} // namespace

// Reflections and rotations of one shape on a grid.
class transformations1 : public QuestionClip
{
public:
    int U3qu8c, U3qu8d, U3qu8e; // the variants of parts 1, 2 and 3

private:
    void setupquestion() override
    {
        // Each range must match the length of its table, which is indexed by the variant less one.
        U3qu8c = randomInRange({1, 2});
        U3qu8d = randomInRange({1, 2});
        U3qu8e = randomInRange({1, 3});
        names = {"transqu", "U3qu8ansbox", "U3hqu8ans"};

        // C fills the space left of the y-axis at 1, and F the space under the x-axis at 3.
        sayBeside(transformationGrid(simpleTransformationShapes, -5, 5, true));
        const Asked& shape = shapeAsked[U3qu8c - 1];
        ask(text(shape.question), shapeLetters("optno1")).isOption(shape.option).showsWords(text(shape.answer));

        std::vector<Node> lines;
        for (const char* line : {"x = 1", "y = 1", "y = x", "y = -x"})
            lines.push_back(maths(line));
        const Asked& line = lineAsked[U3qu8d - 1];
        // Names start from 6 because the letters of part 1 already use opt1 to opt5.
        ask(text(line.question), Choice("optno2", lines).optionsNamed("opt", 6))
            .isOption(line.option)
            .showsWords(maths(line.answer));

        const Centre& centre = centreAsked[U3qu8e - 1];
        const Control x = box(digitsPointAndMinus, 3);
        const Control y = box(digitsPointAndMinus, 3);
        ask(text(centre.question), maths("({}, {})", x, y)).equalsCoordinates(centre.centre);
    }
};

REGISTER_QUESTION(transformations1);

} // namespace mp
