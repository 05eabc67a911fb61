#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// Counting ordered choices, each different from those before it, by the product rule.
class productrule : public QuestionClip
{
public:
    productrule() { names = {.box = "input", .shown = "ans"}; }

    enum Kind { PreWash, MainWash, Polish };
    // So many picks of one kind, one after another, each a different one.
    struct Picks {
        Kind kind;
        int count;
    };
    struct Selection {
        const char* sentence;
        std::vector<Picks> picks;
    };
    // What part 1 asks for, chosen by U3qu18d.
    static const std::array<Selection, 4> selections;
    static constexpr int cards = 52;

    // How many types there are of pre-wash, main wash and wax or polish.
    int U3qu18a = 0, U3qu18b = 0, U3qu18c = 0;
    // Which selection part 1 counts, from 1 to 4, and to how many friends part 2 gives a card.
    int U3qu18d = 0, U3qu18e = 0;

    int typesOf(Kind kind) const { return std::array{U3qu18a, U3qu18b, U3qu18c}[kind]; }
    const Selection& selection() const { return selections.at(U3qu18d - 1); }
    long long washes() const;
    long long deals() const;

private:
    void setupquestion() override;
};

} // namespace mp
