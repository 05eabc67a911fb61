/*
 * Draws the numbers for three proportional pairs and asks four prompts about them, on consecutive
 * pages from the one that firstPage() returns. The constants are not stored: kOfY(), kOfA() and
 * kOfP() work them out from kind and the drawn members. Each therefore holds good only once its
 * pair has been drawn, which is why setupquestion() first uses it after that pair's loop.
 */
#include "questions/ratio/proportion_question.h"

namespace mp {

// The inverse constant has both X values as factors, so dividing by either is exact. With U2fqu6f
// = 4, U2fqu6g = 3 and U2fqu6h = 5 it is 60, giving Y = 15 at X = 4 and Y = 12 at X = 5.
int ProportionQuestion::kOfY() const
{
    return kind == Proportion::Direct ? U2fqu6g : U2fqu6f * U2fqu6h * U2fqu6g;
}

int ProportionQuestion::kOfA() const
{
    return kind == Proportion::Direct ? U2fqu26g
                                      : U2fqu26f * U2fqu26f * U2fqu26h * U2fqu26h * U2fqu26i * U2fqu26i * U2fqu26g;
}

int ProportionQuestion::kOfP() const
{
    return kind == Proportion::Direct ? U2fqu36g : U2fqu36f * U2fqu36h * U2fqu36g;
}

void ProportionQuestion::setupquestion()
{
    const bool direct = kind == Proportion::Direct;
    // The inverse constants are products of every value in play, so that all that is shown comes out whole.
    const auto at = [direct](int k, int value) { return direct ? k * value : k / value; };
    do {
        U2fqu6f = randomInRange({2, 19});
        U2fqu6g = randomInRange({2, 19});
        U2fqu6h = randomInRange({2, 19});
    } while (U2fqu6f == U2fqu6h);
    U2fqu6jb = at(kOfY(), U2fqu6f);
    // A match with the given B would put an answer on show, and U2fqu26h = U2fqu26i would make one
    // prompt the other backwards.
    do {
        U2fqu26f = randomInRange({2, 9});
        U2fqu26g = randomInRange({2, direct ? 19 : 9});
        U2fqu26h = randomInRange({2, 9});
        U2fqu26i = randomInRange({2, 9});
    } while (U2fqu26f == U2fqu26h || U2fqu26f == U2fqu26i || U2fqu26h == U2fqu26i);
    U2fqu26jb = at(kOfA(), U2fqu26f * U2fqu26f);
    U2fqu26jb2 = at(kOfA(), U2fqu26i * U2fqu26i);
    do {
        U2fqu36f = randomInRange({2, 9});
        U2fqu36g = randomInRange({2, 19});
        U2fqu36h = randomInRange({2, 9});
    } while (U2fqu36f == U2fqu36h);
    U2fqu36jb = at(kOfP(), U2fqu36f);

    names = {"question", "propinput", "propansbox"};
    const int page = firstPage();
    const char* equation = "By writing an equation of proportionality, work out the value of";
    say(text("$Y$ is {} proportional to $X$. $Y$ = {} when $X$ = {}.", adverb(), U2fqu6jb, U2fqu6f));
    ask(text("{} $Y$ when $X$ = {}.", equation, U2fqu6h), text("$Y$ = {}", box(digitsPointAndMinus)))
        .equals(at(kOfY(), U2fqu6h))
        .page(page);
    say(text("$A$ is {} proportional to $B$^2. $A$ = {} when $B$ = {}.", adverb(), U2fqu26jb, U2fqu26f));
    ask(text("{} $A$ when $B$ = {}.", equation, U2fqu26h), text("$A$ = {}", box(digitsPointAndMinus)))
        .equals(at(kOfA(), U2fqu26h * U2fqu26h))
        .page(page + 1);
    ask(text("Work out the value of $B$ when $A$ = {}, where $B$ is positive.", U2fqu26jb2),
        text("$B$ = {}", box(digitsPointAndMinus)))
        .equals(U2fqu26i)
        .page(page + 2);
    // Q is shown as the square of a drawn number, so its root is whole: U2fqu36f = 7 shows Q = 49.
    say(text("$P$ is {} proportional to √$Q$. $P$ = {} when $Q$ = {}.", adverb(), U2fqu36jb, U2fqu36f * U2fqu36f));
    ask(text("{} $P$ when $Q$ = {}.", equation, U2fqu36h * U2fqu36h), text("$P$ = {}", box(digitsPointAndMinus)))
        .equals(at(kOfP(), U2fqu36h))
        .page(page + 3);
}

} // namespace mp
