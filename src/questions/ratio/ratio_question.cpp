/*
 * Holds the arithmetic and the row of boxes that the ratio questions share.
 */
#include "questions/ratio/ratio_question.h"

#include "sheet/ratio_row.h"

#include <numeric>

namespace mp {

std::vector<int> dividedBy(std::vector<int> terms, int factor)
{
    // Integer division drops remainders, so the factor must divide every term and must not be 0.
    for (int& term : terms)
        term /= factor;
    return terms;
}

int commonFactor(const std::vector<int>& terms)
{
    // gcd(0, n) is n, so starting from 0 lets the first term set the factor.
    int factor = 0;
    for (const int term : terms)
        factor = std::gcd(factor, term);
    return factor == 0 ? 1 : factor;
}

Node RatioQuestion::ratioBoxes(std::size_t count, Filter filter, std::vector<Node> labels)
{
    std::vector<Node> boxes;
    for (std::size_t i = 0; i < count; ++i)
        boxes.push_back(box(filter, 4));
    return ratioRow(std::move(boxes), std::move(labels));
}

} // namespace mp
