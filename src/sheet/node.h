#pragma once

#include "sheet/block.h"

#include <cstdint>

namespace mp {

// What a node inherits from the place where it stands.
struct Setting {
    const Metrics& metrics;
    double width; // text wraps at this width
    Font font = {};
    Ink ink = Ink::Text;
    bool compact = false; // the sheet is short of room

    Setting within(double newWidth) const;
    Setting sized(int size) const;
    Setting inked(Ink newInk) const;
    Setting emboldened() const;

    // The height above the baseline of a minus sign or a fraction bar.
    double axis() const { return 0.32 * font.size; }
};

// How many sheets this thread has begun to lay out: what a node keeps of a layout holds only while the same sheet is
// fitted, since what it shows may change before the next.
std::uint64_t& sheetsBegun();

// A text on show, with its notation flattened: 4^2, (2)/(3).
struct NamedText {
    std::string name;
    std::string text;
};

// Anything that a question or page shows. Nodes are immutable and cheap to copy, and they nest freely.
class Node
{
public:
    using Layout = std::function<Block(const Setting&)>;

    Node() = default;
    // A number or a string stands for maths() of it, so frac(2, "x + 1") reads as it looks.
    Node(int number);
    Node(double number);
    Node(const char* source);
    Node(const std::string& source);

    // Something that stands in a line of text, and how it reads when flattened.
    static Node inLine(std::string flat, std::vector<Node> children, Layout layout);
    // An arrangement of other nodes, given in reading order.
    static Node group(std::vector<Node> children, Layout layout);

    Node named(std::string name) const;
    Node holding(std::shared_ptr<Input> input) const;
    Node inked(Ink ink) const;
    Node sized(int size) const;
    Node bold() const;
    // The same content, laid out by a function that wraps this node's own layout.
    Node restyled(Layout layout) const;

    explicit operator bool() const { return data != nullptr; }
    const std::string& name() const;
    std::string flat() const;
    // False for a figure or an arrangement, whose flat text is only that of its pieces.
    bool isText() const;
    Block layout(const Setting& setting) const;

    // Each line of text, followed by the named pieces inside it and what has been typed in its boxes.
    void collectTexts(std::vector<NamedText>& texts, bool namedOnly = false) const;
    // Each input once, in reading order.
    void collectInputs(std::vector<std::shared_ptr<Input>>& inputs) const;

private:
    struct Data;
    Node changed(const std::function<void(Data&)>& change) const;

    std::shared_ptr<const Data> data;
};

} // namespace mp
