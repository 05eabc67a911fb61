/*
 * Asks for two numbers in words to be written in digits, then for the sign between two pairs of
 * numbers. The digits are drawn one by one, so the same array gives both the words and the answer.
 * The comparisons share one lambda, which works out the right sign from the drawn pair.
 */
#include "questions/number_a/arithmetic1.h"

#include "questions/number_a/whole_numbers.h"

namespace mp {

namespace {

// Four digits, none of them below 2.
Node inWords(const std::array<int, 4>& digit)
{
    // Both tables start at 2, hence the index digit - 2. Digits from 2 up also avoid zeros and the
    // irregular words from ten to nineteen: 4, 7, 2, 9 reads "Four thousand, seven hundred and
    // twenty nine".
    constexpr std::array units{"two", "three", "four", "five", "six", "seven", "eight", "nine"};
    constexpr std::array tens{"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    std::string thousands = units[digit[0] - 2];
    thousands.front() += 'A' - 'a';
    return text("{} thousand, {} hundred and {} {}", thousands, units[digit[1] - 2], tens[digit[2] - 2],
                units[digit[3] - 2]);
}

} // namespace

void arithmetic1::setupquestion()
{
    say(text("Write these numbers in digits."));
    for (int part = 1; part <= 2; ++part) {
        std::array<int, 4> numeracyplacevalue;
        for (int& digit : numeracyplacevalue)
            digit = randomInRange({2, 9});
        ask(inWords(numeracyplacevalue), box(digitsAndPoint)).equals(fromDigits(numeracyplacevalue));
    }

    numeracyinequality1 = randomInRange({1000, 9999});
    numeracyinequality2 = randomInRange({1000, 9999});
    numeracyinequality3 = randomInRange({10000, 99999});
    numeracyinequality4 = randomInRange({10000, 99999});

    say(text("Put the right sign between the numbers. Click the sign to change it."));
    const auto compare = [this](int number, int left, int right) -> Part& {
        // Equal draws are possible, and then the answer is "=".
        const char* answer = signBetween(left, right);
        const std::string suffix = std::to_string(number);
        const Node sign = cycle("cycleoption" + suffix, {"=", "<", ">"}).named("numeracysymbol" + suffix);
        // The names run on across the parts: 3 and 4 in the first, 5 and 6 in the second.
        const Node line = maths("{} {} {}", Node(left).named("numeracy" + std::to_string(2 * number + 1)), sign,
                                Node(right).named("numeracy" + std::to_string(2 * number + 2)));
        return ask(line.named("comparison" + suffix))
            .matches({answer})
            .shows(Node(answer).sized(24))
            .blankWhen(neverBlank);
    };
    compare(1, numeracyinequality1, numeracyinequality2).page(460);
    compare(2, numeracyinequality3, numeracyinequality4).page(461);
}

REGISTER_QUESTION(arithmetic1);

} // namespace mp
