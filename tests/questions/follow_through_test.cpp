#include "questions/question_clip.h"

#include <gtest/gtest.h>

namespace mp {
namespace {

// Three red counters among a total that the student counts first; the fraction that is red follows that count.
class RedCounters : public QuestionClip
{
public:
    explicit RedCounters(Follows follows) : follows(follows) {}

private:
    void setupquestion() override
    {
        const Part& total = ask(text("How many counters are there?"), digits).equals(8);
        ask(text("What fraction of them is red?"), fractionBoxes(digits))
            .equalsAnyFraction({3, 8})
            .followsThrough(
                total,
                [](Part& part, const Entry& counted) {
                    const double count = counted.integer(0);
                    if (!(count >= 3 && count <= 99))
                        return false;
                    part.equalsAnyFraction({3, static_cast<int>(count)});
                    return true;
                },
                follows);
    }

    Follows follows;
};

struct FollowCase {
    Follows follows;
    std::vector<std::string> entries; // the count, then the fraction's two boxes
    std::string marks;                // of the two parts
    std::string shown;                // the second part's shown answer, after a cross
    std::vector<std::string> revealed;
};

} // namespace

TEST(FollowThrough, JudgesAndShowsALaterPartByTheStudentsOwnEntries)
{
    constexpr Follows also = Follows::AlsoTheTrueAnswer;
    constexpr Follows own = Follows::OnlyTheStudentsOwn;
    constexpr Follows showingTrue = Follows::AlsoTheTrueAnswerShowingIt;
    const FollowCase cases[] = {
        {also, {"8", "3", "8"}, "TT", "", {}},
        {also, {"8", "6", "16"}, "TT", "", {}},
        {also, {"10", "3", "10"}, "XT", "", {}}, // consistent with a wrong count
        {also, {"10", "3", "8"}, "XT", "", {}},  // the true answer stays right
        {also, {"10", "3", "9"}, "XX", "(3)/(10)", {"3", "10"}},
        {also, {"", "3", "7"}, "-X", "(3)/(8)", {"3", "8"}},      // no count: the true answer stands
        {also, {"2", "3", "2"}, "XX", "(3)/(8)", {"3", "8"}},     // a count that gives no fraction
        {also, {"10.5", "3", "10"}, "XX", "(3)/(8)", {"3", "8"}}, // not cut to 10
        {own, {"10", "3", "8"}, "XX", "(3)/(10)", {"3", "10"}},
        {own, {"10", "3", "10"}, "XT", "", {}},
        {own, {"", "3", "8"}, "-X", "(3)/(8)", {"3", "8"}},
        {showingTrue, {"10", "3", "10"}, "XT", "", {}},
        {showingTrue, {"10", "3", "8"}, "XT", "", {}},
        {showingTrue, {"10", "3", "9"}, "XX", "(3)/(8)", {"3", "8"}}, // the true answer, not 3/10
    };
    for (const FollowCase& each : cases) {
        SCOPED_TRACE(testing::PrintToString(each.entries));
        RedCounters question(each.follows);
        RandomSource random(1);
        question.setUp("redcounters", random);
        question.parts()[0].enter({each.entries[0]});
        question.parts()[1].enter({each.entries[1], each.entries[2]});
        // Marking twice must give the same: the follow starts afresh from the part as it was set up.
        for (int time = 0; time < 2; ++time)
            question.markitbuttonpress();

        std::string marks;
        for (const Part& part : question.parts())
            marks += part.mark == Mark::Tick ? 'T' : part.mark == Mark::Cross ? 'X' : '-';
        EXPECT_EQ(marks, each.marks);
        const Part& fraction = question.parts()[1];
        EXPECT_EQ(fraction.correction(), each.shown);
        std::vector<std::string> revealed;
        for (const auto& input : fraction.inputs())
            if (!input->revealed.empty())
                revealed.push_back(input->revealed);
        EXPECT_EQ(revealed, each.revealed);
    }
}

} // namespace mp
