/*
 * Builds the controls that take an answer: boxes to type in, buttons that step through states or
 * counts, and rows of option cards. The functions that lay a control out hold a shared pointer to
 * its Input and read it at each layout, so a press that changes the value shows when the sheet is
 * next laid out. Presses go through Input::enter, which filters the entry and ignores it once the
 * input is locked. Chosen and revealed options are both kept as text, as option numbers counted
 * from 1 and parted by commas.
 */
#include "sheet/input.h"

#include "sheet/arrange.h"
#include "sheet/text.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace mp {
namespace {

// Shared by the answer box, the cycle's button and the counter's button, so that they match in
// height within a line.
double controlHeight(const Setting& setting)
{
    return setting.font.size + (setting.compact ? 13 : 18);
}

bool includes(const std::string& chosen, int number)
{
    // The commas added at both ends make only whole numbers match: 1 is not found in "11,12",
    // because ",11,12," has no ",1,". An empty list becomes ",," and holds no number.
    return ("," + chosen + ",").find("," + std::to_string(number) + ",") != std::string::npos;
}

// Rebuilds the list in rising order, so the same set of options gives the same text whatever order
// they were pressed in. The test keeps an option that was in the list, except that it is turned
// round for the one pressed: pressing 2 makes "1,3" into "1,2,3", and pressing 2 again brings back
// "1,3".
std::string toggled(const std::string& chosen, int number, int count)
{
    std::string result;
    for (int option = 1; option <= count; ++option)
        if (includes(chosen, option) != (option == number))
            result += (result.empty() ? "" : ",") + std::to_string(option);
    return result;
}

// The round or square sign at the left of an option.
void addOptionSign(Block& block, Point centre, Choose choose, Ink ink, bool chosen, bool revealed)
{
    const Rect area{centre.x - 8, centre.y - 8, 16, 16};
    // A radius of 8 turns the 16-pixel square into a circle. The inner mark is 9 pixels wide, with
    // a radius of 4.5 for the circle and, by the lower limit, 1 for the square.
    const double radius = choose == Choose::One ? 8 : 3;
    block.addRoundedRect(area, radius, revealed ? ink : Ink::Paper, {ink, 1.5});
    if (revealed)
        block.addLine({centre + Point{-4, 0}, centre + Point{-1, 3}, centre + Point{4, -3}}, {Ink::Paper, 2});
    else if (chosen)
        block.addRoundedRect(area.grown(-3.5), std::max(1.0, radius - 3.5), ink);
}

Node optionCard(const std::shared_ptr<Input>& input, const Node& label, int number, int count, Choose choose)
{
    const auto layout = [=](const Setting& setting) {
        constexpr double signWidth = 32;
        Block inner = label.layout(setting.sized(16).within(setting.width - signWidth - 10));
        Block block{signWidth + inner.width + 10, inner.height + (setting.compact ? 10 : 14)};
        const Rect area{0, 0, block.width, block.height};

        const bool chosen = includes(input->value, number);
        const bool revealed = includes(input->revealed, number);
        // Among several right options, one that was left out must not look like one that was chosen.
        const bool missed = revealed && !chosen && choose == Choose::Several;
        const Ink chosenInk = input->mark == Mark::Blank ? Ink::Accent : input->edge();
        // Being revealed comes before being chosen, so a right option is green even where the
        // input as a whole is marked with a cross.
        const Ink ink = revealed ? Ink::Green : chosen ? chosenInk : Ink::Outline;
        const Pen edge{ink, chosen || revealed ? 2.0 : 1.0, missed};
        block.addRoundedRect(area, 8, revealed ? Ink::GreenTint : Ink::Paper, edge);
        // A missed option is passed on as neither chosen nor revealed, which leaves its sign empty
        // on a green card.
        addOptionSign(block, {17, block.height / 2}, choose, ink, chosen, revealed && !missed);
        const Point at{signWidth, (block.height - inner.height) / 2};
        block.place(std::move(inner), at);

        const auto press = [=] {
            // With a single choice, pressing the chosen option again leaves it chosen; with
            // several, it takes the option out.
            input->enter(choose == Choose::One ? std::to_string(number) : toggled(input->value, number, count));
        };
        // A locked card is still drawn, but offers nothing to press.
        if (!input->locked)
            block.controls.push_back(
                {.area = area, .name = input->optionName(number), .press = press, .group = input->name});
        return centredOnLine(std::move(block), setting);
    };
    return Node::group({label}, layout).holding(input);
}

// A plotted point that is an option: its cross, and round it the ring of its state.
Node pointCard(const std::shared_ptr<Input>& input, int number)
{
    return Node::
        group({},
              [=](const Setting& setting) {
                  // The 4 extra pixels leave a margin of 2 round the area that takes the press.
                  constexpr double size = clickTarget + 4;
                  Block block{size, size};
                  const Point centre{size / 2, size / 2};
                  // The whole value is compared, not searched as a list, so this card suits only a
                  // single choice: "1,2" would match neither point.
                  const bool chosen = input->value == std::to_string(number);
                  const bool revealed = input->revealed == std::to_string(number);
                  const Point mark[] = {{-4.5, -4.5}, {4.5, 4.5}, {-4.5, 4.5}, {4.5, -4.5}};
                  // A chosen point that is not yet marked gets Outline from edge(), which the two
                  // lines of the cross replace with Accent. One that is not chosen stays in the
                  // colour of text.
                  const Ink ink = chosen && input->mark == Mark::Cross ? Ink::Red : chosen ? input->edge() : Ink::Text;
                  block.addLine({centre + mark[0], centre + mark[1]}, {ink == Ink::Outline ? Ink::Accent : ink, 1.8});
                  block.addLine({centre + mark[2], centre + mark[3]}, {ink == Ink::Outline ? Ink::Accent : ink, 1.8});
                  // The states differ in shape as well as colour: two rings for a revealed point,
                  // a square for a wrong choice, one ring for any other choice. Revealed comes
                  // first, so a point that is both shows only the two rings.
                  if (revealed) {
                      block.addDisc(centre, 11, Ink::None, {Ink::Green, 2});
                      block.addDisc(centre, 7.5, Ink::None, {Ink::Green, 1.5});
                  } else if (chosen && input->mark == Mark::Cross)
                      block.addRoundedRect(Rect{centre.x - 9.5, centre.y - 9.5, 19, 19}, 1, Ink::None, {Ink::Red, 2});
                  else if (chosen)
                      block.addDisc(centre, 10, Ink::None, {input->mark == Mark::Tick ? Ink::Green : Ink::Accent, 2.2});
                  const auto press = [=] { input->enter(std::to_string(number)); };
                  if (!input->locked)
                      block.controls.push_back({.area = {2, 2, clickTarget, clickTarget},
                                                .name = input->optionName(number),
                                                .press = press,
                                                .group = input->name});
                  block.baseline = size / 2 + setting.axis();
                  return block;
              })
            .holding(input);
}

} // namespace

