#include "questions/number_a/four_operations.h"

namespace mp {

// Complements to 100 of a positive and a negative number. No skill names it.
class numberops4 : public FourOperations
{
public:
    numberops4() : FourOperations(13) {}

private:
    void setupquestion() override
    {
        const int U2fqu1y = randomInRange({10, 60});
        const int U2fqu1z = randomInRange({-10, -60}); // -59 to -11
        for (const int value : {U2fqu1y, U2fqu1z})
            askInWords(text("What is the number complement of {} to 100?", value), 100 - value);
    }
};

REGISTER_QUESTION(numberops4);

} // namespace mp
