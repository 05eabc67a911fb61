#include "catalogue/catalogue.h"
#include "maths/reading.h"
#include "questions/registry.h"
#include "sweep/entries.h"
#include "sweep/sweep.h"
#include "worked/worked_solution_steps.h"

#include <algorithm>
#include <fmt/format.h>
#include <regex>
#include <set>

namespace mp {
namespace {

bool holdsNoise(const std::string& text)
{
    for (const std::string& number : numbersIn(text)) {
        const std::size_t point = number.find('.');
        const std::string_view decimals = point == std::string::npos ? "" : std::string_view(number).substr(point);
        if (decimals.find("99999999") != std::string::npos || number.size() > 16 ||
            (number.front() == '-' && leadingNumber(number) == 0))
            return true;
    }
    return std::ranges::any_of(std::initializer_list<const char*>{"NaN", "undefined", "{}"},
                               [&](const char* word) { return text.find(word) != std::string::npos; });
}

// The text with the commas that group a number's digits in threes taken out, so that 4,500,000 reads as one number.
// A list such as 1,2,4 keeps its commas.
std::string withoutGrouping(std::string text)
{
    const auto digit = [&](std::size_t at) {
        return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', comma + 1))
        if (comma > 0 && digit(comma - 1) && digit(comma + 1) && digit(comma + 2) && digit(comma + 3) &&
            !digit(comma + 4))
            text.erase(comma--, 1);
    return text;
}

// The numbers of a text, each with the sign of its term, which may be written as an operator: x - 2 holds -2. A
// letter written with no coefficient has the coefficient 1: x^2 - x holds 1 and -1.
std::vector<double> signedTerms(std::string text)
{
    text = withoutGrouping(std::move(text));
    static const std::regex bareLetter(R"((^|[ (+-])([A-Za-z])(?![A-Za-z]))");
    text = std::regex_replace(text, bareLetter, "$011$2");
    for (std::size_t minus = text.find(" - "); minus != std::string::npos; minus = text.find(" - ", minus + 1))
        if (minus + 3 < text.size() && std::isdigit(static_cast<unsigned char>(text[minus + 3])))
            text.erase(minus + 2, 1);
    std::vector<double> terms;
    for (const std::string& number : numbersIn(text))
        terms.push_back(leadingNumber(number));
    return terms;
}

// A page ends on the part's answer when each of the answer's numbers stands in its last line with its sign, in any
// order, since x = 8 or x = -8 answers -8, 8: but (3, -37) is not (-3, -37). A pair in brackets keeps its order.
bool endsOn(const std::string& ending, const std::string& answer)
{
    std::vector<double> last = signedTerms(ending);
    const std::vector<double> terms = signedTerms(answer);
    if (answer.starts_with('(') && answer.find(", ") != std::string::npos && terms.size() == 2)
        return !std::ranges::search(last, terms).empty();
    // A term of 0 is left out of algebra, so x^2 - 36 ends on 1, 0, -36.
    const bool algebra =
        std::ranges::any_of(ending, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    for (const double term : terms) {
        const auto found = std::ranges::find(last, term);
        if (found == last.end() && term == 0 && algebra)
            continue;
        if (found == last.end())
            return false;
        last.erase(found);
    }
    return true;
}

// Each number before "x 10^" in an answer, which standard form keeps at least 1 and below 10: 12.25 x 10^5 is not.
bool keepsStandardForm(const std::string& answer)
{
    const std::string times = " x 10^";
    for (std::size_t at = answer.find(times); at != std::string::npos; at = answer.find(times, at + 1)) {
        const std::vector<std::string> before = numbersIn(answer.substr(0, at));
        const double mantissa = before.empty() ? 1 : std::abs(leadingNumber(before.back()));
        if (mantissa < 1 || mantissa >= 10)
            return false;
    }
    return true;
}

// A text without its spaces, and with its signs as typed, so that "15a + 24" shows the entry 15a+24.
std::string asTyped(std::string text)
{
    std::erase(text, ' ');
    for (const auto& [sign, typed] : {std::pair{"−", "-"}, std::pair{"×", "*"}, std::pair{"÷", "/"}})
        for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign))
            text.replace(at, std::string_view(sign).size(), typed);
    return text;
}

// Whether the texts show a value: a number by its value, with its sign, and anything else as it is typed.
bool showsValue(const std::vector<NamedText>& texts, const std::string& value)
{
    const std::vector<std::string> numbers = numbersIn(value, Powers::Kept);
    const bool isNumber = numbers.size() == 1 && numbers.front() == value;
    return std::ranges::any_of(texts, [&](const NamedText& each) {
        if (!isNumber)
            return asTyped(each.text).find(asTyped(value)) != std::string::npos;
        return std::ranges::any_of(signedTerms(each.text), [&](double term) { return term == leadingNumber(value); });
    });
}

// What a page line could be typed as: the whole line, and what follows each "=" in it.
std::vector<std::string> entriesIn(const std::string& line)
{
    std::vector<std::string> entries{line};
    for (std::size_t at = line.find("= "); at != std::string::npos; at = line.find("= ", at + 1))
        entries.push_back(line.substr(at + 2));
    for (const std::string& number : numbersIn(line, Powers::Kept))
        entries.push_back(number);
    return entries;
}

class MarkingSweep
{
public:
    explicit MarkingSweep(const QuestionSource& source) : source(source), sample(source()) {}

