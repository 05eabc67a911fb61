/*
 * Sets out sums in columns and marks the boxes by the number they make together. askColumnSum
 * builds the rows and hands them to askInDigits, which asks the part. The field counter is never
 * reset, so names run on through a whole question.
 */
#include "questions/number_a/written_method.h"

namespace mp {

int WrittenMethod::drawDigits(std::initializer_list<Range> ranges)
{
    int number = 0;
    for (const Range range : ranges)
        number = 10 * number + randomInRange(range);
    return number;
}

Node WrittenMethod::field(const Node& content)
{
    return content.named("numeracy" + std::to_string(++fieldCount));
}

// The number must not be negative, since a minus sign would be turned into a digit too.
std::vector<Node> WrittenMethod::digitFields(int number)
{
    std::vector<Node> fields;
    for (const char digit : std::to_string(number))
        fields.push_back(field(digit - '0'));
    return fields;
}

std::vector<Node> WrittenMethod::digitBoxes(int answer)
{
    std::vector<Node> boxes(std::to_string(answer).size());
    for (Node& each : boxes)
        each = box(digits, 1);
    return boxes;
}

void WrittenMethod::askInDigits(const Node& sum, int answer)
{
    // The model answer has one text for each box, so 352 becomes 3, 5 and 2.
    std::vector<std::string> model;
    for (const char digit : std::to_string(answer))
        model.emplace_back(1, digit);
    ask(sum.sized(22)).matches(model).shows(answer).accepts([answer](const Entry& entry) {
        // A double holds long entries that would overflow an int.
        double total = 0;
        for (std::size_t i = 0; i < entry.values.size(); ++i)
            total = 10 * total + entry.integer(i);
        return total == answer;
    });
}

void WrittenMethod::askColumnSum(int top, const char* sign, int bottom, int answer)
{
    // Braced lists are evaluated from left to right, so the fields of the top number are numbered
    // before those of the bottom one.
    askInDigits(columnSum({{{}, digitFields(top)}, {sign, digitFields(bottom)}, {{}, digitBoxes(answer), true}}),
                answer);
}

} // namespace mp
