#pragma once

#include "catalogue/catalogue.h"
#include "session/session.h"

#include <array>
#include <optional>

namespace mp {

// The topics that have a pie, from left to right.
inline constexpr std::array<std::string_view, 6> pieTopics = {
    "Number", "Algebra", "Geometry and Measure", "Ratio and Proportion", "Probability", "Statistics"};

// Where the wedges of a pie end, as shares of a turn to five decimal places. The rest of the turn is green.
struct PieShares {
    double redEnd;
    double amberEnd;

    bool operator==(const PieShares&) const = default;
};

// Green and amber are the marks earned on questions of those ratings; every other mark of the tier is red.
// Nothing when the tier is offered no skill of the topic.
std::optional<PieShares> pieShares(std::string_view topic, const Results& results, std::string_view tier, int region);

// When the student last came, and their marks in the latest homework and in all of it.
QString lastAccessLine(const QString& lastaccess, const Results& results, const QuestionKeys& homeworkdata,
                       const QuestionKeys& homeworkdataall);

} // namespace mp
