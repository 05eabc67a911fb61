/*
 * Draws nine leaves, three for each of the stems 0, 1 and 2, and lists the values they make in a
 * jumbled order. The student fills in boxes for the stems, the leaves and a key, which are judged
 * as three separate parts. Because the leaves are drawn already in order, the fields serve
 * directly as the answers.
 */
#include "questions/question_clip.h"
#include "sheet/stem_and_leaf.h"

namespace mp {

// An ordered stem-and-leaf diagram of nine values under 30.
class stemandleaf : public QuestionClip
{
public:
    int stemno1, stemno2, stemno3; // the leaves of stem 0, ascending by their ranges
    int stemno4, stemno5, stemno6; // of stem 1
    int stemno7, stemno8, stemno9; // of stem 2; the first two are equal, so one value occurs twice

private:
    void setupquestion() override
    {
        // The ranges do not overlap, so one leaf from each, in this order, ascends without
        // sorting.
        constexpr Range low{1, 3}, middle{4, 6}, high{7, 9};
        stemno1 = randomInRange(low);
        stemno2 = randomInRange(middle);
        stemno3 = randomInRange(high);
        stemno4 = randomInRange(low);
        stemno5 = randomInRange(middle);
        stemno6 = randomInRange(high);
        // Stem 2 takes two leaves from the middle range, copied so that they cannot come out in
        // the wrong order.
        stemno8 = randomInRange(middle);
        stemno7 = stemno8;
        stemno9 = randomInRange(high);

        // Each leaf is used once, in a fixed mixed order. Leaves 2, 5, 8, then 1, 4, 9, then 6, 6,
        // 7 are listed as 2, 27, 11, 8, 19, 26, 14, 5, 26.
        const int values[] = {stemno1,      20 + stemno9, 10 + stemno4, stemno3,     10 + stemno6,
                              20 + stemno8, 10 + stemno5, stemno2,      20 + stemno7};
        std::string list;
        for (const int value : values)
            list += (list.empty() ? "" : ",  ") + std::to_string(value);

        names.box = "sl";
        std::vector<Control> stems, leaves;
        for (int row = 0; row < 3; ++row)
            stems.push_back(box(digits, 2));
        for (int leaf = 0; leaf < 9; ++leaf)
            leaves.push_back(box(digits, 2));
        const Control keyStem = box(digits, 2);
        const Control keyLeaf = box(digits, 2);
        const Control keyValue = box(digits, 3);

        const std::vector<Node> stemNodes(stems.begin(), stems.end());
        std::vector<std::vector<Node>> leafRows(3);
        // Whole division puts leaves 0 to 2 in the first row, 3 to 5 in the second and 6 to 8 in
        // the third.
        for (int leaf = 0; leaf < 9; ++leaf)
            leafRows[leaf / 3].push_back(leaves[leaf]);
        sayInColumns(
            3, column({text("Here are nine values:"), maths(list).named("sltimes").sized(20),
                       text("Draw an ordered stem-and-leaf diagram of them: the tens as stems, the units as "
                            "leaves, and each row's leaves from smallest to largest. Then complete its key."),
                       centred(row({stemAndLeaf(stemNodes, leafRows),
                                    column({text("Key"), text("{} | {} means {}", keyStem, keyLeaf, keyValue)}, 4)},
                                   40))},
                      10));

        Part& stemParts = ask(text("The stems"), Node{});
        for (const Control& each : stems)
            stemParts.boxIn(each);
        // Only the second and third stems count for blankness: the first, 0, is easily left out.
        stemParts.equalsEach({0, 1, 2}).blankWhen(
            [](const Entry& entry) { return entry.text(1).empty() || entry.text(2).empty(); });

        Part& leafParts = ask(text("The leaves, in order"), Node{});
        // The boxes are added row by row, the same order as the answers listed below.
        for (const Control& each : leaves)
            leafParts.boxIn(each);
        leafParts
            .equalsEach({1.0 * stemno1, 1.0 * stemno2, 1.0 * stemno3, 1.0 * stemno4, 1.0 * stemno5, 1.0 * stemno6,
                         1.0 * stemno7, 1.0 * stemno8, 1.0 * stemno9})
            .blankWhen(anyEmpty);

        Part& key = ask(text("The key"), Node{});
        for (const Control& each : {keyStem, keyLeaf, keyValue})
            key.boxIn(each);
        key.isStemAndLeafKey().blankWhen(anyEmpty);
    }
};

REGISTER_QUESTION(stemandleaf);

} // namespace mp
