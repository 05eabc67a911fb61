#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// The base of the questions that show nine different numbers to pick from.
class ListOfNine : public NumeracyQuestion
{
protected:
    using NumberTest = bool (*)(int number);
    // Whether a listed number is a multiple, or a factor, of the other number.
    using Relation = bool (*)(int listed, int other);

    ListOfNine() { names.prompt.clear(); }

    // Three parts: a listed number with that relation to one drawn number, to a second, and to both.
    void askRelated(const char* noun, Relation relates, Range listRange, Range otherRange);
    // One part: two different numbers of a kind, which need not be listed. Gives the part.
    Part& askTwoOfAKind(const char* instruction, NumberTest isOfKind, Range listRange);

private:
    void drawList(Range range);
    void showList();

    std::array<int, 9> listed;
};

} // namespace mp
