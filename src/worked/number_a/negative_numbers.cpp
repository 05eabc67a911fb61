/*
 * Builds four worked pages on calculations with negative numbers, each opening with startingFrom
 * and ending in an answer. Adding and subtracting rewrite the pair of signs, then pass the first
 * number and the answer to numberLine, which draws the move. Multiplying and dividing drop the
 * signs first and settle the sign of the answer afterwards. The wording is fixed, so it is true
 * only for the signs that each page expects from its question.
 */
#include "questions/number_a/numberops3.h"
#include "sheet/figure.h"
#include "worked/page.h"

#include <algorithm>

namespace mp {

namespace {

// The move from one number to another, on a line that also shows 0.
Node numberLine(int from, int to)
{
    const double low = std::min({from, to, 0}) - 2;
    const double high = std::max({from, to, 0}) + 2;
    // Ticks, labels and arrow are placed by this, so they keep their proportion to the length
    // drawn. From 3 to -4 the line runs from -6 to 5, and the lift is 11 / 30.
    const double lift = (high - low) / 30;
    const Point start{1.0 * from, 0}, end{1.0 * to, 0};

    Figure figure(560, 60);
    figure.line({{low, 0}, {high, 0}});
    // x starts on a whole number and goes up by 1, so it meets 0 exactly and the test for the
    // longer tick can compare doubles.
    for (double x = low; x <= high; ++x)
        figure.line({{x, 0}, {x, -lift / (x == 0 ? 2 : 4)}}, markPen);
    figure.dot(start, Ink::Accent).dot(end, Ink::Green);
    const auto number = [&](int x) { figure.label({1.0 * x, -lift / 2}, x, {0, -1}); };
    number(from);
    number(to);
    // Nearer than this, there is no room for both labels.
    if (std::abs(to) > 1.5 * lift)
        number(0);
    figure.arrow(start + Point{0, lift}, end + Point{0, lift}, {Ink::Accent, 2});
    figure.label(midpoint(start, end) + Point{0, lift},
                 maths(to < from ? "- {}" : "+ {}", std::abs(to - from)).inked(Ink::Accent), {0, 1});
    return centred(figure);
}

Page startingFrom(const char* heading, int a, const char* sign, int b)
{
    return page(heading).step("Start with the calculation as it is written.", working(1, "{} {} {}", a, sign, b));
}

Page adding(const numberops3& q)
{
    // U2fqu1r must be negative, as its opposite is shown as the amount taken away: 5 + -8 becomes
    // 5 - 8, a move of 8 to the left, to -3.
    const int answer = q.U2fqu1q + q.U2fqu1r;
    return startingFrom("Adding a negative number", q.U2fqu1q, "+", q.U2fqu1r)
        .step("Adding a negative number is the same as subtracting.", working(2, "{} - {}", q.U2fqu1q, -q.U2fqu1r))
        .step(text("Start at {} and move {} to the left.", q.U2fqu1q, -q.U2fqu1r), numberLine(q.U2fqu1q, answer))
        .answer(working(3, "{}", answer));
}

Page subtracting(const numberops3& q)
{
    const int answer = q.U2fqu1s - q.U2fqu1t;
    return startingFrom("Subtracting a negative number", q.U2fqu1s, "-", q.U2fqu1t)
        .step("Subtracting a negative number is the same as adding.", working(2, "{} + {}", q.U2fqu1s, -q.U2fqu1t))
        .step(text("Start at {} and move {} to the right.", q.U2fqu1s, -q.U2fqu1t), numberLine(q.U2fqu1s, answer))
        .answer(working(3, "{}", answer));
}

Page multiplying(const numberops3& q)
{
    const int answer = q.U2fqu1u * q.U2fqu1v;
    return startingFrom("Multiplying negative numbers", q.U2fqu1u, "x", q.U2fqu1v)
        .step("Multiply the numbers without their signs.", maths("{} x {} = {}", -q.U2fqu1u, -q.U2fqu1v, answer))
        .step("The signs are the same, so the answer is positive.", text("negative × negative = positive"))
        .answer(working(2, "{}", answer));
}

Page dividing(const numberops3& q)
{
    // The quotient is read from the question, so U2fqu1x times U2fqu1w must be U2fqu1xx: 12 ÷ -4
    // goes through 12 ÷ 4 = 3 to -3.
    return startingFrom("Dividing by a negative number", q.U2fqu1xx, "÷", q.U2fqu1x)
        .step("Divide the numbers without their signs.", maths("{} ÷ {} = {}", q.U2fqu1xx, -q.U2fqu1x, -q.U2fqu1w))
        .step("The signs are different, so the answer is negative.", text("positive ÷ negative = negative"))
        .answer(working(2, "{}", q.U2fqu1w));
}

} // namespace

REGISTER_PAGE(221, adding);
REGISTER_PAGE(222, subtracting);
REGISTER_PAGE(223, multiplying);
REGISTER_PAGE(224, dividing);

} // namespace mp
