/*
 * Exercises answer inputs without a user interface, by setting an input's state directly or
 * passing text through its functions. Choices are laid out and judged by the fill colours of their
 * shapes; cycling signs and filters are judged by the strings they return.
 */
#include "sheet/input.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mp {

TEST(Choice, ACrossTellsAMissedOptionFromARightOneThatWasChosen)
{
    struct : Metrics {
        double width(std::string_view, const Font&) const override { return 10; }
    } const metrics;
    const Choice choice("word", {"one", "two", "three"}, Choose::Several);
    choice.input->value = "1,3";
    // Option 1 is chosen and right, 2 is right but missed, and 3 is chosen but wrong.
    choice.input->revealed = "1,2";
    choice.input->mark = Mark::Cross;

    const auto shapesOf = [&](int option) { return choice.option(option).layout({metrics, 400}).shapes; };
    const auto isTicked = [&](int option) { return std::ranges::count(shapesOf(option), Ink::Green, &Shape::fill); };
    EXPECT_TRUE(isTicked(1));
    EXPECT_FALSE(isTicked(2));
    EXPECT_FALSE(isTicked(3));
    EXPECT_EQ(shapesOf(2).front().fill, Ink::GreenTint);
}

} // namespace mp

namespace mp {

TEST(Cycle, ASignToBeChosenStartsEmptyAndNeverReturnsToEmpty)
{
    const Control sign = cycleFromEmpty("sign", {"+", "-", "×", "÷"});
    EXPECT_EQ(sign.value(), "");
    std::vector<std::string> shown;
    // Five presses over four signs: the fifth must wrap to "+", not to the empty start.
    for (int press = 0; press < 5; ++press) {
        sign.input->enter(sign.input->another(sign.value()));
        shown.push_back(sign.value());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+", "-", "×", "÷", "+"}));
    sign.input->locked = true;
    sign.input->enter(sign.input->another(sign.value()));
    EXPECT_EQ(sign.value(), "+");
}

TEST(Filter, ABoxWithALimitKeepsOnlyItsFirstCharacters)
{
    // The dropped "a" uses up none of the limit; cutting to four first would leave "-12".
    EXPECT_EQ(digitsAndMinus.atMost(4).apply("-12a345"), "-123");
    EXPECT_EQ(digitsAndMinus.apply("-12345"), "-12345");
}

TEST(Filter, ASignOfSeveralBytesIsKeptOrDroppedWhole)
{
    constexpr Filter formula{"FPA=×"};
    EXPECT_EQ(formula.apply("F=P×A"), "F=P×A");
    // é and ÷ begin with the same byte as ×; neither may leave half of itself behind.
    EXPECT_EQ(formula.apply("Fé=P÷A"), "F=PA");
    // The limit counts characters, not bytes: "F=P×" is four characters but five bytes in UTF-8.
    EXPECT_EQ(formula.atMost(4).apply("F=P×A"), "F=P×");
}

} // namespace mp