// An empty `admitted` lets everything through, and a `longest` of 0 sets no limit. The limit
// counts characters, not bytes.
std::string Filter::apply(std::string_view typed) const
{
    // Character by character, so that a sign such as × is kept or dropped whole, never split into bytes.
    std::string kept;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[at]);
        // In UTF-8 the first byte tells how long the character is: × is the bytes C3 97, and C3
        // gives 2. Where the text ends too soon, substr returns what is left, and the loop then
        // stops.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string_view character = typed.substr(at, length);
        at += length;
        // A byte from 80 to BF only continues a character. Standing alone it could be found inside
        // an admitted sign, so it is dropped before the search.
        if (!admitted.empty() && ((lead >= 0x80 && lead < 0xC0) || admitted.find(character) == std::string_view::npos))
            continue;
        // Tested after the filter, so that dropped characters use up none of the length: with
        // digits admitted and a limit of 3, "12a34" gives "123".
        if (longest > 0 && characters == longest)
            break;
        kept += character;
        ++characters;
    }
    return kept;
}

// The entry replaces the whole value; it is not added to it.
void Input::enter(std::string_view entry)
{
    if (!locked)
        value = filter.apply(entry);
}

// Names a revealed option by its words where its label is text, and otherwise by its number. If 2
// and 3 are revealed among "cat", "dog" and "hen", the result is "dog, hen".
std::string Input::revealedOptions() const
{
    std::string words;
    for (int number = 1; const Node& label : optionLabels) {
        if (includes(revealed, number))
            words += (words.empty() ? "" : ", ") + (label.isText() ? label.flat() : std::to_string(number));
        ++number;
    }
    return words;
}

