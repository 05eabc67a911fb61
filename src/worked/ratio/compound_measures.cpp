/*
 * Builds three worked pages from ratio16: a petrol comparison across two currencies and two
 * volumes, and two pages about one drive. The petrol page runs straight through to its answer.
 * Both drive pages start from averageSpeed, which ends at working4 with no answer, so each caller
 * adds working5 and its own answer. Comparisons use the question's values, and the strings made
 * with fixed() are only for show.
 */
#include "questions/ratio/ratio16.h"
#include "worked/page.h"

namespace mp {
namespace {

Page cheaperPetrol(const ratio16& q)
{
    // The gallon price and the exchange rate are held in hundredths, so a U2qu13c of 125 is shown
    // as 1.25.
    const std::string gallon = Exact(q.U2qu13b, 100).fixed(2);
    const std::string rate = Exact(q.U2qu13c, 100).fixed(2);
    const std::string dollars = q.usDollarsPerLitre().fixed(2);
    const std::string pounds = q.usPoundsPerLitre().fixed(2);
    const std::string uk = q.ukPoundsPerLitre().fixed(2);
    // The prices as shown never tie, and fall the same way as the exact ones.
    const bool ukCheaper = q.ukPoundsPerLitre() < q.usPoundsPerLitre();
    // The text writes 3.79 out in full, while the sign in that division is worked from
    // litresPerGallon / 100, so the two agree only while that constant is 379.
    return page("Comparing prices in different units")
        .show(text("1 gallon = 3.79 litres, and £1 = \\${}.", rate))
        .step("Start from the USA price of a gallon.", text("\\${} per gallon in US", gallon).named("working1"))
        .step("A gallon is 3.79 litres, so divide by 3.79 for the price of a litre, to the nearest cent.",
              column({maths("{} ÷ 3.79 {} {}", gallon,
                            (Exact(q.U2qu13b, 100) / Exact(ratio16::litresPerGallon, 100)).signBeforeFixed(2), dollars)
                          .named("working2"),
                      text("\\${} per litre in US", dollars).named("working3")}))
        .step(
            text("Each pound buys \\${}, so divide the dollars by {} to change them into pounds, to the nearest penny.",
                 rate, rate),
            column({maths("{} ÷ {} {} {}", dollars, rate,
                          (q.usDollarsPerLitre() / Exact(q.U2qu13c, 100)).signBeforeFixed(2), pounds),
                    text("£{} per litre in US", pounds).named("working4")}))
        .step("The UK price is already in pounds for a litre.", text("£{} per litre in UK", uk).named("working5"))
        .step("Now the two prices are in the same units, so compare them.",
              text("Comparing the two, we can see that the {} has cheaper fuel", ukCheaper ? "UK" : "US")
                  .named("working6"))
        .answer(text("{}", ukCheaper ? "UK" : "USA"));
}

// The speed of the drive, from kilometres and minutes to miles an hour.
Page averageSpeed(const ratio16& q, const char* heading)
{
    // A whole number of kilometres gives miles that end within three decimal places, because they
    // are eighths: 50 ÷ 8 × 5 = 31.25. That lets the line use a plain equals sign.
    const std::string miles = q.miles().decimal();
    // For 30 minutes in 48km, the lines read 48 ÷ 8 × 5 = 30 miles, then 30 ÷ (30/60) = 60 mph.
    return page(heading)
        .show(text("5 miles = 8 km, and the speed limit is {} mph.", ratio16::speedLimit))
        .step("Start from the drive as the question gives it.",
              text("{} minutes in {}km", q.U2qu13d, q.U2qu13e).named("working1"))
        .step("5 miles = 8 km, so divide the kilometres by 8 and multiply by 5 to change them into miles.",
              column({maths("{} ÷ 8 × 5 = {}", q.U2qu13e, miles),
                      text("{} minutes in {} miles", q.U2qu13d, miles).named("working2")}))
        .step("There are 60 minutes in an hour, so the minutes are that fraction of an hour.",
              text("{} hours in {} miles", frac(maths("{}", q.U2qu13d), maths("60")), miles).named("working3"))
        .step("Speed is distance ÷ time, worked here to 2 decimal places.",
              column({maths("{} ÷ {} {} {}", miles, frac(maths("{}", q.U2qu13d), maths("60")),
                            q.speed().signBeforeFixed(2), q.speed().fixed(2)),
                      text("To junction 8: {}mph", q.speed().fixed(2)).named("working4")}));
}

Page lawfulSpeed(const ratio16& q)
{
    // The speed is tested before it is rounded for the page. With a limit of 84, a speed of 83.996
    // would be shown as 84.00 but still counts as below the limit.
    const bool lawful = q.speed() < Exact(ratio16::speedLimit);
    return averageSpeed(q, "Finding a speed and comparing it with a limit")
        .step(text("Compare the speed with the limit of {} mph.", ratio16::speedLimit),
              text(lawful ? "We can see that the speed is less than 84mph so is lawful"
                          : "Comparing the two, we can see that the speed is unlawful")
                  .named("working5"))
        .answer(text(lawful ? "lawful" : "unlawful"));
}

Page speedInMph(const ratio16& q)
{
    // Rounded from the speed itself and not from its 2-place form, because rounding twice can go
    // wrong: 62.496 becomes 62.50, which could then go up to 63, while the nearest whole number is
    // 62.
    const std::string nearest = q.speed().fixed(0);
    return averageSpeed(q, "Finding a speed in miles per hour")
        .step("The question asks for the nearest whole number of miles per hour.",
              maths("{} ≈ {}", q.speed().fixed(2), nearest).named("working5"))
        .answer(text("{} mph", nearest));
}

} // namespace

REGISTER_PAGE(317, cheaperPetrol);
REGISTER_PAGE(318, lawfulSpeed);
REGISTER_PAGE(319, speedInMph);

} // namespace mp
