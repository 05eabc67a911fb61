#pragma once

#include "sheet/node.h"

namespace mp {

enum class Align { Start, Centre, End };

// Side by side and centred on one another; what does not fit goes on a further row.
Node row(std::vector<Node> items, double gap = 24);
Node column(std::vector<Node> items, double gap = 6, Align align = Align::Start);
// The first, and on its right the second in the width that is left, their tops level.
Node sideBySide(Node first, Node second, double gap = 24);
// In the middle of the width on offer.
Node centred(Node content);
// In a space of at least that size, midway down it, so that unlike things line up.
Node atLeast(Point size, Node content, Align align = Align::Start);
// In the middle of the height of the tallest of the others, so that what follows each of them lines up.
Node levelWith(Node content, std::vector<Node> others);
// On a rounded patch of colour.
Node highlighted(Node content, Ink fill = Ink::Tint);

struct TableStyle {
    bool ruled = true;
    int headerRows = 0; // tinted and bold
    int headerColumns = 0;
    Align align = Align::Centre;
    double minColumnWidth = 0;
    Point padding = {10, 5};
};

// Each column is as wide as its widest cell. An empty node leaves its cell blank.
Node table(std::vector<std::vector<Node>> rows, TableStyle style = {});

// How far in something stands that is aligned in a wider space.
double alignedOffset(Align align, double size, double space);
// Moves the baseline so that the block is centred on a line of text.
Block centredOnLine(Block block, const Setting& setting);

} // namespace mp