// An unmarked input gives Outline. Callers that want a chosen but unmarked option to stand out put
// Accent in its place themselves.
Ink Input::edge() const
{
    return mark == Mark::Tick ? Ink::Green : mark == Mark::Cross ? Ink::Red : Ink::Outline;
}

// Copies of a control share its input, so this changes the original too, not only the control
// returned.
Control Control::forWorking() const
{
    input->judged = false;
    return *this;
}

Control answerBox(std::string name, Filter filter, int characters)
{
    const auto input = std::make_shared<Input>(Input{std::move(name), {}, filter});
    return {input, Node::inLine("[ ]", {}, [=](const Setting& setting) {
                // The width follows the font: at size 20, four characters take 20 + 0.63 * 20 * 4
                // = 70.4 pixels.
                const Rect area{2, 0, 20 + 0.63 * setting.font.size * characters, controlHeight(setting)};
                Block block{area.width + 4, area.height};
                // This hands over the input itself instead of a press, and does so even when it is
                // locked.
                block.controls.push_back({area, input->name, input, setting.font.size});
                return centredOnLine(std::move(block), setting);
            })};
}

namespace {

Control cycleStartingAt(std::string name, std::vector<std::string> states, std::string first)
{
    const auto input = std::make_shared<Input>(Input{std::move(name), std::move(first)});
    // From a state that is not among them, the empty one, the next state is the first.
    input->another = [states](const std::string& state) {
        const auto index = std::ranges::find(states, state) - states.begin();
        // The remainder leads from the last state back to the first: of three states, index 2 goes
        // to 3 % 3 = 0. The list must not be empty.
        return index == std::ssize(states) ? states.front() : states[(index + 1) % states.size()];
    };
    return {input, Node::inLine("[ ]", {}, [input](const Setting& setting) {
                const Ink ink = input->locked ? input->edge() : Ink::Accent;
                // A state of "-" is a sign, so it shows as the minus sign that the rest of the line uses.
                Block sign = layoutRun(input->value == "-" ? "−" : input->value,
                                       setting.emboldened().inked(input->locked ? Ink::Text : ink));
                // Signs up to 28 pixels wide share the least width of 48, so stepping between them
                // does not change the button's size.
                const Rect area{4, 0, std::max(48.0, sign.width + 20), controlHeight(setting)};
                Block block{area.width + 8, area.height};
                block.addRoundedRect(area, 8, input->locked ? Ink::Paper : Ink::Tint, {ink, 1.2});
                const Point at = area.centre() - Point{sign.width / 2, sign.height / 2};
                block.place(std::move(sign), at);
                const auto press = [input] { input->enter(input->another(input->value)); };
                if (!input->locked)
                    block.controls.push_back({.area = area, .name = input->name, .press = press});
                return centredOnLine(std::move(block), setting);
            })};
}

} // namespace

Control cycle(std::string name, std::vector<std::string> states)
{
    // Copied out before the list is moved from. The list must have at least one state.
    std::string first = states.front();
    return cycleStartingAt(std::move(name), std::move(states), std::move(first));
}

Control cycleFromEmpty(std::string name, std::vector<std::string> states)
{
    // The value starts empty, so the first press brings the first state.
    return cycleStartingAt(std::move(name), std::move(states), {});
}

