/*
 * Picks two different parts of a circle from a table and asks for each by its definition, with all
 * six words as options. The number drawn for a word serves as its place in the table, counted from
 * 1, and as the right option.
 */
#include "questions/question_clip.h"

namespace mp {
namespace {

struct CircleWord {
    const char* word;
    const char* definition;
    // Used when the word comes second. It repeats the first definition unless an entry gives its
    // own, as Sector does.
    const char* secondDefinition = definition;
};

constexpr CircleWord circleWords[] = {
    {"Radius", "a line from the centre to a point on the circle"},
    {"Diameter", "distance from one side to the other through the centre"},
    {"Chord", "a line segment that joins two points on a curve"},
    {"Sector", "a pizza slice shape part of a circle", "a pizza slice part of a circle"},
    {"Segment", "the area between a chord and it's associated arc"},
    {"Tangent", "a line that touches a curve at one point"},
};

} // namespace

// The words for two parts of a circle, from their definitions.
class circlevocab1 : public QuestionClip
{
    void setupquestion() override
    {
        int U3fqu4d = 0;
        int U3fqu4db = 0;
        // The first pair is always replaced.
        for (int pair = 0; pair < 2 || U3fqu4d == U3fqu4db; ++pair) {
            // Both numbers are drawn again after a clash, so the loop ends only with two different
            // words: 4 and 4 on the second pass lead to a third.
            U3fqu4d = randomInRange({1, 6});
            U3fqu4db = randomInRange({1, 6});
        }

        say(text("Choose the word that each definition describes."));
        askWord(U3fqu4d, circleWords[U3fqu4d - 1].definition, "");
        askWord(U3fqu4db, circleWords[U3fqu4db - 1].secondDefinition, "b");
    }

    // The suffix keeps the names of the two questions apart: the first has U3fqu4text5 and the
    // second U3fqu4text5b.
    void askWord(int number, const char* definition, const std::string& suffix)
    {
        std::vector<Node> words;
        for (const CircleWord& each : circleWords)
            words.push_back(atLeast({104, 0}, text(each.word)));
        ask(text("... {} ...", definition).named("U3fqu4text5" + suffix),
            Choice("circleselection" + suffix, words).optionsNamed("circle", 1, suffix))
            .isOption(number)
            .showsWords(text(circleWords[number - 1].word).named("U3fqu4ans5" + suffix))
            .keepsOptionHidden()
            .page(73);
    }
};

REGISTER_QUESTION(circlevocab1);

} // namespace mp
