#include "questions/number_c/indices1.h"

#include "sheet/stem.h"

namespace mp {

void indices1::setupquestion()
{
    U2fqu4a = randomInRange({2, 12});
    U2fqu4b = randomInRange({5, 90});
    U2fqu4cc = randomInRange({2, 12});
    U2fqu4d = randomInRange({2, 5});

    // The indices are fixed, so each part is named by its base alone.
    constexpr Stem base{"power"};
    say(text("Work out the value of each power."));
    const auto askPower = [&](int value, int index) -> Part& {
        return ask(maths("{} = {}", power(base(index + 1, value), index), box(anyCharacter, 4)))
            .equals(std::pow(value, index))
            .page(179 + index);
    };
    askPower(U2fqu4a, 0);
    askPower(U2fqu4b, 1);
    askPower(U2fqu4cc, 2);
    askPower(U2fqu4d, 3);
}

REGISTER_QUESTION(indices1);

} // namespace mp
