/*
 * Draws a school's size, the size of year 7 and a sample count for year 10, then asks for a share
 * of the sample and, in reverse, for a year group's size.
 */
#include "questions/statistics/stratified1.h"

namespace mp {

void stratified1::setupquestion()
{
    strat1 = randomInRange({1001, 1999});
    strat2 = randomInRange({15, 50});
    strat3 = randomInRange({200, 299});

    say(text("A survey is going to be conducted to help judge the teaching at Mathstown School using a sample from the "
             "{} students.",
             strat1)
            .named("stratqutext"));
    names = {"", "stratinput", "Straans"};
    // With 250 of 1600 students, the share is 15.625, which rounds to 16.
    ask(text("In year 7, there are {} students. If a stratified sample (by year group) of 100 students is to be taken, "
             "how many students from year 7 should be taken? Give a whole number of students.",
             strat3)
            .named("stratqutext2"),
        box(anyCharacter, 5))
        .equals(yearSevenInSample().rounded(0).value())
        .page(499);
    // Scales up from the sample of 100: 29 sampled from a school of 1234 gives 357.86, so 358.
    ask(text("In the same sample, {} students were taken from year 10 for the sample. How many students were there "
             "across the whole school in year 10? Give a whole number of students.",
             strat2)
            .named("stratqutext3"),
        box(anyCharacter, 5))
        .equals(yearTenInSchool().rounded(0).value())
        .page(500);
}

REGISTER_QUESTION(stratified1);

} // namespace mp
