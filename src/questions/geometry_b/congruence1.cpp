/*
 * Sets three parts: picking shapes congruent to a model, picking shapes similar to one, and naming
 * the transformations that allow one of these relations. setupquestion picks a picture from each
 * table and passes it to askPicture, which lays the model beside its three candidates. The right
 * options are stored with each picture, so candidates can't be reordered or reshaped without
 * updating that string.
 */
#include "questions/geometry_b/congruence1.h"

#include "sheet/coordinate_grid.h"

namespace mp {
namespace {

// The width of a shape and its three candidates.
constexpr double rowWidth = 612;

// The model and its candidates get the same paper, so that their sides can be compared by counting
// squares.
Node onPaper(const std::vector<Point>& corners, Ink fill)
{
    return squaredPaper(8, 8, 13.5).polygon(corners, fill);
}

} // namespace

// The closing string lists the matching candidates. In the first picture, candidate 2 has outer
// sides of 4 and 4 where the model has 3 and 5, so only 1 and 3 are right.
const std::array<congruence1::Picture, 3> congruence1::congruentPictures{{
    {{{2, 1}, {5, 1}, {5, 2}, {3, 2}, {3, 6}, {2, 6}},
     {{{{6, 2}, {6, 5}, {5, 5}, {5, 3}, {1, 3}, {1, 2}},
       {{2, 2}, {6, 2}, {6, 3}, {3, 3}, {3, 6}, {2, 6}},
       {{6, 1}, {3, 1}, {3, 2}, {5, 2}, {5, 6}, {6, 6}}}},
     "1,3"},
    {{{1, 2}, {7, 2}, {3, 5}, {1, 5}},
     {{{{1, 2}, {7, 2}, {5, 5}, {1, 5}}, {{7, 6}, {1, 6}, {5, 3}, {7, 3}}, {{2, 1}, {2, 7}, {5, 3}, {5, 1}}}},
     "2,3"},
    {{{2, 3}, {6, 3}, {2, 5}}, {{{{5, 2}, {5, 6}, {3, 2}}, {{2, 5}, {6, 5}, {2, 3}}, {{1, 2}, {7, 2}, {1, 5}}}}, "1,2"},
}};

// A right candidate has every side multiplied by one factor, here 0.5, 1.5 or 2. The 6 by 4
// rectangle fails against the 4 by 2 model, as its sides grow by 1.5 and 2.
const std::array<congruence1::Picture, 3> congruence1::similarPictures{{
    {{{2, 3}, {6, 3}, {6, 5}, {2, 5}},
     {{{{1, 2}, {7, 2}, {7, 5}, {1, 5}}, {{4, 3}, {4, 5}, {3, 5}, {3, 3}}, {{1, 2}, {7, 2}, {7, 6}, {1, 6}}}},
     "1,2"},
    {{{3, 2}, {5, 2}, {5, 3}, {4, 3}, {4, 5}, {3, 5}},
     {{{{2, 1}, {6, 1}, {6, 3}, {4, 3}, {4, 7}, {2, 7}},
       {{1, 6}, {1, 2}, {3, 2}, {3, 4}, {7, 4}, {7, 6}},
       {{3, 1}, {5, 1}, {5, 3}, {4, 3}, {4, 7}, {3, 7}}}},
     "1,2"},
    {{{2, 2}, {6, 2}, {4, 6}}, {{{{1, 1}, {7, 1}, {4, 7}}, {{1, 2}, {7, 2}, {4, 5}}, {{5, 5}, {3, 5}, {4, 3}}}}, "1,3"},
}};

void congruence1::askPicture(const Picture& picture, const char* relation, int number)
{
    std::vector<Node> candidates;
    for (const auto& corners : picture.candidates)
        candidates.push_back(onPaper(corners, Ink::Tint));
    // Each picture uses three option names, so the first starts at 1 and the second at 4.
    const Choice choice =
        Choice("csclip" + std::to_string(number), candidates, Choose::Several).optionsNamed("conga", 3 * number - 2);
    const Node model = onPaper(picture.model, Ink::Shade);
    // A table, unlike a row, may run on into the room that other parts keep for a shown answer.
    ask(text("Choose *all* the shapes that are *{}* to the first one.", relation),
        atLeast({rowWidth, 0}, table({{model, choice.option(1), choice.option(2), choice.option(3)}},
                                     {.ruled = false, .padding = {4, 0}})))
        .matches({picture.right})
        .showsWords();
}

void congruence1::setupquestion()
{
    const int U3qu3 = randomInRange({1, 3});
    const int U3qu3b = randomInRange({1, 3});
    const int U3qu3c = randomInRange({1, 2});
    const bool similar = U3qu3c == 1;

    askPicture(congruentPictures[U3qu3 - 1], "congruent", 1);
    askPicture(similarPictures[U3qu3b - 1], "similar", 2);

    const Choice words("word", {"Reflection", "Rotation", "Enlargement", "Translation"}, Choose::Several);
    const auto& options = words.options();
    // Reflection, rotation and translation keep every length, so they are the answer for congruent
    // shapes; only enlargement can change the size.
    ask(text("Which of the following transformations allow for {} shapes?", similar ? "similar" : "congruent")
            .named("question1"),
        atLeast({rowWidth, 0}, table({options}, {.ruled = false, .padding = {4, 0}})))
        .hint(text("{}Choose all that apply.", similar ? "This means similar but not congruent. " : ""))
        .matches({similar ? "3" : "1,2,4"})
        .showsWords();
}

REGISTER_QUESTION(congruence1);

} // namespace mp
