/*
 * Lays ratios out as rows of cells in which terms alternate with separators. Labels, arrows and a
 * second ratio go through the same interleaving, so they fall into the same table columns as the
 * terms. That holds only if each list passed in has one entry per term.
 */
#include "sheet/ratio_row.h"

#include "sheet/arrange.h"
#include "sheet/step_arrow.h"
#include "sheet/text.h"

namespace mp {
namespace {

constexpr TableStyle ratioTable{.ruled = false, .padding = {5, 2}};

// The terms with a colon in the gap between each two, and the same gaps left plain in a row above or below.
std::vector<Node> joined(const std::vector<Node>& terms, const Node& between)
{
    // Three terms give five cells, with the separators at the odd indices; a single term gets
    // none, and an empty list stays empty.
    std::vector<Node> cells;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (i > 0)
            cells.push_back(between);
        cells.push_back(terms[i]);
    }
    return cells;
}

std::vector<Node> labelRow(const std::vector<Node>& labels)
{
    std::vector<Node> small;
    // An empty label is passed on untouched, which keeps its column in place without styling a
    // node that holds nothing.
    for (const Node& label : labels)
        small.push_back(label ? label.sized(14).inked(Ink::Muted) : label);
    return joined(small, {});
}

} // namespace

Node ratioRow(std::vector<Node> terms, std::vector<Node> labels)
{
    if (labels.empty())
        return row(joined(terms, maths(":")), 10);
    return table({labelRow(labels), joined(terms, maths(":"))}, ratioTable);
}

std::vector<Node> ratioTerms(const std::vector<int>& terms)
{
    std::vector<Node> nodes;
    for (const int term : terms)
        nodes.push_back(maths("{}", term));
    return nodes;
}

Node ratioText(const std::vector<int>& terms)
{
    std::string written;
    for (const int term : terms)
        written += (written.empty() ? "" : " : ") + std::to_string(term);
    return maths("{}", written);
}

Node scaledRatio(std::vector<Node> from, std::vector<Node> arrows, std::vector<Node> to, std::vector<Node> labels)
{
    // The vector is the function's own copy, so the arrows can be replaced in place. Empty entries
    // stay empty but still take up a cell, which keeps later arrows under their terms.
    for (Node& arrow : arrows)
        if (arrow)
            arrow = stepArrow(arrow);
    std::vector<std::vector<Node>> rows;
    if (!labels.empty())
        rows.push_back(labelRow(labels));
    rows.push_back(joined(from, maths(":")));
    rows.push_back(joined(arrows, {}));
    rows.push_back(joined(to, maths(":")));
    return table(rows, ratioTable);
}

} // namespace mp
