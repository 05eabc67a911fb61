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
