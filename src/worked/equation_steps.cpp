#include "worked/equation_steps.h"

#include "maths/terms.h"

#include <cstdlib>

namespace mp {

std::string removing(int value, const std::string& letter)
{
    // A term with a letter is set as algebra, so that its letter is italic.
    const std::string amount =
        letter.empty() ? std::to_string(std::abs(value)) : "$" + term(std::abs(value), letter) + "$";
    return value < 0 ? "Add " + amount + " to both sides" : "Subtract " + amount + " from both sides";
}

std::string dividing(int by)
{
    return "Divide both sides by " + std::to_string(by);
}

std::string xTermAtOne(int coefficient)
{
    return "With $x$ = 1, the $x$ term is just " + std::to_string(coefficient) + ".";
}

Node dividingToFind(int line, int by, const std::string& letter, const std::string& whenOne)
{
    if (by == 1)
        return instruction(line, "The coefficient of ${}$ is 1", ", so ${}$ already stands on its own.{}", letter,
                           letter, whenOne);
    return instruction(line, dividing(by), ", to find ${}$.", letter);
}

} // namespace mp
