#pragma once

namespace mp {

enum class Rating { Red, Amber, Green };

// The rating of the dashboard, the consultation and the calendars: green above three quarters, amber from a half.
inline Rating progressRating(double score, double marks)
{
    return 4 * score > 3 * marks ? Rating::Green : 2 * score >= marks ? Rating::Amber : Rating::Red;
}

// The rating of an exam question's mark: green from three quarters, amber from a half.
inline Rating examRating(double mark, double maximum)
{
    return 4 * mark >= 3 * maximum ? Rating::Green : 2 * mark >= maximum ? Rating::Amber : Rating::Red;
}

} // namespace mp
