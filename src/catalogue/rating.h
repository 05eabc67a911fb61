#pragma once

namespace mp
{

enum class Rating { Red, Amber, Green };

// The rating of the dashboard, the consultation and the calendars: green above three quarters, amber from a half.
inline Rating progressRating(int score, int marks)
{
    return 4 * score > 3 * marks ? Rating::Green : 2 * score >= marks ? Rating::Amber : Rating::Red;
}

// The rating of an exam question's mark: green from three quarters, amber from a half.
inline Rating examRating(int mark, int maximum)
{
    return 4LL * mark >= 3LL * maximum ? Rating::Green : 2LL * mark >= maximum ? Rating::Amber : Rating::Red;
}

} // namespace mp
