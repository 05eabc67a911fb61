#include "maths/terms.h"
#include "questions/geometry_b/vector2.h"
#include "sheet/stem.h"
#include "worked/page.h"

namespace mp {
namespace {

const Stem line{"working"};

// A column of two lines of working, numbered on from the one given.
Node columnOfLines(int first, Piece top, Piece bottom)
{
    return columnVector(line(first, maths("{}", top)), line(first + 1, maths("{}", bottom)));
}

// A number times a vector, f x or -g y.
Page multiple(const vector2& q, int times, const char* letter, int top, int bottom)
{
    const std::string vector = std::string("*") + letter + "*";
    Page steps = page("Multiplying a vector by a number");
    steps.show(q.givenVectors())
        .step(text("Put in the column vector for $*{}*$.", letter),
              maths("{} = {}{}", line(1, maths("{}" + vector, coefficient(times))), line(2, coefficient(times)),
                    columnOfLines(3, top, bottom)));
    // One lot of the vector is the vector itself, so there is nothing to multiply.
    if (times == 1)
        steps.step(text("One lot of $*{}*$ is $*{}*$ itself, so its components stay as they are.", letter, letter));
    else
        steps.step(text("Multiply each component by {}: the top and the bottom alike.", times),
                   maths("= {}", columnOfLines(5, maths("{} x {}", times, top), maths("{} x {}", times, bottom))));
    return steps.answer(
        maths("{} = {}", maths("{}" + vector, coefficient(times)), columnOfLines(7, times * top, times * bottom)));
}

Page multipleOfX(const vector2& q)
{
    return multiple(q, q.U3qu9f, "x", q.U3qu9b, q.U3qu9c);
}

Page negativeMultipleOfY(const vector2& q)
{
    return multiple(q, -q.U3qu9g, "y", q.U3qu9d, q.U3qu9e);
}

// A component multiplied by a vector's number; one lot of a vector is the vector itself, so a component times 1
// stays as it is.
Node times(int number, int component)
{
    return number == 1 ? maths("{}", component) : maths("{} x {}", number, component);
}

// Why the step multiplies the vectors that it does, where one of them has a number other than 1.
Piece multiplied(int ofX, int ofY)
{
    if (ofX == 1)
        return text("Multiply $*y*$ by {}. One lot of $*x*$ is $*x*$ itself, so it stays as it is.", ofY);
    if (ofY == 1)
        return text("Multiply $*x*$ by {}. One lot of $*y*$ is $*y*$ itself, so it stays as it is.", ofX);
    return "Multiply each vector by its number.";
}

// h x + i y, or with a sense of -1, j x - k y.
Page combination(const vector2& q, int ofX, int ofY, int sense)
{
    const std::string between = sense > 0 ? " + " : " - ";
    const Node asked = maths("{}*x*" + between + "{}*y*", coefficient(ofX), coefficient(ofY));
    Page steps = page(sense > 0 ? "Adding vectors" : "Subtracting vectors");
    steps.show(q.givenVectors())
        .step("Put in the column vectors for $*x*$ and $*y*$.",
              maths("{} = {}{}" + between + "{}{}", line(1, asked), line(2, coefficient(ofX)),
                    columnOfLines(3, q.U3qu9b, q.U3qu9c), line(5, coefficient(ofY)),
                    columnOfLines(6, q.U3qu9d, q.U3qu9e)));
    // One lot of each vector leaves nothing to multiply.
    if (ofX != 1 || ofY != 1)
        steps.step(multiplied(ofX, ofY),
                   maths("= {}" + between + "{}", columnOfLines(8, times(ofX, q.U3qu9b), times(ofX, q.U3qu9c)),
                         columnOfLines(10, times(ofY, q.U3qu9d), times(ofY, q.U3qu9e))));
    return steps
        .step(sense > 0 ? "Add the top components, then the bottom ones."
                        : "Subtract the top components, then "
                          "the bottom ones.",
              maths("= {}", columnOfLines(12, maths("{}" + between + "{}", ofX * q.U3qu9b, ofY * q.U3qu9d),
                                          maths("{}" + between + "{}", ofX * q.U3qu9c, ofY * q.U3qu9e))))
        .answer(
            maths("{} = {}", asked,
                  columnOfLines(14, ofX * q.U3qu9b + sense * ofY * q.U3qu9d, ofX * q.U3qu9c + sense * ofY * q.U3qu9e)));
}

Page sum(const vector2& q)
{
    return combination(q, q.U3qu9h, q.U3qu9i, 1);
}

Page difference(const vector2& q)
{
    return combination(q, q.U3qu9j, q.U3qu9k, -1);
}

} // namespace

REGISTER_PAGE(445, multipleOfX);
REGISTER_PAGE(446, negativeMultipleOfY);
REGISTER_PAGE(447, sum);
REGISTER_PAGE(448, difference);

} // namespace mp
