#pragma once

#include <QDate>

namespace mp::server {

inline constexpr int firstYear = 1;
inline constexpr int lastYear = 13;

// A cohort is named by the summer in which it completes year 11. Its school year turns on 1 September.
inline int cohortOf(int schoolYear, QDate today)
{
    return today.year() + (today.month() >= 9 ? 1 : 0) + 11 - schoolYear;
}

inline int schoolYearOf(int cohort, QDate today)
{
    return cohortOf(0, today) - cohort;
}

// The student forms send a cohort for years 5 to 13, and any other year as it was typed.
inline int cohortFromForm(int yearOrCohort, QDate today)
{
    return yearOrCohort < 1000 ? cohortOf(yearOrCohort, today) : yearOrCohort;
}

} // namespace mp::server
