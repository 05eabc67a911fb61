#pragma once

#include "maths/number_text.h"
#include "maths/random_source.h"
#include "maths/sampling.h"
#include "questions/part.h"
#include "sheet/arrange.h"
#include "sheet/notation.h"
#include "sheet/text.h"

#include <deque>

namespace mp {

// What a blank part adds to the total, so that the total tells blank from wrong.
inline constexpr int blankOffset = 2000;

// The stems of the numbered names that a question's prompts, boxes and shown answers get.
struct Names {
    std::string prompt;
    std::string box = "box";
    std::string shown;
    int firstBox = 1;
    // The numbers that the parts' names take in turn, and their boxes', where they do not simply count up.
    std::vector<int> numbers;
};

// A stretch of a question: some words or a figure, then the parts that belong to them.
struct Section {
    Node heading;
    Node sideFigure; // stands on the left of the parts
    int columns = 1;
    std::vector<std::size_t> parts; // in the order in which they stand
};

// The base of every question generator. A generator draws its values and describes its parts; this class marks them.
class QuestionClip
{
public:
    virtual ~QuestionClip() = default;

    // Draws the question. Called once, by createQuestion.
    void setUp(std::string key, RandomSource& source);
    // Locks every input, marks each part and sets totalscore. Marking again gives the same.
    void markitbuttonpress();

    const std::string& key() const { return ownKey; }
    const std::deque<Part>& parts() const { return allParts; }
    const std::vector<Section>& sections() const { return allSections; }
    std::vector<std::shared_ptr<Input>> inputs() const;
    // Every text on show, in reading order.
    std::vector<NamedText> texts() const;
    // Whether some text on show holds the words, whatever their case.
    bool shows(std::string_view words) const;

    // After marking: one for each right part, and blankOffset for each blank one.
    int totalscore = 0;

protected:
    virtual void setupquestion() = 0;

    int randomInRange(Range range);
    // For the samplers of maths/sampling.h, which draw through randomInRange.
    RandomSource& randomSource() { return *random; }

    // A prompt with one box on its right.
    Part& ask(Node prompt, Filter filter);
    // A prompt over a line that holds the part's inputs; or that line alone.
    Part& ask(Node prompt, Node entry);
    Part& ask(Node entry);
    // The question is blank only as a whole, when nothing at all is entered, and then counts one blank offset;
    // otherwise every part is judged, and an empty one is wrong.
    void blankOnlyAsAWhole() { blankAsAWhole = true; }
    // The parts are judged only together: while any of them is blank, all of them are, and the question counts one
    // blank offset in all.
    void blankAsOneGroup() { blankTogether = true; }
    // The part just asked stands that many places higher in its section. Every part keeps its number.
    void raiseLastPart(int places);

    // Each of these starts a new section: words or a figure across the sheet, then the parts asked after it.
    void say(Node heading);
    void sayInColumns(int columns, Node heading = {});
    void sayBeside(Node figure, Node heading = {});

    // A box with the next numbered name, or with a name of its own.
    // Make the boxes of one line in separate statements: the order in which arguments are evaluated is not fixed.
    Control box(Filter filter, int characters = 6);
    Control box(std::string name, Filter filter, int characters = 6);
    // The next two boxes as a fraction, and the next three as a mixed number.
    Node fractionBoxes(Filter filter, int characters = 3);
    Node mixedNumberBoxes(Filter filter, int characters = 3);

    Names names;

private:
    std::string ownKey;
    RandomSource* random = nullptr;
    std::deque<Part> allParts;
    std::vector<Section> allSections;
    int boxCount = 0;
    bool blankAsAWhole = false;
    bool blankTogether = false;
};

// The base of the arithmetic generators, which share one scheme of names.
class NumeracyQuestion : public QuestionClip
{
protected:
    NumeracyQuestion() { names = {"numeracy", "numeracyinput", "numeracyanswer"}; }
};

using QuestionMaker = std::unique_ptr<QuestionClip> (*)();
bool registerQuestion(const char* key, QuestionMaker make);

// Stands once in each generator's file. The class's name is its key.
#define REGISTER_QUESTION(Class)                                                                                       \
    static const bool Class##Registered =                                                                              \
        registerQuestion(#Class, []() -> std::unique_ptr<QuestionClip> { return std::make_unique<Class>(); })

} // namespace mp
