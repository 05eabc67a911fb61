/*
 * Builds the worked pages for two questions about ordered picks without repeats, one about washes
 * and one about cards dealt to friends. Both page functions gather a numbered line and a factor
 * for each pick and hand them to one shared function that lays out the steps. The number of ways
 * comes from the question object, so the product written out here has to describe the same
 * calculation.
 */
#include "questions/number_c/productrule.h"
#include "sheet/arrange.h"
#include "sheet/stem.h"
#include "worked/page.h"

namespace mp {
namespace {

constexpr Stem w{"working"};
// The kind of a pick is the index into both lists, so their entries must stay in the same order as
// each other and as the question's kinds.
constexpr const char* plurals[]{"pre-washes", "main washes", "coats of polish"};
constexpr const char* singulars[]{"pre-wash", "main wash", "coat of polish"};

Page productRule()
{
    return page("The product rule for counting")
        .show(highlighted(text("When choices are made one after another, multiply the numbers of ways of making each "
                               "one.")));
}

// The counts of choices left, one line for each pick, and their product: the number of ways, since the order of the
// picks matters.
Page countingDown(const char* start, Node asked, const std::vector<Node>& lines, const std::string& product,
                  long long ways, const char* toDoWhat)
{
    // Names 8 and 9 are fixed for the product and the answer, so the caller's lines, numbered from
    // 2, can be at most six.
    return productRule()
        .step(start, std::move(asked))
        .step("Count the choices left at each pick. Each pick uses one up, since none can be picked twice.",
              column(lines, 8))
        .step("Multiply the numbers of choices.", w(8, maths("{}", product)))
        .answer(w(9, text("Altogether there are {} ways {}", static_cast<double>(ways), toDoWhat)));
}

Page washes(const productrule& q)
{
    std::vector<Node> lines;
    std::string product;
    for (const auto [kind, count] : q.selection().picks)
        for (int pick = 0; pick < count; ++pick) {
            // With 4 types and 2 picks of one kind, the lines say 4 and then 3 left, and the
            // product gains 4 x 3. The next kind starts from its own full count.
            const int left = q.typesOf(kind) - pick;
            const int number = static_cast<int>(lines.size()) + 2;
            lines.push_back(w(number, left == 1 ? text("1 {} left", singulars[kind])
                                                : text("{} different {} left", left, plurals[kind])));
            product += (product.empty() ? "" : " x ") + std::to_string(left);
        }
    return countingDown("Start with what the customer picks, one after another.", w(1, text(q.selection().sentence)),
                        lines, product, q.washes(), "to pick");
}

Page deals(const productrule& q)
{
    std::vector<Node> lines{w(2, text("{} cards are available at the start", productrule::cards))};
    std::string product = std::to_string(productrule::cards);
    // Starts at 1 because the first friend's choice is already in the list; 3 friends give 52 x 51
    // x 50.
    for (int given = 1; given < q.U3qu18e; ++given) {
        const int left = productrule::cards - given;
        lines.push_back(w(given + 2, given == 1 ? text("{} cards are left having given 1 to a friend", left)
                                                : text("{} cards are left having given {} to friends", left, given)));
        product += " x " + std::to_string(left);
    }
    return countingDown("Each friend is given a card in turn, from those that are left.",
                        w(1, text("There are 52 cards in a pack.")), lines, product, q.deals(),
                        "to give out the cards");
}

} // namespace

REGISTER_PAGE(272, washes);
REGISTER_PAGE(273, deals);

} // namespace mp
