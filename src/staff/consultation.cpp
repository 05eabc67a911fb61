/*
 * Shows one student's charts and counts, and leads on to the revision schedule and the skills
 * report. The student list calls in once a student is chosen. The screen is emptied, the data is
 * fetched, and it enters only when the reply has filled it. The student is then kept for the
 * schedule, which comes back here when it is closed.
 */
#include "screen/report_pages.h"
#include "staff/screens.h"

namespace mp::staff {

using namespace ui;

Consultation::Consultation(Context& context, const Screens& screens)
    : Screen(context, "consultationscreen", underMenu, {}, [this] { gofromconsultationscreentostudentregister(); }),
      screens(screens), charts(new ProgressCharts(this, bodyTop + 4))
{
    // The title shows the student's name here, so it is given an object name to match.
    title->setObjectName("studentname");
    // The two buttons share the content width with a gap of 12 between them, which is taken off
    // before halving.
    const QRectF left(theme::margin, charts->y() + charts->height() + 16, (theme::contentWidth - 12) / 2, 48);
    new Button(this, "revisionschedulebutton", left, "Revision schedule", Button::Secondary,
               [this] { consultationrevisionschedulebuttonpress(); });
    new Button(this, "plcreportbutton", left.translated(left.width() + 12, 0), "Skills report", Button::Secondary,
               [this] { gotoplcreportforconsultation(); });
}

void Consultation::gotostudentdataconsultation()
{
    // This removes the previous student's data before the new request starts.
    clear();
    screens.studentregisterselect->leaveLeft();
    context.overlays.block();
    calls().consultation(fetching<ConsultationReply>(
        [this](ConsultationReply reply) { ongapdetailCompletestudentregisterconsultationdata(std::move(reply)); },
        [this] { screens.studentregisterselect->comeBack(); }));
}

void Consultation::ongapdetailCompletestudentregisterconsultationdata(ConsultationReply reply)
{
    title->setText(selection().chosenstudentname);
    subtitle->setText("Consultation. " + selectedClassInWords() +
                      (reply.tier.empty() ? "" : ", tier " + qs(reply.tier)));
    charts->setuppiecharts(reply.results, reply.tier, context.session.region);
    charts->lastaccessed->setText(lastAccessLine(reply.lastaccess, reply.results, reply.homework, reply.allhomework));
    charts->questioncount->setText(QString::number(reply.plcsumattempt));
    charts->videocount->setText(QString::number(reply.plcsumvid));
    charts->powerpointcount->setText(QString::number(reply.plcsumppt));

    // The results are moved out of the reply here, so the charts and the line on last access must
    // read them before this.
    student = {selection().chosenstudent, selection().chosenstudentname, reply.tier, std::move(reply.results)};
    context.session.revisionschedulearray = std::move(reply.revisionschedule);
    enter();
}

void Consultation::clear()
{
    student = {};
    title->setText({});
    subtitle->setText({});
    charts->clear();
}

void Consultation::gotoplcreportforconsultation()
{
    // The viewer chooses the page by this value and gives it the e-mail bar, so it must be set
    // before the call.
    selection().menuscreen = "consultationsummary";
    context.reports->transitiontoonscreen();
}

void Consultation::consultationrevisionschedulebuttonpress()
{
    leaveLeft();
    context.revision->openConsultationSchedule(student, [this] { comeBack(); });
}

void Consultation::gofromconsultationscreentostudentregister()
{
    leaveRight();
    screens.studentregisterselect->comeBack();
}

} // namespace mp::staff
