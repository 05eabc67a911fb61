#include "maths/number_text.h"
#include "maths/terms.h"
#include "questions/question_clip.h"
#include "sheet/coordinate_grid.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mp {
namespace {

// a, b, c and d of y = a cos(bx + c) + d, with x in degrees.
using Coefficients = std::array<double, 4>;

double cosineCurve(const std::vector<double>& k, double x)
{
    return k[0] * std::cos((k[1] * x + k[2]) * std::numbers::pi / 180) + k[3];
}

// The six curves, as the pictures number them.
constexpr std::array<Coefficients, 6> curves{{
    {2, 1, 0, 0},
    {1, 1, -90, 0},
    {-1, 1, 0, 0},
    {1, 1, 0, 2},
    {1, 0.5, 0, 0},
    {1, 1, -90, -2},
}};

// The pictures of the two curves, arrangement by arrangement.
constexpr std::array<std::array<int, 2>, 5> arrangements{{{1, 3}, {3, 2}, {5, 4}, {2, 6}, {4, 1}}};

// Two turns at a step of root 2 degrees. No whole number of steps makes a whole number of turns, so a typed b of
// another value (25 for 1, say, which a step of 15 degrees could not tell apart) never meets the curve at every sample.
std::vector<double> samples()
{
    std::vector<double> xs;
    for (int step = 0; step * std::numbers::sqrt2 <= 720; ++step)
        xs.push_back(step * std::numbers::sqrt2);
    return xs;
}

// The same curve spelt otherwise, with its angle from -360 to 360: -a with the angle moved by 180, -b with -c, and the
// angle moved by a whole turn. The boxes must be wide enough to show each.
std::vector<std::vector<std::string>> otherSpellings(const Coefficients& k)
{
    std::vector<std::vector<std::string>> spellings;
    for (const double a : {k[0], -k[0]})
        for (const double b : {k[1], -k[1]})
            for (const double turn : {-360.0, 0.0, 360.0}) {
                const double c = (b == k[1] ? k[2] : -k[2]) + (a == k[0] ? 0 : 180) + turn;
                if (std::abs(c) <= 360 && !(a == k[0] && b == k[1] && c == k[2]))
                    spellings.push_back({numberText(a), numberText(b), numberText(c), numberText(k[3])});
            }
    return spellings;
}

Chart degreeAxes(double width)
{
    GridAxis across{0, 360, 90, 45};
    across.name = maths("x°");
    return Chart(CoordinateGrid(across, {-3, 3, 1, 1}, width, width * 0.45));
}

} // namespace

// Two transformed cosine curves to write as y = a cos(bx + c) + d, then where the lowest point of y = cos x goes.
class graphtransformations2 : public QuestionClip
{
public:
    int U3qu19 = 1;  // which arrangement of the curves is shown
    int U3qu19b = 1; // the curve of part 3 is y = b cos(cx + 10d) + e
    int U3qu19c = 1;
    int U3qu19d = 0;
    int U3qu19e = 0;

private:
    void setupquestion() override
    {
        names = {"triggraph", "tginput", "U3hqu19ans", 1};
        U3qu19 = randomInRange({1, 5});
        U3qu19b = randomInRange({1, 2});
        U3qu19c = randomInRange({1, 2});
        U3qu19d = randomInRange({-9, 9});
        U3qu19e = randomInRange({-3, 3});

        say(text("Each graph is {}, with $x$ in degrees. Write the equation of each, typing 1 and 0 where they are "
                 "needed.",
                 maths("y = a cos($bx$ + c) + d")));
        int graph = 0;
        for (const int picture : arrangements.at(U3qu19 - 1)) {
            const Coefficients& k = curves.at(picture - 1);
            Chart chart = degreeAxes(240);
            chart.curve([k](double x) { return cosineCurve({k.begin(), k.end()}, x); });
            const std::string number = std::to_string(++graph);
            sayBeside(Node(chart).named("triggraph" + number));
            const Control a = box(digitsPointAndMinus, 2);
            const Control b = box(digitsPointAndMinus, 3);
            const Control c = box(digitsPointAndMinus, 3);
            const Control d = box(digitsPointAndMinus, 2);
            Part& part = ask(text("The equation of this graph:"), maths("y = {} cos({}x + {}) + {}", a, b, c, d))
                             .equalsSameCurve(cosineCurve, {k.begin(), k.end()}, samples());
            for (auto& spelling : otherSpellings(k))
                part.alsoTakes(std::move(spelling));
        }

        Chart cosine = degreeAxes(240);
        cosine.curve([](double x) { return std::cos(x * std::numbers::pi / 180); })
            .point({180, -1}, PointStyle::Dot, Ink::Red)
            .label({180, -1}, text("m"), {0, -1});
        const std::string angle = term(U3qu19c, "x") + signedTerm(10 * U3qu19d);
        const Node curve = maths(sumOfTerms({{U3qu19b, "cos(" + angle + ")"}, {U3qu19e}}));
        sayBeside(Node(cosine));
        const Control x = box("tginput13", digitsPointAndMinus, 4);
        const Control y = box("tginput14", digitsPointAndMinus, 3);
        ask(column({text("This graph is {}. Its lowest point between 0° and 360° is m.", maths("y = cos x")),
                    text("Where would point m lie on {}.", curve).named("triggraphqu")},
                   8),
            maths("({}, {})", x, y))
            .equalsCoordinates({(180.0 - 10 * U3qu19d) / U3qu19c, 1.0 * U3qu19e - U3qu19b});
    }
};

REGISTER_QUESTION(graphtransformations2);

} // namespace mp
