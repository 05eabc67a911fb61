/*
 * Implements nodes as shared, constant data: a name, a flat text, children, a layout function and
 * perhaps an input. Methods that alter a node copy that data and change the copy, so other holders
 * of the node see no difference. Layout passes a Setting down through the layout functions, while
 * the flat text, the texts and the inputs are gathered by walking the children.
 */
#include "sheet/node.h"

#include "sheet/input.h"
#include "sheet/text.h"

#include <algorithm>
#include <atomic>

namespace mp {

// These four rebuild the whole Setting by position, so a member added to it must be passed on in
// each, or it falls back to its default.
Setting Setting::within(double newWidth) const
{
    return {metrics, newWidth, font, ink, compact};
}

Setting Setting::sized(int size) const
{
    return {metrics, width, {size, font.bold, font.variable}, ink, compact};
}

Setting Setting::inked(Ink newInk) const
{
    return {metrics, width, font, newInk, compact};
}

Setting Setting::emboldened() const
{
    return {metrics, width, {font.size, true, font.variable}, ink, compact};
}

struct Node::Data {
    std::string name;
    std::string flat; // empty for a group
    std::vector<Node> children;
    Layout layout;
    std::shared_ptr<Input> input;
};

Node::Node(int number) : Node(maths("{}", number)) {}
Node::Node(double number) : Node(maths("{}", number)) {}
Node::Node(const char* source) : Node(maths("{}", source)) {}
Node::Node(const std::string& source) : Node(maths("{}", source)) {}

Node Node::inLine(std::string flat, std::vector<Node> children, Layout layout)
{
    Node node;
    node.data = std::make_shared<Data>(Data{{}, std::move(flat), std::move(children), std::move(layout)});
    return node;
}

Node Node::group(std::vector<Node> children, Layout layout)
{
    return inLine({}, std::move(children), std::move(layout));
}

// The copy is shallow: children and input stay shared with the original. An empty node stays
// empty, and the change is not called.
Node Node::changed(const std::function<void(Data&)>& change) const
{
    if (!data)
        return {};
    auto copy = std::make_shared<Data>(*data);
    change(*copy);
    Node node;
    node.data = std::move(copy);
    return node;
}

Node Node::named(std::string name) const
{
    return changed([&](Data& copy) { copy.name = std::move(name); });
}

Node Node::holding(std::shared_ptr<Input> input) const
{
    return changed([&](Data& copy) { copy.input = std::move(input); });
}

Node Node::restyled(Layout layout) const
{
    return changed([&](Data& copy) { copy.layout = std::move(layout); });
}

Node Node::inked(Ink ink) const
{
    // The wrapper changes the setting before the older layout sees it, so the style applied first
    // wins: inked(a).inked(b) is drawn in a.
    return restyled([self = *this, ink](const Setting& setting) { return self.layout(setting.inked(ink)); });
}

Node Node::sized(int size) const
{
    return restyled([self = *this, size](const Setting& setting) { return self.layout(setting.sized(size)); });
}

Node Node::bold() const
{
    return restyled([self = *this](const Setting& setting) { return self.layout(setting.emboldened()); });
}

const std::string& Node::name() const
{
    static const std::string none;
    return data ? data->name : none;
}

std::string Node::flat() const
{
    if (!data)
        return {};
    std::string flat = data->flat;
    if (flat.empty())
        for (const Node& child : data->children)
            if (const std::string piece = child.flat(); !piece.empty())
                flat += (flat.empty() ? "" : " ") + piece;
    return flat;
}

bool Node::isText() const
{
    return data && !data->flat.empty();
}

std::uint64_t& sheetsBegun()
{
    static thread_local std::uint64_t begun = 0;
    return begun;
}

Block Node::layout(const Setting& setting) const
{
    if (!data)
        return {};
    Block block = data->layout(setting);
    // The pieces of a text, such as a power or a fraction inside it, are spaced by the text itself.
    if (isText()) {
        // An outer text numbers its runs after its pieces have numbered theirs, so its one number
        // replaces them all. The counter is atomic because threads share it.
        static std::atomic<std::uint32_t> pieces = 0;
        const std::uint32_t piece = ++pieces;
        for (Run& run : block.runs)
            run.piece = piece;
    }
    return block;
}

void Node::collectTexts(std::vector<NamedText>& texts, bool namedOnly) const
{
    if (!data)
        return;
    // Unnamed text is listed only outside a text already listed; the recursion below passes this
    // on, so that a fraction inside a sentence is not repeated unless it has a name.
    const bool whole = !data->name.empty() || (!namedOnly && !data->flat.empty());
    // A named sign or zone reads as the state that it is in.
    const bool isState = !data->name.empty() && data->input && !data->input->isTyped() && data->children.empty();
    if (whole)
        texts.push_back({data->name, isState ? data->input->value : flat()});
    if (data->input && data->input->isTyped() && !data->input->value.empty())
        texts.push_back({data->input->name, data->input->value});
    for (const Node& child : data->children)
        child.collectTexts(texts, namedOnly || whole);
}

void Node::collectInputs(std::vector<std::shared_ptr<Input>>& inputs) const
{
    if (!data)
        return;
    // Inputs are compared by pointer, so two separate boxes holding the same value both count.
    if (data->input && std::ranges::find(inputs, data->input) == inputs.end())
        inputs.push_back(data->input);
    for (const Node& child : data->children)
        child.collectInputs(inputs);
}

} // namespace mp
