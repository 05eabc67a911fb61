/*
 * Builds three worked pages on pie charts. The first fills the gaps in a table of angles and
 * frequencies; the other two explain a fixed chart of toppings. Their sentences name its sectors
 * outright, so they depend on what piecharts2::toppings() draws. In piecharts2, pc1 and pc3 choose
 * between two wordings of a page, while pc2 is the count to be found.
 */
#include "questions/statistics/piecharts1.h"
#include "questions/statistics/piecharts2.h"
#include "worked/page.h"

namespace mp {
namespace {

// The degrees for one person, then each missing cell from them.
Page anglesOfPieChart(const piecharts1& q)
{
    const int total = q.total();
    // The circle must share out in whole degrees: 36 people give 360 ÷ 36 = 10. With 12 for beef,
    // 15 for lamb and 9 for duck, the angles are 120, 150 and 90, which make 360.
    const int each = q.degreesPerPerson();
    // Duck is worked out before lamb, because lamb's frequency is what remains of the total, 36 -
    // 12 - 9 = 15, and its angle needs that frequency.
    return page("Angles and frequencies of a pie chart")
        .step("Share the 360 degrees of the circle among the people.",
              text("There are {} people represented in the diagram. The diagram is made up of 360 degrees. This "
                   "means each person represents 360 ÷ {} = {} degrees.",
                   total, total, each)
                  .named("working1"))
        .step("An angle is the frequency times the degrees for each person.",
              text("The angle represented by beef is {} x {} = {} degrees.", q.pc1, each, q.angle(q.pc1))
                  .named("working2"))
        .step("A frequency is the angle divided by the degrees for each person.",
              text("{} ÷ {} = {}, so {} people chose duck.", q.angle(q.pc3), each, q.pc3, q.pc3).named("working3"))
        .step("The three frequencies add up to the total.",
              text("We can deduce that the number of people who chose lamb is {} - {} - {} = {}.", total, q.pc1, q.pc3,
                   q.pc2)
                  .named("working4"))
        .step("Then the angle for lamb, as for beef.",
              text("The angle represented by lamb is {} x {} = {} degrees.", q.pc2, each, q.angle(q.pc2))
                  .named("working5"))
        .answer(q.meatTable(Node(q.angle(q.pc1)), Node(q.pc2), Node(q.angle(q.pc2)), Node(q.pc3)), "Table");
}

Page mostOrLeastLiked(const piecharts2& q)
{
    // A value of 1 asks for the most liked topping; other values fall to the least liked.
    const bool most = q.pc1 == 1;
    return page("Reading a pie chart")
        .show(centred(piecharts2::toppings()))
        .step(text(most ? "The most liked topping is represented by the largest section on the pie chart (the sector "
                          "with the largest angle)."
                        : "The least liked topping is represented by the smallest section on the pie chart (the "
                          "sector with the smallest angle).")
                  .named("working1"))
        .step(text(most ? "Cheese and Tomato is the most liked topping." : "Pepperoni is the least liked topping.")
                  .named("working2"))
        .answer(text(most ? "1 (Cheese and Tomato)" : "3 (Pepperoni)"));
}

Page countFromAFraction(const piecharts2& q)
{
    // pc2 is the answer, so the count given is rebuilt from it: times 2 when the half is known,
    // times 4 when the total is. For 15 people that is 30 ÷ 2 or 60 ÷ 4, and no remainder can
    // arise.
    const bool half = q.pc3 == 1;
    return page("A frequency from a pie chart")
        .show(centred(piecharts2::toppings()))
        .step(half ? "The Cheese and Tomato sector is half the circle, and the Ham and Pineapple sector is a right "
                     "angle, a quarter of it."
                   : "The Ham and Pineapple sector is a right angle: 90° of the 360° of the circle.",
              text(half ? "Cheese and Tomato represents half of all people. Since Ham and Pineapple represents one "
                          "quarter of all people."
                        : "Ham and Pineapple represents one quarter of all people.")
                  .named("working1"))
        .step(half ? "A quarter is half of a half, so halve the Cheese and Tomato count."
                   : "A quarter of all the people is their number divided by 4.",
              working(2, "{} ÷ {} = {}", q.pc2 * (half ? 2 : 4), half ? 2 : 4, q.pc2))
        .answer(text("{} people liked Ham and Pineapple.", q.pc2));
}

} // namespace

REGISTER_PAGE(472, anglesOfPieChart);
REGISTER_PAGE(473, mostOrLeastLiked);
REGISTER_PAGE(474, countFromAFraction);

} // namespace mp
