/*
 * Draws the digits of all three multiplications together, then lays each out in columns. The long
 * ones add two rows of working boxes above the row for the answer.
 */
#include "questions/number_a/written_method.h"

namespace mp {

// One short multiplication and two long ones.
class arithmetic21 : public WrittenMethod
{
    void setupquestion() override
    {
        std::array<int, 11> numeracytimetablee;
        const auto& [e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11] = numeracytimetablee;
        do
            for (int& digit : numeracytimetablee)
                digit = randomInRange({2, 9});
        while (e8 == e4 || e9 == e5 || e10 == e6 || e11 == e7 || e1 * e3 < 10 || e4 * e6 < 10 || e8 * e10 < 10);

        sayInColumns(2, text("Work out these multiplications. Write one digit in each box."));
        askColumnSum(10 * e1 + e2, "×", e3, (10 * e1 + e2) * e3);
        sayInColumns(2, text("The grey boxes are for your working. Only the bottom row is marked."));
        askLongMultiplication(10 * e4 + e5, 10 * e6 + e7);
        askLongMultiplication(10 * e8 + e9, 10 * e10 + e11);
    }

    void askLongMultiplication(int top, int bottom)
    {
        // The working rows fit the largest cases: top times units is at most 99 × 9 = 891, and top
        // times tens has four digits, as in 34 × 50 = 1700.
        askInDigits(columnSum({{{}, digitFields(top)},
                               {"×", digitFields(bottom)},
                               {{}, workingBoxes(3), true},
                               {"+", workingBoxes(4)},
                               {"=", digitBoxes(top * bottom), true}}),
                    top * bottom);
    }

    std::vector<Node> workingBoxes(int count)
    {
        std::vector<Node> boxes(count);
        for (Node& each : boxes)
            each = box(digits, 1).forWorking();
        return boxes;
    }
};

REGISTER_QUESTION(arithmetic21);

} // namespace mp