    std::vector<std::string> run()
    {
        checkDescription();
        if (faults.empty()) {
            checkModel();
            checkUntouched();
            checkWrongEntries();
            checkShownAnswers();
            checkJunk();
            checkTextsAndPages();
        }
        return faults;
    }

private:
    void expect(bool holds, std::size_t part, const std::string& fault)
    {
        if (!holds)
            faults.push_back(fmt::format("part {}: {}", part + 1, fault));
    }

    // The mark of one part for an entry, with every other part answered rightly.
    Mark markOf(std::size_t part, const std::vector<std::string>& entry)
    {
        for (const auto& input : sample->inputs())
            input->locked = false;
        answerEveryPart(*sample, Answering::Right);
        sample->parts()[part].enter(entry);
        sample->markitbuttonpress();
        return sample->parts()[part].mark;
    }

    void checkDescription()
    {
        for (std::size_t i = 0; i < sample->parts().size(); ++i) {
            const Part& part = sample->parts()[i];
            expect(part.check && !part.model.empty() && part.model.size() == part.inputs().size(), i,
                   "it needs a check, and a model value for each input");
        }
        for (std::size_t i = 0; i < sample->parts().size(); ++i)
            if (const auto& demand = sample->parts()[i].demand)
                expect(sample->shows(demand->words), i,
                       "its check demands " + demand->words + ", but the screen does not ask for it");
        std::set<std::string> names;
        for (const auto& input : sample->inputs())
            if (!names.insert(input->name).second)
                faults.push_back("two inputs are named " + input->name);
    }

    void checkModel()
    {
        const auto question = source();
        answerEveryPart(*question, Answering::Right);
        question->markitbuttonpress();
        const PlcEntry* skill = skillByQuestion(question->key());
        const int marks = skill ? skill->marks : static_cast<int>(question->parts().size());
        if (question->totalscore != marks)
            faults.push_back(fmt::format("the model entry earns {}, not {}", question->totalscore, marks));

        answerEveryPart(*question, Answering::Wrong);
        const int first = question->totalscore;
        question->markitbuttonpress();
        if (question->totalscore != first)
            faults.push_back("marking again gives another total");
    }

    void checkUntouched()
    {
        const auto question = source();
        question->markitbuttonpress();
        for (std::size_t i = 0; i < question->parts().size(); ++i) {
            // Only a control that starts on the right value earns a mark untouched.
            const Part& part = question->parts()[i];
            expect(part.mark != Mark::Tick || part.entered().values == part.model, i, "it is ticked untouched");
        }
    }

    void checkWrongEntries()
    {
        for (std::size_t i = 0; i < sample->parts().size(); ++i)
            for (const auto& entry : wrongEntries(sample->parts()[i]))
                expect(markOf(i, entry) == Mark::Cross, i,
                       fmt::format("the wrong entry {} is not crossed", fmt::join(entry, " | ")));
    }

    void checkShownAnswers()
    {
        for (std::size_t i = 0; i < sample->parts().size(); ++i) {
            const Part& part = sample->parts()[i];
            if (!part.shownIsValue)
                continue;
            const std::string whole = part.shown.flat();
            std::string flat = whole;
            // A mantissa and its exponent, in two boxes either side of "x 10".
            if (const auto times = flat.find(" x 10^"); times != std::string::npos && part.model.size() == 2)
                flat.replace(times, 6, " ^");
            // An answer is typed as its numbers, one in each box, or as the whole text in one box: a + 7.
            std::vector<std::vector<std::string>> entries{numbersIn(flat), numbersIn(flat, Powers::Kept), {whole}};
            // A fraction over two boxes is entered as its numerator and its denominator.
            const std::size_t bar = whole.find(")/(");
            if (bar != std::string::npos && whole.starts_with('(') && whole.ends_with(')'))
                entries.push_back({whole.substr(1, bar - 1), whole.substr(bar + 3, whole.size() - bar - 4)});
            // A base and its raised index, typed as they stand, such as 12a^5.
            if (part.model.size() == 2 && whole == fmt::format("{}^{}", part.model[0], part.model[1]) &&
                markOf(i, part.model) == Mark::Tick)
                continue;
            // An answer in digit boxes is shown as one number.
            if (entries[0].size() != part.model.size() &&
                leadingNumber(flat) == leadingNumber(fmt::format("{}", fmt::join(part.model, ""))))
                continue;
            const bool accepted = std::ranges::any_of(entries, [&](const std::vector<std::string>& entry) {
                return entry.size() == part.model.size() && markOf(i, entry) == Mark::Tick;
            });
            expect(accepted, i, "the shown answer " + whole + " is not accepted");
        }
    }

