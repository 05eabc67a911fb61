#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// A fact to prove, the expression that proves it and the reason that completes the proof.
struct ProofStatement {
    const char* question;
    const char* method; // which terms to use and what form to reach, since only one text is right
    std::array<const char*, 3> reasons;
    const char* expression;
    int reason; // the number of the right one
};

// Proving a fact about consecutive, odd or even numbers with algebra.
class algebraicproof : public QuestionClip
{
public:
    int question134var1 = 0; // the statement, 1 to 6

    static const std::array<ProofStatement, 6> statements;

    const ProofStatement& statement() const { return statements.at(question134var1 - 1); }

private:
    void setupquestion() override;
};

} // namespace mp
