#pragma once

#include "screen/progress_charts.h"
#include "screen/revision_flow.h"
#include "staff/screen.h"

namespace mp::staff {

// A teacher's look at one student: their charts, their summary page and their revision schedule.
class Consultation : public Screen
{
public:
    Consultation(Context& context, const Screens& screens);

    // Fetches the student who has just been chosen in the register.
    void gotostudentdataconsultation();
    void clear() override;

private:
    void ongapdetailCompletestudentregisterconsultationdata(ConsultationReply reply);
    void gotoplcreportforconsultation();
    void consultationrevisionschedulebuttonpress();
    void gofromconsultationscreentostudentregister();

    const Screens& screens;
    ProgressCharts* charts;
    ConsultedStudent student;
};

} // namespace mp::staff
