#pragma once

#include "questions/question_clip.h"
#include "sheet/venn_diagram.h"

namespace mp {

// Completing a Venn diagram of the students who have a cat or a dog.
class probability4 : public QuestionClip
{
public:
    int question135var1 = 0; // a dog and no cat
    int question135var2 = 0; // a dog and a cat
    int question135var3 = 0; // a cat and no dog
    int question135var4 = 0; // neither

    // The four facts that the question gives, one to a line.
    Node facts() const;
    // The diagram with the dog-only number in it and the other regions as given.
    VennDiagram diagram(Node both, Node catOnly, Node neither) const;

private:
    void setupquestion() override;
};

} // namespace mp