Control counter(std::string name, int first, int last, std::function<Node(int)> picture)
{
    const auto input = std::make_shared<Input>(Input{std::move(name), std::to_string(first)});
    input->another = [=](const std::string& count) {
        const int now = std::atoi(count.c_str());
        // Counting from 1 to 5, 3 goes to 4 and 5 goes back to 1. Text that is not a number reads
        // as 0, and a count below the range starts again at `first`.
        return std::to_string(now >= last || now < first ? first : now + 1);
    };
    if (!picture)
        picture = [](int count) { return Node(count); };
    // The size of the largest picture in each setting that the counter is laid out in, found once: a sheet is laid
    // out again while it is fitted and after every press, and a pictogram's fifteen rows are many circles.
    using SettingKey = std::tuple<const Metrics*, int, bool, bool, Ink, bool>;
    // Held by a shared pointer, so that copies of the layout function fill and read the same map.
    const auto largestIn = std::make_shared<std::map<SettingKey, Point>>();
    return {input, Node::inLine("[+]", {}, [=](const Setting& setting) {
                Block shown = picture(std::atoi(input->value.c_str())).layout(setting.within(1e6));
                // The counter keeps the size of its largest picture, so that no press moves the button or what
                // stands around it, and the question fits its card at every count.
                const SettingKey key{&setting.metrics,      setting.font.size, setting.font.bold,
                                     setting.font.variable, setting.ink,       setting.compact};
                auto known = largestIn->find(key);
                if (known == largestIn->end()) {
                    Point sized{0, 0};
                    for (int count = first; count <= last; ++count) {
                        const Block each = picture(count).layout(setting.within(1e6));
                        sized = {std::max(sized.x, each.width), std::max(sized.y, each.height)};
                    }
                    known = largestIn->emplace(key, sized).first;
                }
                // The picture shown is measured as well, which makes room for it even if the value
                // lies outside `first` to `last`.
                const Point largest{std::max(known->second.x, shown.width), std::max(known->second.y, shown.height)};
                const Ink ink = input->locked ? input->edge() : Ink::Accent;
                const double size = controlHeight(setting);
                Block block{0, std::max(largest.y, size)};
                const Point shownAt{0, (block.height - shown.height) / 2};
                block.place(std::move(shown), shownAt);
                const Rect button{largest.x + 10, (block.height - size) / 2, size, size};
                block.addRoundedRect(button, size / 2, input->locked ? Ink::Paper : Ink::Tint, {ink, 1.2});
                const Point centre = button.centre();
                const Pen plus{ink, 2.2};
                block.addLine({centre - Point{7, 0}, centre + Point{7, 0}}, plus);
                block.addLine({centre - Point{0, 7}, centre + Point{0, 7}}, plus);
                // Set last, from the button's right edge, since the block was begun with no width.
                block.width = button.right() + 2;
                const auto press = [input] { input->enter(input->another(input->value)); };
                if (!input->locked)
                    block.controls.push_back({.area = button, .name = input->name, .press = press});
                return centredOnLine(std::move(block), setting);
            })};
}

Choice::Choice(std::string name, std::vector<Node> options, Choose choose)
    : Control(std::make_shared<Input>(Input{std::move(name)}), {})
{
    const int count = static_cast<int>(options.size());
    // Steps on by one and wraps round: of three options, "" gives 1 and "3" gives 3 % 3 + 1 = 1.
    // For several choices, atoi reads only the first number of the list, and the option after that
    // one is toggled, so "1" becomes "1,2". There must be at least one option when this runs.
    input->another = [=](const std::string& chosen) {
        const int next = std::atoi(chosen.c_str()) % count + 1;
        return choose == Choose::One ? std::to_string(next) : toggled(chosen, next, count);
    };
    for (int number = 1; number <= count; ++number)
        cards.push_back(optionCard(input, options[number - 1], number, count, choose));
    // The base was built with an empty node, as the cards need the input to exist first. The row
    // of cards now takes its place.
    Node::operator=(row(cards, 8));
    // The copy returned can be dropped, because the names are stored in the shared input. The
    // cards ask for them only when laid out, so a later call can still rename the options.
    optionsNamed(input->name);
    // Moved only now, after the loop above has read the options to build the cards.
    input->optionLabels = std::move(options);
}

Choice::Choice(std::string name, int count, const CardMaker& card)
    : Control(std::make_shared<Input>(Input{std::move(name)}), {})
{
    // The value is a single number here, since this kind of choice does not toggle.
    input->another = [=](const std::string& chosen) { return std::to_string(std::atoi(chosen.c_str()) % count + 1); };
    optionsNamed(input->name);
    for (int number = 1; number <= count; ++number) {
        cards.push_back(card(input, number));
        // These options have no words of their own, so their numbers serve as labels for
        // revealedOptions.
        input->optionLabels.push_back(Node(number));
    }
    Node::operator=(row(cards, 8));
}

Choice Choice::points(std::string name, int count)
{
    return Choice(std::move(name), count, pointCard);
}

Choice Choice::optionsNamed(std::string stem, int first, std::string suffix) const
{
    // `first` is the number given to option 1: starting from 5, option 3 is named 5 + 3 - 1 = 7.
    input->optionName = [=](int number) { return stem + std::to_string(first + number - 1) + suffix; };
    return *this;
}

Choice Choice::optionsNamed(std::vector<std::string> names) const
{
    input->optionName = [names = std::move(names)](int number) {
        // Options count from 1 and the names from 0. With fewer names than options, `at` throws
        // when a missing one is asked for.
        return names.at(static_cast<std::size_t>(number - 1));
    };
    return *this;
}

} // namespace mp
