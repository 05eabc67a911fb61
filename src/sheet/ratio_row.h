#pragma once

#include "sheet/node.h"

#include <string>

namespace mp {

// The terms of a ratio side by side, joined by ":". A term may be an answer box; with labels, each stands over its
// term, so that the student knows which quantity goes where.
Node ratioRow(std::vector<Node> terms, std::vector<Node> labels = {});

// Whole numbers as the terms of a row: each a line of working.
std::vector<Node> ratioTerms(const std::vector<int>& terms);
// A ratio of whole numbers as a line of working: "3 : 12 : 6".
Node ratioText(const std::vector<int>& terms);

// One ratio over another, with an arrow under each term saying what turns it into the term below: the scaling step
// of a page. An empty arrow leaves its term's gap plain.
Node scaledRatio(std::vector<Node> from, std::vector<Node> arrows, std::vector<Node> to, std::vector<Node> labels = {});

} // namespace mp
