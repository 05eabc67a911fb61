#pragma once

#include "sheet/node.h"

namespace mp {

// The characters that a box admits; any other is dropped when typed or pasted.
struct Filter {
    std::string_view admitted; // empty admits all
    std::size_t longest = 0;   // the most characters that the box keeps; 0 for no limit
    std::string apply(std::string_view typed) const;
    // The same characters, with a limit on the length.
    constexpr Filter atMost(std::size_t characters) const { return {admitted, characters}; }
};

inline constexpr Filter digits{"0123456789"};
inline constexpr Filter digitsAndPoint{"0123456789."};
inline constexpr Filter digitsAndMinus{"0123456789-"};
inline constexpr Filter digitsPointAndMinus{"0123456789.-"};
inline constexpr Filter anyCharacter{};

enum class Mark { Blank, Tick, Cross };

// What the student has done with one control. It is always a text, so one marking loop serves every kind.
struct Input {
    std::string name;
    std::string value;
    Filter filter;
    // For a control that is pressed and not typed in: the value of an entry other than the one given.
    std::function<std::string(const std::string&)> another;
    bool judged = true; // false for a box that is only there for working
    bool locked = false;
    bool keepsMoving = false; // an aid that marking never reads and leaves free, such as a disc to sort
    Mark mark = Mark::Blank;
    std::string revealed; // the right value, once a wrong one has been marked

    // For a Choice: the name of the option of that number, and what each option shows.
    std::function<std::string(int)> optionName;
    std::vector<Node> optionLabels;
    // For a disc: the names of the areas that it can be sent to.
    std::vector<std::string> places;

    bool isTyped() const { return !another; }
    // What the student's entry leaves in the control: nothing changes once locked, and typing is filtered.
    void enter(std::string_view entry);
    // The words of the options that are picked out as right, or the numbers of those that are pictures.
    std::string revealedOptions() const;
    // The colour of the control's edge.
    Ink edge() const;
};

// A node that the student answers in.
class Control : public Node
{
public:
    Control(std::shared_ptr<Input> input, const Node& look) : Node(look.holding(input)), input(std::move(input)) {}

    const std::string& value() const { return input->value; }
    // Leaves the control out of its part's check and blank rule.
    Control forWorking() const;

    std::shared_ptr<Input> input;
};

// A box wide enough for that many characters.
Control answerBox(std::string name, Filter filter, int characters);

// A button that moves on to its next state at each press. Its value is the state on show, at first the first.
Control cycle(std::string name, std::vector<std::string> states);
// The same, empty until its first press, after which it never shows empty again: a sign that must be chosen.
Control cycleFromEmpty(std::string name, std::vector<std::string> states);

// A button that counts up by one at each press, from the first count to the last and then round to the first again.
// Its value is the count on show, at first the first. The picture shows the count beside the button; by default it is
// the number itself.
Control counter(std::string name, int first, int last, std::function<Node(int)> picture = {});

enum class Choose { One, Several };

// The least size of anything to click, in canvas pixels.
inline constexpr double clickTarget = 24;

// Options to choose from, named name1, name2 and so on. The value is "", "2", or for several "1,3".
// As a node it is the options in a row; option() places them one by one.
class Choice : public Control
{
public:
    Choice(std::string name, std::vector<Node> options, Choose choose = Choose::One);
    // Points of a chart to click, each a target of clickTarget pixels square centred on its point. A chosen point is
    // ringed; after marking, a wrong choice is boxed in red and the right point ringed twice in green.
    static Choice points(std::string name, int count);

    // Names the options by another stem, counting from the number given.
    Choice optionsNamed(std::string stem, int first = 1, std::string suffix = {}) const;
    // Names the options one by one, in their order.
    Choice optionsNamed(std::vector<std::string> names) const;

    const Node& option(int number) const { return cards.at(number - 1); }
    const std::vector<Node>& options() const { return cards; }

private:
    using CardMaker = std::function<Node(const std::shared_ptr<Input>&, int)>;
    Choice(std::string name, int count, const CardMaker& card);

    std::vector<Node> cards;
};

} // namespace mp
