#pragma once

#include "questions/question_clip.h"

namespace mp {

enum class Proportion { Direct, Inverse };

// Three pairs of quantities in proportion, Y to X, A to B² and P to √Q, each given by one pair of values; the
// student finds the constant and uses it. ratio6 and ratio7 differ only in the kind of proportion.
class ProportionQuestion : public QuestionClip
{
public:
    explicit ProportionQuestion(Proportion kind) : kind(kind) {}

    const Proportion kind;
    int U2fqu6f, U2fqu6g, U2fqu6h;    // the given X, the drawn factor, and the X asked about
    int U2fqu6jb;                     // the given Y
    int U2fqu26f, U2fqu26h, U2fqu26i; // the given B, the B asked about, and the B that part 3's A belongs to
    int U2fqu26g;                     // the drawn factor
    int U2fqu26jb, U2fqu26jb2;        // the given A, and the A of part 3
    int U2fqu36f, U2fqu36h;           // the square roots of the given Q and of the Q asked about
    int U2fqu36g;                     // the drawn factor
    int U2fqu36jb;                    // the given P

    // The constants of proportionality of the three pairs.
    int kOfY() const;
    int kOfA() const;
    int kOfP() const;
    // "directly" or "inversely".
    const char* adverb() const { return kind == Proportion::Direct ? "directly" : "inversely"; }

private:
    void setupquestion() override;
    // The first of the four pages.
    virtual int firstPage() const = 0;
};

} // namespace mp
