#pragma once

#include "questions/question_clip.h"

namespace mp {

// Making x the subject of x + n = y, y = o(x + p) and y = x / r + s.
class changesubject1 : public QuestionClip
{
public:
    int U2fqu10n = 0;               // part 1; never -1, 0 or 1
    int U2fqu10o = 0, U2fqu10p = 0; // part 2; p is never -1, 0 or 1
    int U2fqu10r = 0, U2fqu10s = 0; // part 3; s is never 0

    // The three formulae as the question writes them.
    static Node added(int n);
    static Node bracketed(int o, int p);
    static Node divided(int r, int s);

private:
    void setupquestion() override;
};

} // namespace mp
