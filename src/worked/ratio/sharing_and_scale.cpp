/*
 * Covers four kinds of page: part of a mix as a fraction, sharing a mass in a ratio, the better of
 * two paint offers, and lengths on a scale drawing. For the first three, short page functions pick
 * the fields of a question and hand them to a shared builder: sandFraction, sharing or betterBuy.
 * The two scale pages share scaleRatio for their first working line and do their own arithmetic.
 */
#include "maths/exact.h"
#include "maths/reading.h"
#include "questions/ratio/ratio1.h"
#include "questions/ratio/ratio19.h"
#include "questions/ratio/ratio4.h"
#include "questions/ratio/ratio9.h"
#include "sheet/ratio_row.h"
#include "worked/page.h"

#include <cctype>

namespace mp {
namespace {

// sandFraction and sharing both list their terms in this order, so the labels can't be reordered
// alone.
const std::vector<Node> mixLabels{text("sand"), text("cement"), text("water")};

// The factor must be the highest common factor of the sand and the total, not of the three terms.
// For 4 : 2 : 6 the total is 12 and the factor is 4, giving 4/12 = 1/3, though the three terms
// share only 2. It has to divide both exactly, as the divisions are on ints.
Page sandFraction(int sand, int cement, int water, int factor, const char* order)
{
    const int total = sand + cement + water;
    return page("Writing part of a ratio as a fraction")
        .step(text("Write the mix with sand first. {}", order),
              ratioRow(ratioTerms({sand, cement, water}), mixLabels).named("working1"))
        .step("The sand is the first term of the ratio.", text("Parts of sand: {}", sand).named("working2"))
        .step("The concrete is all the parts added together.",
              text("Total number of parts: {}", total).named("working3"))
        .step(text("The fraction that is sand is its parts over the total. Divide the top and the bottom by {}, the "
                   "highest common factor, to simplify it.",
                   factor),
              maths("{} = {}", frac(maths("{}", sand).named("working4"), maths("{}", total).named("working5")),
                    frac(maths("{}", sand / factor).named("working6"), maths("{}", total / factor).named("working7"))))
        .answer(frac(Fraction{sand / factor, total / factor}));
}

Page firstMix(const ratio1& q)
{
    return sandFraction(q.U2fqu6a, q.U2fqu6b, q.U2fqu6c, q.U2fqu6g, "The question already gives it in this order.");
}

Page secondMix(const ratio1& q)
{
    // The arguments go in as sand, cement, water; the sentence alone tells the reader about the
    // swap.
    return sandFraction(q.U2fqu6d, q.U2fqu6e, q.U2fqu6f, q.U2fqu6h,
                        "The question gives cement first, so swap the first two terms.");
}

Page sharing(int sand, int cement, int water, int mass)
{
    const int parts = sand + cement + water;
    // The mass must be a multiple of the number of parts. Sharing 150kg in 1 : 2 : 3 gives 6 parts
    // of 25kg, so 25, 50 and 75. The check line prints mass as the sum, which holds only when this
    // division leaves nothing over.
    const int part = mass / parts;
    std::vector<Node> arrows;
    for (int i = 0; i < 3; ++i)
        arrows.push_back(maths("× {}", part));
    const std::vector<Node> shares = ratioTerms({sand * part, cement * part, water * part});
    // The working names do not follow the order of the steps: the multiplying is working6, and the
    // check and the answer after it are working4 and working5.
    return page("Sharing in a ratio")
        .step("Write down what is shared, and the ratio.",
              text("Share {}kg in the ratio {} : {} : {}", mass, sand, cement, water).named("working1"))
        .step("Add the terms to find how many equal parts the whole is cut into.",
              maths("{} + {} + {} = {}", sand, cement, water, parts).named("working2"))
        .step(text("Divide the {}kg by the number of parts to find the size of one part.", mass),
              text("{}kg ÷ {} = {}kg", mass, parts, part).named("working3"))
        .step(text("Multiply each term in the ratio by {}kg", part).named("working6"),
              scaledRatio(ratioTerms({sand, cement, water}), arrows, {shares[0], shares[1], shares[2]}, mixLabels))
        .step(text("Check that the shares add up to the {}kg.", mass),
              text("{}kg + {}kg + {}kg = {}kg", sand * part, cement * part, water * part, mass).named("working4"))
        .answer(text("sand {}kg, cement {}kg, water {}kg", sand * part, cement * part, water * part).named("working5"));
}

Page firstShare(const ratio4& q)
{
    return sharing(q.U2fqu6a, q.U2fqu6b, q.U2fqu6c, q.U2fqu6d);
}

Page secondShare(const ratio4& q)
{
    return sharing(q.U2fqu26a, q.U2fqu26b, q.U2fqu26c, q.U2fqu26d);
}

// The price of one litre, from the litres as the question shows them.
double perLitre(const PaintOffer& offer)
{
    return offer.price / leadingNumber(offer.quantity());
}

// Whether the price of one litre has to be rounded to a whole number of pence.
bool roundedToThePenny(const PaintOffer& offer)
{
    // A double can't show for certain that a division came out exactly, so this uses Exact on the
    // litres as text. A price of 15 for 2.5 litres is 6.00 and gets no sign, while 10 for 3 litres
    // is 3.333... and is shown with ≈.
    return (Exact(offer.price) / Exact::ofDecimal(offer.quantity())).signBeforeFixed(2) != "=";
}

// Takes the page by value, adds one step and hands it back. The step uses three working names from
// first on, so the calls with 1 and 4 fill working1 to working6 and leave working7 for the
// comparison.
Page unitPrice(Page page, const PaintOffer& offer, const char* colour, int first)
{
    const std::string litres = offer.quantity();
    return page.step(
        text("The {} paint costs £{} for {} litres. Divide both terms by the litres to find the price of 1 "
             "litre.",
             colour, offer.price, litres),
        column({text("£{} : {} litres", offer.price, litres).named("working" + std::to_string(first)),
                working(first + 1, "Divide both terms by {}", litres),
                text("{}{} : 1 litre", roundedToThePenny(offer) ? "≈ " : "", moneyText(perLitre(offer)))
                    .named("working" + std::to_string(first + 2))}));
}

// The paint's name as its option shows it.
std::string optionWord(std::string colour)
{
    // toupper gives an int, hence the cast. front() needs at least one letter; red becomes Red in
    // the local copy.
    colour.front() = static_cast<char>(std::toupper(colour.front()));
    return colour;
}

Page betterBuy(const PaintOffer& first, const PaintOffer& second, const char* firstColour, const char* secondColour,
               bool firstIsBetter)
{
    const char* better = firstIsBetter ? firstColour : secondColour;
    const char* worse = firstIsBetter ? secondColour : firstColour;
    Page worked = page("Comparing best buys by the unit price");
    worked = unitPrice(std::move(worked), first, firstColour, 1);
    worked = unitPrice(std::move(worked), second, secondColour, 4);
    return worked
        .step(
            "The better value is the paint whose litre costs less.",
            text("Since it is cheaper to purchase 1 litre of {} compared to 1 litre of {}, the {} paint is the better "
                 "offer.",
                 better, worse, better)
                .named("working7"))
        .answer(text("{}", optionWord(better)));
}

Page redOrYellow(const ratio9& q)
{
    // The greater rate() is taken as the better offer, the other way round from the price of a
    // litre, where the lower one wins.
    return betterBuy(q.red(), q.yellow(), "red", "yellow", q.red().rate() > q.yellow().rate());
}

Page greenOrBlue(const ratio9& q)
{
    return betterBuy(q.green(), q.blue(), "green", "blue", q.green().rate() > q.blue().rate());
}

Node scaleRatio(const ratio19& q)
{
    return ratioRow({maths("1"), maths("{}", q.scale())}, {text("drawing"), text("real tree")}).named("working1");
}

Page drawingToTree(const ratio19& q)
{
    // Both lengths are in centimetres, so a 12cm drawing at a scale of 50 gives 12 x 50 = 600cm.
    const int tree = q.numeracyscale2 * q.scale();
    return page("Using a scale")
        .step(text("A scale of 1:{} means every real length is {} times as long as in the drawing.", q.scale(),
                   q.scale()),
              scaleRatio(q))
        .step("So from the drawing to the real tree, multiply.", working(2, "x {}", q.scale()))
        .step(text("If the drawing is {}cm tall,", q.numeracyscale2).named("working3"),
              text("the tree is {} x {} = {}cm", q.numeracyscale2, q.scale(), tree).named("working4"))
        .answer(text("{}cm", tree));
}

Page treeToDrawing(const ratio19& q)
{
    const int tree = q.numeracyscale1 * q.numeracyscale3;
    // The drawing is worked from numeracyscale3 alone, so the printed division is true when
    // scale() is 10 times numeracyscale1. With numeracyscale1 = 5 and numeracyscale3 = 3, the tree
    // is 15m, the scale 50 and the drawing 0.3m. The 10.0 keeps the fraction; with an int 10, 3 /
    // 10 would be 0.
    const double drawing = q.numeracyscale3 / 10.0;
    return page("Using a scale")
        .step(text("A scale of 1:{} means every length in the drawing is the real length divided by {}.", q.scale(),
                   q.scale()),
              scaleRatio(q))
        .step("So from the real tree to the drawing, divide. The answer stays in metres.",
              working(2, "÷ {}", q.scale()))
        .step(text("If the tree is {}m tall,", tree).named("working3"),
              text("the drawing is {} ÷ {} = {}m", tree, q.scale(), drawing).named("working4"))
        .answer(text("{}m", drawing));
}

} // namespace

REGISTER_PAGE(282, firstMix);
REGISTER_PAGE(283, secondMix);
REGISTER_PAGE(290, firstShare);
REGISTER_PAGE(291, secondShare);
REGISTER_PAGE(304, redOrYellow);
REGISTER_PAGE(305, greenOrBlue);
REGISTER_PAGE(331, drawingToTree);
REGISTER_PAGE(332, treeToDrawing);

} // namespace mp
