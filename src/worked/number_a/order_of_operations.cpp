/*
 * Builds three worked pages that evaluate an expression one operation at a time. Each starts from
 * orderOfOperations, which shows the reminder before the steps, and then rewrites the expression
 * with one more part replaced by its value. The numbered workings run in step order, and the last
 * one is the answer.
 */
#include "questions/number_a/bidmas.h"
#include "worked/page.h"

namespace mp {
namespace {

Page orderOfOperations()
{
    return page("Order of operations")
        .show(highlighted(text("*B*rackets, then *I*ndices, then *D*ivide and *M*ultiply, then *A*dd and *S*ubtract")));
}

// Each page works its value out again from the numbers, so that it checks the question rather than copies it.
Page productBeforeSum(const bidmas& q)
{
    // 2 + 3 x 4 goes through 2 + 12 to 14; adding first would give 20.
    const int product = q.U2qu1u * q.U2qu1v;
    return orderOfOperations()
        .step("Start with the calculation as it is written.", working(1, "{} + {} x {}", q.U2qu1t, q.U2qu1u, q.U2qu1v))
        .step("Multiply before you add.", working(2, "{} + {}", q.U2qu1t, product))
        .step("Now add.", maths("{} + {} = {}", q.U2qu1t, product, q.U2qu1t + product))
        .answer(working(3, "{}", q.U2qu1t + product));
}

Page squareBeforeSum(const bidmas& q)
{
    // For 5 + 3^2 - 4 the square is 9, the running sum 14 and the value 10.
    const int square = q.U2qu1u2 * q.U2qu1u2;
    return orderOfOperations()
        .step("Start with the calculation as it is written.",
              working(1, "{} + {}^2 - {}", q.U2qu1t2, q.U2qu1u2, q.U2qu1v2))
        .step(text("Indices come first: {}^2 means {} x {}.", q.U2qu1u2, q.U2qu1u2, q.U2qu1u2),
              working(2, "{} + {} - {}", q.U2qu1t2, square, q.U2qu1v2))
        .step("Add and subtract from left to right.",
              maths("{} - {} = {}", q.U2qu1t2 + square, q.U2qu1v2, q.U2qu1t2 + square - q.U2qu1v2))
        .answer(working(3, "{}", q.U2qu1t2 + square - q.U2qu1v2));
}

Page bracketFirst(const bidmas& q)
{
    const int bracket = q.U2qu1u3 + q.U2qu1v3;
    const int square = bracket * bracket;
    // The halving is integer division, so U2qu1s must be even for the steps to be exact. The
    // square is taken before the multiplication: 8 ÷ 2 + 3 x (1 + 2)^2 is 4 + 3 x 9 = 31.
    const int value = q.U2qu1s / 2 + q.U2qu1t3 * square;
    return orderOfOperations()
        .step("Start with the calculation as it is written.",
              working(1, "{} ÷ 2 + {} x ({} + {})^2", q.U2qu1s, q.U2qu1t3, q.U2qu1u3, q.U2qu1v3))
        .step("Work out the bracket first.", working(2, "{} ÷ 2 + {} x {}^2", q.U2qu1s, q.U2qu1t3, bracket))
        .step(text("Indices come next: {}^2 means {} x {}.", bracket, bracket, bracket),
              working(3, "{} ÷ 2 + {} x {}", q.U2qu1s, q.U2qu1t3, square))
        .step("Divide and multiply before you add.", working(4, "{} + {}", q.U2qu1s / 2, q.U2qu1t3 * square))
        .step("Now add.", maths("{} + {} = {}", q.U2qu1s / 2, q.U2qu1t3 * square, value))
        .answer(working(5, "{}", value));
}

} // namespace

REGISTER_PAGE(33, productBeforeSum);
REGISTER_PAGE(34, squareBeforeSum);
REGISTER_PAGE(35, bracketFirst);

} // namespace mp
