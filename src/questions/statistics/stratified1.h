#pragma once

#include "questions/question_clip.h"

namespace mp {

// A stratified sample of 100 from a school.
class stratified1 : public QuestionClip
{
public:
    int strat1; // the students in the whole school
    int strat2; // the year 10 students in the sample
    int strat3; // the students in year 7

    // Year 7's share of the sample, and year 10's size in the school, held exactly, so that a half is a half.
    Exact yearSevenInSample() const { return Exact(strat3 * 100, strat1); }
    Exact yearTenInSchool() const { return Exact(strat2 * strat1, 100); }

private:
    void setupquestion() override;
};

} // namespace mp
