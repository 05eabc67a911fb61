#include "worked/difference_of_squares.h"

#include "maths/terms.h"

#include <fmt/format.h>

namespace mp {

Page& differenceOfTwoSquares(Page& steps, int c, bool equation, bool minusFirst, int bracketsLine)
{
    const int first = minusFirst ? -c : c;
    const std::string brackets = fmt::format("(x{})(x{})", signedTerm(first), signedTerm(-first));
    return steps
        .step(text("{} is {} squared, so {} is one square take away another: a difference of two squares.", c * c, c,
                   equation ? "the left-hand side" : "the expression"),
              working(2, equation ? "x^2 - {}^2 = 0" : "x^2 - {}^2", c))
        .step(text("A difference of two squares always factorises the same way. Here $a$ is $x$ and $b$ is {}.", c),
              column({maths(minusFirst ? "a^2 - b^2 = (a - b)(a + b)" : "a^2 - b^2 = (a + b)(a - b)"),
                      working(bracketsLine, "x^2 - {}^2 = {}", c, brackets)},
                     6))
        .step(text("Multiplying out checks it: the two $x$ terms cancel."),
              maths("{} = x^2{}{} - {} = x^2 - {}", brackets, signedTerm(-first, "x"), signedTerm(first, "x"), c * c,
                    c * c));
}

} // namespace mp
