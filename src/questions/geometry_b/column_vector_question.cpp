/*
 * Builds column vectors, one of answer boxes and one of named shown components, in both cases
 * making the top before the bottom.
 */
#include "questions/geometry_b/column_vector_question.h"

#include "sheet/stem.h"

namespace mp {

Node ColumnVectorQuestion::vectorBoxes()
{
    const Control upper = box(digitsPointAndMinus, 3);
    const Control lower = box(digitsPointAndMinus, 3);
    return columnVector(upper, lower);
}

Part& ColumnVectorQuestion::showsComponents(Part& part, int top, int bottom)
{
    const Stem shown{"U3hqu9ans"};
    // Separate statements fix the numbering, as the order in which arguments are evaluated is
    // unspecified: the first call takes 1 and 2, the next 3 and 4.
    const Node shownTop = shown(++shownCount, top);
    const Node shownBottom = shown(++shownCount, bottom);
    return part.shows(columnVector(shownTop, shownBottom));
}

} // namespace mp
