#pragma once

#include "questions/question_clip.h"
#include "sheet/stem.h"

namespace mp {

// Two numbers split into their prime factors on factor trees.
class factormultiples2 : public QuestionClip
{
public:
    // The four primes of each number, and the number they make.
    int U2fqu3a = 0, U2fqu3b = 0, U2fqu3c = 0, U2fqu3d = 0, U2fqu3e = 0;
    int U2fqu3ab = 0, U2fqu3bb = 0, U2fqu3cb = 0, U2fqu3db = 0, U2fqu3eb = 0;

    // The tree of number = first x second x third x fourth, split a prime at a time, each value named by its box.
    static Node primeTree(std::string_view stem, std::string_view suffix, std::array<int, 4> primes);

private:
    void setupquestion() override;
    Part& askTree(int tree, std::array<int, 4> primes, Filter filter);
};

} // namespace mp
