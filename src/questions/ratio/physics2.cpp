#include "questions/question_clip.h"
#include "questions/ratio/physics_formulae.h"

namespace mp {

// Rearranging four formulae of physics: three to use, and one to write with force as its subject.
class physics2 : public QuestionClip
{
public:
    static constexpr int g1 = 10; // newtons a kilogram
    int m1, f2, s2, s4, t4;

private:
    void setupquestion() override
    {
        m1 = randomInRange({1, 300});
        f2 = randomInRange({10, 100});
        s2 = randomInRange({10, 600});
        s4 = randomInRange({1, 300});
        t4 = randomInRange({1, 5});

        names = {"question", "input", "answer"};
        const auto inUnit = [this](const char* unit) { return text("{} {}", box(digitsAndPoint, 8), unit); };
        say(column({text("Use these formulae."), physicsFormulae()}, 8));
        ask(text("Find m when g = {}N/kg and w = {}N.", g1, g1 * m1), inUnit("kg")).equals(m1);
        ask(text("Find the distance when f = {}N and w = {}J.", f2, Exact(f2 * s2, 100).decimal()), inUnit("m"))
            .equalsExactly(Exact(s2, 100));

        // Force before the equals sign, and pressure and area after it in either order, with or without a sign.
        std::vector<std::string> forms{"F=PA", "F=AP"};
        for (const char* times : {"x", "X", "*", "×"})
            for (const auto& [first, second] : {std::pair{"P", "A"}, std::pair{"A", "P"}})
                forms.push_back(std::string("F=") + first + times + second);
        constexpr Filter capitalsAndSigns{"ABCDEFGHIJKLMNOPQRSTUVWXYZ=-x*×"};
        ask(text("Make force the subject of the formula $P = F / A$. Type the whole formula in capitals."),
            box(capitalsAndSigns, 8))
            .matchesAnyOf(forms)
            .refuses({"F=P"})
            .shows(text("{}", typed("F=PA")));
        ask(text("Find v when distance = {}m and t = {}s.", s4 * t4, t4), inUnit("m/s")).equals(s4);
    }
};

REGISTER_QUESTION(physics2);

} // namespace mp
