/*
 * Names a node with a stem and number; the fraction and mixed-number forms call the plain form for
 * each term, counting on from the first number.
 */
#include "sheet/stem.h"

#include "sheet/notation.h"

namespace mp {

Node Stem::operator()(int number, const Node& value) const
{
    return value.named(std::string(stem) + std::to_string(number));
}

Node Stem::operator()(int first, Fraction value) const
{
    return frac((*this)(first, value.numerator), (*this)(first + 1, value.denominator));
}

Node Stem::operator()(int first, MixedNumber value) const
{
    // With first 3, the whole takes 3, the numerator 4 and the denominator 5.
    return mixed((*this)(first, value.whole), (*this)(first + 1, value.part.numerator),
                 (*this)(first + 2, value.part.denominator));
}

} // namespace mp
