/*
 * Runs a question through its two stages. setUp lets the generator's setupquestion draw values and
 * add parts, then fills in missing hints and names; markitbuttonpress later reads what was entered
 * and writes marks to the parts and their inputs. Sections hold indexes into allParts, not the
 * parts themselves, so the order on the sheet can change while numbers stay put. Sections, parts
 * and box numbers all follow the order in which the generator makes its calls.
 */
#include "questions/question_clip.h"

#include <algorithm>
#include <cctype>

namespace mp {
namespace {

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    // tolower is undefined for a negative char, which a byte of non-ASCII text such as × can be,
    // hence the cast.
    for (char& letter : lower)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

// A name that the generator gave itself is kept, but its number is still used up: if the first
// prompt is named triangle1, the second still gets psprompt2.
void nameByStem(Node& node, const std::string& stem, std::size_t number)
{
    if (!stem.empty() && node.name().empty())
        node = node.named(stem + std::to_string(number));
}

} // namespace

void QuestionClip::setUp(std::string key, RandomSource& source)
{
    ownKey = std::move(key);
    // The source is borrowed only while setupquestion runs, so randomInRange and randomSource must
    // not be called afterwards, when the pointer is null.
    random = &source;
    setupquestion();
    random = nullptr;

    // Whatever a check demands, the screen asks for: a part that nothing asks it of asks it itself.
    for (Part& part : allParts)
        if (part.demand && !part.demand->sentence.empty() && !part.hintNode && !shows(part.demand->words))
            part.hint(text(part.demand->sentence));

    std::size_t count = 0;
    for (Part& part : allParts) {
        // A names.numbers list needs an entry for every part, since at() throws when it runs out.
        const std::size_t number =
            names.numbers.empty() ? ++count : static_cast<std::size_t>(names.numbers.at(count++));
        // A part without a prompt carries the prompt's name on its entry.
        nameByStem(part.promptNode ? part.promptNode : part.entryNode, names.prompt, number);
        nameByStem(part.shown, names.shown, number);
    }
}

void QuestionClip::markitbuttonpress()
{
    for (const auto& input : inputs())
        input->locked = !input->keepsMoving;

    // This is read before followEarlierEntries runs, and every part follows before the first one
    // is checked.
    const bool nothingEntered =
        std::ranges::all_of(allParts, [](const Part& part) { return allEmpty(part.entered()); });
    for (Part& part : allParts)
        part.followEarlierEntries();
    const bool groupIsBlank =
        blankTogether && std::ranges::any_of(allParts, [](const Part& part) { return part.isBlank(part.entered()); });
    // A question blank as a whole or as a group takes its one offset here, and its parts then add
    // nothing. Otherwise one right, one wrong and one blank part give 1 + 0 + 2000 = 2001.
    totalscore = (blankAsAWhole && nothingEntered) || groupIsBlank ? blankOffset : 0;
    for (Part& part : allParts) {
        const Entry entry = part.entered();
        const bool blank = blankAsAWhole ? nothingEntered : groupIsBlank || part.isBlank(entry);
        part.mark = blank ? Mark::Blank : part.check(entry) ? Mark::Tick : Mark::Cross;
        // A part worth a mark for each box earns those that hold their values, and marks each box on its own.
        const std::vector<bool> boxesRight =
            part.boxesRight && part.mark != Mark::Blank ? part.boxesRight(entry) : std::vector<bool>{};
        // Where boxes are judged singly, their count replaces the part's own mark: two right boxes
        // of three earn 2 even if the part gets a cross.
        const int earned =
            boxesRight.empty() ? part.mark == Mark::Tick : static_cast<int>(std::ranges::count(boxesRight, true));
        totalscore += part.mark == Mark::Blank && !blankAsAWhole && !blankTogether ? blankOffset : earned;

        const auto inputs = part.inputs();
        for (std::size_t i = 0, next = 0; i < inputs.size(); ++i) {
            inputs[i]->mark = i < boxesRight.size() ? (boxesRight[i] ? Mark::Tick : Mark::Cross) : part.mark;
            if (part.mark == Mark::Cross && part.revealsOption)
                inputs[i]->revealed = part.revealedModel().at(next++);
        }
    }
}

std::vector<std::shared_ptr<Input>> QuestionClip::inputs() const
{
    std::vector<std::shared_ptr<Input>> found;
    for (const Section& section : allSections) {
        section.heading.collectInputs(found);
        section.sideFigure.collectInputs(found);
        for (const std::size_t index : section.parts)
            for (const Node* node :
                 {&allParts[index].figureNode, &allParts[index].promptNode, &allParts[index].entryNode})
                node->collectInputs(found);
    }
    return found;
}

// A shown answer counts only once its part has a cross, so a hint's words found only in an answer
// do not pass for being on show.
std::vector<NamedText> QuestionClip::texts() const
{
    std::vector<NamedText> found;
    for (const Section& section : allSections) {
        section.heading.collectTexts(found);
        section.sideFigure.collectTexts(found);
        for (const std::size_t index : section.parts) {
            const Part& part = allParts[index];
            for (const Node* node : {&part.figureNode, &part.promptNode, &part.hintNode, &part.entryNode})
                node->collectTexts(found);
            if (part.mark == Mark::Cross)
                part.shown.collectTexts(found);
        }
    }
    return found;
}

bool QuestionClip::shows(std::string_view words) const
{
    const std::string wanted = lowerCase(words);
    // This matches inside words too: "decimal" is found in "Decimals".
    return std::ranges::any_of(
        texts(), [&](const NamedText& each) { return lowerCase(each.text).find(wanted) != std::string::npos; });
}

int QuestionClip::randomInRange(Range range)
{
    return random->randomInRange(range);
}

Part& QuestionClip::ask(Node prompt, Filter filter)
{
    return ask(std::move(prompt), box(filter)).onOneLine();
}

Part& QuestionClip::ask(Node prompt, Node entry)
{
    if (allSections.empty())
        say({});
    // The size before the part is added is the index it will get. The returned reference outlives
    // later calls because a deque does not move its elements when it grows at the end.
    allSections.back().parts.push_back(allParts.size());
    return allParts.emplace_back(std::move(prompt), std::move(entry));
}

Part& QuestionClip::ask(Node entry)
{
    return ask({}, std::move(entry));
}

void QuestionClip::raiseLastPart(int places)
{
    std::vector<std::size_t>& order = allSections.back().parts;
    // With order 0, 1, 2, 3 and places 2, the result is 0, 3, 1, 2. The section must hold more
    // parts than places.
    std::rotate(order.end() - 1 - places, order.end() - 1, order.end());
}

void QuestionClip::say(Node heading)
{
    allSections.push_back({std::move(heading)});
}

void QuestionClip::sayInColumns(int columns, Node heading)
{
    allSections.push_back({std::move(heading), {}, columns});
}

void QuestionClip::sayBeside(Node figure, Node heading)
{
    allSections.push_back({std::move(heading), std::move(figure)});
}

Control QuestionClip::box(Filter filter, int characters)
{
    // Names must be set before the first box is made. A names.numbers list is shared with the
    // parts but counted separately here, one entry for each numbered box.
    const int number = names.numbers.empty() ? names.firstBox + boxCount : names.numbers.at(boxCount);
    ++boxCount;
    return answerBox(names.box + std::to_string(number), filter, characters);
}

Control QuestionClip::box(std::string name, Filter filter, int characters)
{
    // A box with its own name leaves boxCount alone, so the numbered boxes run on without a gap.
    return answerBox(std::move(name), filter, characters);
}

Node QuestionClip::fractionBoxes(Filter filter, int characters)
{
    const Control numerator = box(filter, characters);
    return frac(numerator, box(filter, characters));
}

Node QuestionClip::mixedNumberBoxes(Filter filter, int characters)
{
    // The whole number's box stays 2 characters wide, whatever width the fraction's boxes get.
    const Control whole = box(filter, 2);
    const Control numerator = box(filter, characters);
    return mixed(whole, numerator, box(filter, characters));
}

} // namespace mp
