#include "questions/number_a/mental_method.h"

namespace mp {

// Four products from the tables, and their division facts.
class arithmetic17 : public MentalMethod
{
    void setupquestion() override
    {
        const auto [t1, t2, t3, t4, t5, t6, t7, t8] = drawFactors({2, 12});

        askProduct(t1, t2);
        askProduct(t3, t4);
        askProduct(t5, t6);
        askProduct(t7, t8);
        askQuotient(t1, t2);
        askQuotient(t4, t3);
        askQuotient(t6, t5);
        askQuotient(t7, t8);
    }
};

REGISTER_QUESTION(arithmetic17);

} // namespace mp
