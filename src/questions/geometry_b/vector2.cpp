/*
 * Gives two column vectors and asks for a multiple of each, a sum and a difference. All ten
 * numbers are drawn before anything is shown, since the given vectors, the expressions and the
 * answers are built from the same fields.
 */
#include "questions/geometry_b/vector2.h"

#include "maths/terms.h"
#include "sheet/stem.h"

namespace mp {

Node vector2::givenVectors() const
{
    const Stem given{"vectno"};
    return row({maths("*x* = {}", columnVector(given(1, U3qu9b), given(2, U3qu9c))),
                maths("*y* = {}", columnVector(given(3, U3qu9d), given(4, U3qu9e)))},
               48)
        .sized(21);
}

void vector2::setupquestion()
{
    // Starting at 1 keeps every component and multiplier from being zero; negative results come
    // only from parts 2 and 4.
    constexpr Range component{1, 9};
    for (int* drawn : {&U3qu9b, &U3qu9c, &U3qu9d, &U3qu9e, &U3qu9f, &U3qu9g, &U3qu9h, &U3qu9i, &U3qu9j, &U3qu9k})
        *drawn = randomInRange(component);

    // The letters are bold, as vectors are, so that neither x can be taken for a times sign.
    say(column({text("Here are two vectors."), givenVectors(),
                text("Work out each of these. Give each answer as a column vector.")},
               10));
    const Stem expression{"vectorqu"};
    // Top and bottom serve both as the expected answer and as the one shown.
    const auto askFor = [&](int part, Node asked, int top, int bottom) -> Part& {
        Part& asking = ask(maths("{} = {}", expression(part, asked), vectorBoxes())).equalsColumnVector(top, bottom);
        return showsComponents(asking, top, bottom);
    };
    askFor(1, maths("{}*x*", coefficient(U3qu9f)), U3qu9f * U3qu9b, U3qu9f * U3qu9c).page(445);
    // The sign goes into the coefficient and both products: g = 3 and y = (2, 5) expect (-6, -15).
    askFor(2, maths("{}*y*", coefficient(-U3qu9g)), -U3qu9g * U3qu9d, -U3qu9g * U3qu9e).page(446);
    askFor(3, maths("{}*x* + {}*y*", coefficient(U3qu9h), coefficient(U3qu9i)), U3qu9h * U3qu9b + U3qu9i * U3qu9d,
           U3qu9h * U3qu9c + U3qu9i * U3qu9e)
        .page(447);
    // With x = (4, 1), y = (2, 5), j = 2 and k = 3, the answer is 8 - 6 = 2 over 2 - 15 = -13.
    askFor(4, maths("{}*x* - {}*y*", coefficient(U3qu9j), coefficient(U3qu9k)), U3qu9j * U3qu9b - U3qu9k * U3qu9d,
           U3qu9j * U3qu9c - U3qu9k * U3qu9e)
        .page(448);
}

REGISTER_QUESTION(vector2);

} // namespace mp
