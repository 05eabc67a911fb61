#pragma once

#include "screen/context.h"
#include "screen/progress_charts.h"

namespace mp {

class QuestionRun;

// The screen `dailychallenge`: a student's progress, and the way to the daily challenge.
class Dashboard : public ui::Item
{
public:
    Dashboard(Context& context, QuestionRun& run);

    // Fades in with fresh figures.
    void open();
    // Comes back at once with the figures that it had.
    void restore();
    void clear();

private:
    void setuppiecharts();
    void dailychallengeyesbuttonpress();
    void revisionscheduleplcreportbuttonpress();

    Context& context;
    QuestionRun& run;
    ui::Label* explanation;
    ProgressCharts* charts;
};

} // namespace mp
