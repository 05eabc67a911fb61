#pragma once

#include "questions/question_clip.h"
#include "sheet/venn_diagram.h"

#include <array>

namespace mp {

// Probabilities read from a Venn diagram of nine numbers: the even numbers and the multiples of 3.
class probability5 : public QuestionClip
{
public:
    std::array<int, 9> question136var{}; // the nine numbers, each on a disc that may be dragged into the diagram
    int answermultiplesof3 = 0;
    int answermultiplesof2 = 0;
    int combocount = 0; // multiples of both 2 and 3

    // The empty diagram; or with the numbers sorted into it.
    VennDiagram diagram() const;
    VennDiagram sorted() const;

private:
    void setupquestion() override;
};

} // namespace mp