    void checkJunk()
    {
        for (const std::string& junk : {std::string(30, '9'), std::string("-"), std::string("."), std::string("0")})
            for (std::size_t i = 0; i < sample->parts().size(); ++i) {
                const Part& part = sample->parts()[i];
                std::vector<std::string> entry;
                for (const auto& input : part.inputs())
                    entry.push_back(input->isTyped() ? junk : part.model[entry.size()]);
                const bool couldBeRight = entry == part.model || (junk == "0" && entry.size() == 1);
                expect(markOf(i, entry) != Mark::Tick || couldBeRight, i, "it ticks " + junk);
            }
    }

    void checkTexts(const std::vector<NamedText>& texts, const std::string& where)
    {
        for (const NamedText& each : texts)
            if (holdsNoise(each.text))
                faults.push_back(where + " shows noise: " + each.text);
    }

    void checkTextsAndPages()
    {
        const auto question = source();
        answerEveryPart(*question, Answering::Wrong);
        question->markitbuttonpress();
        checkTexts(question->texts(), "the question");
        for (std::size_t i = 0; i < question->parts().size(); ++i)
            expect(keepsStandardForm(question->parts()[i].shown.flat()), i,
                   "the shown answer " + question->parts()[i].shown.flat() + " is not in standard form");

        for (std::size_t i = 0; i < question->parts().size(); ++i) {
            const Part& part = question->parts()[i];
            if (part.pageNumber == 0)
                continue;
            const std::string where = fmt::format("page {}", part.pageNumber);
            const auto page = WorkedSolutionSteps::runanswersetup(part.pageNumber, *question);
            expect(page && !page->heading.empty() && !page->lines.empty(), i, where + " does not fill");
            if (!page)
                continue;
            checkTexts(page->texts(), where);
            expect(keepsStandardForm(page->result.flat()), i,
                   where + " ends on " + page->result.flat() + ", which is not in standard form");
            expect(!part.shownIsValue || endsOn(page->result.flat(), part.shown.flat()), i,
                   where + " ends on " + page->result.flat() + ", not on " + part.shown.flat());
            expect(showsATickedAnswer(i, part.revealedModel(), page->texts()), i,
                   where + " never shows an answer that the part ticks, such as " +
                       fmt::format("{}", fmt::join(part.revealedModel(), " | ")));
        }
    }

    // A page shows the answer when it shows each value of the model (which follows from the wrong entries where the
    // part follows through), or, for a single box, anything that is ticked: a line, what follows an "=" in it, or one
    // of its numbers. Options and counters are pressed, not read off a page.
    bool showsATickedAnswer(std::size_t i, const std::vector<std::string>& model, const std::vector<NamedText>& texts)
    {
        const Part& part = sample->parts()[i];
        if (!std::ranges::all_of(part.inputs(), [](const auto& input) { return input->isTyped(); }) ||
            std::ranges::all_of(model, [&](const std::string& value) { return showsValue(texts, value); }))
            return true;
        if (part.model.size() != 1)
            return false;
        std::set<std::string> tried;
        for (const NamedText& each : texts)
            for (const std::string& entry : entriesIn(each.text))
                if (tried.insert(entry).second && markOf(i, {entry}) == Mark::Tick)
                    return true;
        return false;
    }

    const QuestionSource& source;
    std::unique_ptr<QuestionClip> sample;
    std::vector<std::string> faults;
};

} // namespace

QuestionSource seededQuestion(std::string key, std::uint64_t seed)
{
    return [=] {
        RandomSource random(seed);
        random.limitDraws(1'000'000);
        return createQuestion(key, random);
    };
}

std::vector<std::string> markingFaults(const QuestionSource& source)
{
    try {
        return MarkingSweep(source).run();
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

} // namespace mp
