/*
 * Explains how to read an inequality off a number line, for pictures with one bound and with two.
 * Both pages go through one function, which takes the picture and the final answer from
 * inequality1 and four fixed sentences from the tables here. The rows therefore have to follow the
 * order of the pictures, and their numbers and dots have to agree with them.
 */
#include "questions/algebra_a/inequality1.h"
#include "worked/page.h"

namespace mp {
namespace {

// What the page says of each line, in the order of the pictures: the first end, the arrow or the second end,
// what the two mean together, and the conclusion.
constexpr const char* oneBoundReadings[4][4] = {
    {"A hollow dot means $x$ cannot equal -2.", "The arrow points to the right, so $x$ must be greater than -2.",
     "$x$ > -2 means $x$ is greater than -2.", "The inequality $x$ > -2 is therefore the correct answer."},
    {"The full dot means $x$ can equal 0.", "The arrow points to the right, so $x$ must be greater than or equal to 0.",
     "$x$ ≥ 0 means $x$ is greater than or equal to 0.", "The inequality $x$ ≥ 0 is therefore the correct answer."},
    {"The full dot means $x$ can equal 3.", "The arrow points to the left, so $x$ must be less than or equal to 3.",
     "$x$ ≤ 3 means $x$ is less than or equal to 3.", "The inequality $x$ ≤ 3 is therefore the correct answer."},
    {"A hollow dot means $x$ cannot equal 0.", "The arrow points to the left, so $x$ must be less than 0.",
     "$x$ < 0 means $x$ is less than 0.", "The inequality $x$ < 0 is therefore the correct answer."},
};

constexpr const char* twoBoundReadings[4][4] = {
    {"A hollow dot at -2 means $x$ cannot equal -2.", "A hollow dot at 3 means $x$ cannot equal 3.",
     "$x$ can be any number between -2 and 3.", "Therefore -2 < $x$ < 3 is the correct answer."},
    {"A hollow dot at -4 means $x$ cannot equal -4.", "A full dot at 1 means $x$ can equal 1.",
     "$x$ can be any number between -4 and 1 including 1.", "Therefore -4 < $x$ ≤ 1 is the correct answer."},
    {"A full dot at 0 means $x$ can equal 0.", "A full dot at 5 means $x$ can equal 5.",
     "$x$ can be any number between 0 and 5 inclusive.", "Therefore 0 ≤ $x$ ≤ 5 is the correct answer."},
    {"A hollow dot at 0 means $x$ cannot equal 0.", "A hollow dot at 5 means $x$ cannot equal 5.",
     "$x$ can be any number between 0 and 5.", "Therefore 0 < $x$ < 5 is the correct answer."},
};

Node sentence(int number, const char* words)
{
    // The sentence itself carries the name of a working line, since these steps have no algebra
    // beside them.
    return text(words).named("working" + std::to_string(number));
}

Page readLine(int which, int picture)
{
    // A which of 1 takes the one-bound table, and any other value the two-bound one. picture has
    // to be from 1 to 4, because a plain array does not check its index; which 1 with picture 3
    // reads the row for x ≤ 3.
    const auto& readings = (which == 1 ? oneBoundReadings : twoBoundReadings)[picture - 1];
    const InequalityLine& line = inequality1::line(which, picture);
    // The conclusion is given twice: in words by the fourth sentence, and as the answer, which
    // comes from line.reading. Both have to change together.
    return page("Reading an inequality from a number line")
        .show(inequality1::figure(which, picture))
        .step(sentence(1, readings[0]))
        .step(sentence(2, readings[1]))
        .step(sentence(3, readings[2]))
        .step(sentence(4, readings[3]))
        .answer(maths(line.reading));
}

Page singleBound(const inequality1& q)
{
    return readLine(1, q.U2qu14a);
}

Page doubleBound(const inequality1& q)
{
    return readLine(2, q.U2qu14aa);
}

} // namespace

REGISTER_PAGE(192, singleBound);
REGISTER_PAGE(193, doubleBound);

} // namespace mp
