/*
 * Steers gap analysis by building two choice bars and seven screens and moving between them
 * through callbacks, so that a screen need not know what comes before or after it. Staff go from
 * year groups and group lists to an exam board, a paper, a student and then the mark sheet; a
 * student goes from the board bar to the papers and straight to the sheet. The shared state lies
 * in `context.session.selection`, where `menuscreen` tells the paper road from the bulk road and
 * `chosengapanalysis` names the paper. `enter` has to run before a road's first screen is called
 * for, because later steps read `menuscreen`.
 */
#include "gap/gap.h"

#include "gap/bulk_list.h"
#include "gap/choice_bar.h"
#include "gap/exam_board_list.h"
#include "gap/feed_forward.h"
#include "gap/mark_sheet.h"
#include "gap/paper_list.h"
#include "gap/template_list.h"
#include "gap/upload_panel.h"
#include "screen/learning_flow.h"
#include "screen/navigation.h"
#include "screen/staff_flow.h"
#include "wire/exam_boards.h"

namespace mp::gap {
namespace {

// The values of `menuscreen`.
const QString paperRoad = "Gap analysis";
const QString bulkRoad = "Gap analysis bulk";

// The roads between the screens of gap analysis.
class GapAnalysis : public GapFlow
{
public:
    explicit GapAnalysis(Context& context);

    void gapanalysisbuttonpress() override;
    void showexamboards() override;
    void resetpositions() override;
    void signedOut() override;
    void runStarting(RunOrigin origin) override;
    void runEnded(RunOrigin origin) override;

private:
    ChoiceBar* makeBoardButtons();
    ChoiceBar* makeStepBar();
    // Staff work from the step bar and students from the board bar, so code that shows or hides
    // "the" bar asks here first.
    ChoiceBar* barOfRole() const { return context.session.staffmember ? gapanalysissteps : examboardchoice; }
    void enter(const QString& road);
    bool isBulk() const { return context.session.selection.menuscreen == bulkRoad; }

    void selectaexamboards(int code);
    void gofromexamboardstogrouplist();
    void backToExamBoards(GapScreen* from);
    void gotogapanalysistemplate();
    void loadindividualgapanalysisinputsheet(const QString& gapid);
    void openSheet(const SheetOwner& owner);
    void backtomainmenu2();
    void opentherapywindowgapanalysis(const QString& objective, const PlcEntry& skill);
    void backtomenucompletefeedforwardbuttonpress();

    Context& context;
    // Members are initialised in the order they are declared. Both bars are made once `context` is
    // set but before the screens exist, so their handlers may use the screens when pressed, not
    // while the bars are being built.
    ChoiceBar* examboardchoice = makeBoardButtons();
    ChoiceBar* gapanalysissteps = makeStepBar();
    ExamBoardList* examboardselect;
    PaperList* gapsheetselection;
    MarkSheet* gapsheetcomplete;
    FeedForward* completefeedforward;
    TemplateList* gapeditlist = new TemplateList(context);
    // The callback captures `this` and reads `gapuploadlist` when it is called; the pointer has no
    // value yet while the constructor's arguments are evaluated.
    BulkList* gapuploadlist = new BulkList(context, [this] { backToExamBoards(gapuploadlist); });
    UploadPanel* uploadgapanalysis = new UploadPanel(context);
    // Copies the pointers, so it has to stay declared after every screen it lists. A screen left
    // out of it would be missed by `resetpositions` and `signedOut`.
    std::vector<GapScreen*> screens{examboardselect, gapsheetselection, gapsheetcomplete, completefeedforward,
                                    gapeditlist,     gapuploadlist,     uploadgapanalysis};
};

GapAnalysis::GapAnalysis(Context& context)
    : context(context),
      examboardselect(new ExamBoardList(context, std::bind_front(&GapAnalysis::selectaexamboards, this),
                                        [this] { gofromexamboardstogrouplist(); })),
      gapsheetselection(new PaperList(
          context, [this] { backToExamBoards(gapsheetselection); }, [this] { gotogapanalysistemplate(); })),
      gapsheetcomplete(new MarkSheet(
          context, [this] { backtomainmenu2(); }, std::bind_front(&GapAnalysis::opentherapywindowgapanalysis, this))),
      completefeedforward(new FeedForward(context, [this] { backtomenucompletefeedforwardbuttonpress(); }))
{
}

ChoiceBar* GapAnalysis::makeBoardButtons()
{
    std::vector<ChoiceBar::Choice> boards;
    // Board codes count from 1 and the array from 0: code 1 reads `examBoards[0]`, and the last
    // code, `examBoardCount`, is captioned "Other" whatever its entry says.
    for (int code = 1; code <= examBoardCount; ++code) {
        const QString name = examBoards[code - 1].toLower();
        boards.push_back({name, code == examBoardCount ? "Other" : examBoards[code - 1], [this, name, code] {
                              examboardchoice->choose(name);
                              // The code is stored before the fetch, which takes the board from
                              // this field. This is the student's way in and skips
                              // `ExamBoardList`.
                              gapsheetselection->gapexamboardchoice = code;
                              gapsheetselection->retrieveallgapsheets();
                          }});
    }
    return new ChoiceBar(context.root, "examboardchoice",
                         "Choose your exam board to see its papers.\nEnter your marks for a paper to find out which "
                         "skills to work on.",
                         boards);
}

ChoiceBar* GapAnalysis::makeStepBar()
{
    // Makes one button of the bar. The handler copies its name, road and start, since it outlives
    // this call. `enter` runs first, so the road is set and the screens are reset before the
    // button is marked and the first screen starts.
    const auto step = [this](const QString& name, const QString& caption, const QString& road, ui::Action start) {
        return ChoiceBar::Choice{name, caption, [=, this] {
                                     enter(road);
                                     gapanalysissteps->choose(name);
                                     start();
                                 }};
    };
    // Serves both "Retrieve results" and "Bulk upload". The two differ just in the road, which
    // `isBulk` reads once an exam board is picked.
    const auto prepareyeargroupscreen = [this] { context.staff->showYearGroups(); };
    const auto showUploadPanel = [this] { uploadgapanalysis->rise(); };
    const auto showTemplates = [this] {
        gapeditlist->rise();
        gapeditlist->loadeditablegapanalysissheets();
    };
    return new ChoiceBar(context.root, "gapanalysissteps",
                         "Choose “Retrieve results” to enter a class's marks for a paper, set it as homework or open "
                         "its reports. Choose “Edit template” to change one of your school's papers.",
                         {step("retrieveresults", "Retrieve results", paperRoad, prepareyeargroupscreen),
                          step("uploadtemplate", "Upload template", paperRoad, showUploadPanel),
                          step("edittemplate", "Edit template", paperRoad, showTemplates),
                          step("bulkuploadtotemplate", "Bulk upload", bulkRoad, prepareyeargroupscreen)});
}

// The mark sheet and the feed-forward screen are emptied as well as put away, so unsaved marks are
// lost here. The other screens are not cleared, and the paper list keeps its board and filter.
void GapAnalysis::resetpositions()
{
    examboardchoice->resetpositions();
    gapanalysissteps->resetpositions();
    for (GapScreen* screen : screens)
        screen->putAway();
    gapsheetcomplete->clear();
    completefeedforward->clear();
}

// Unlike `resetpositions`, this empties all the screens, so that nothing of one user's papers,
// marks or filter is left for the next.
void GapAnalysis::signedOut()
{
    for (GapScreen* screen : screens)
        screen->clear();
}

// `menuscreen` is written last, so the road given here stands whatever the reset does to the
// selection.
void GapAnalysis::enter(const QString& road)
{
    context.navigation->resetpositions();
    context.navigation->lightMenuButton(MenuButton::gapanalysis);
    context.session.selection.menuscreen = road;
}

void GapAnalysis::gapanalysisbuttonpress()
{
    enter(paperRoad);
    context.learning->removedailychallenge();
    barOfRole()->fadeIn();
}

void GapAnalysis::showexamboards()
{
    context.staff->leaveGroupLists();
    examboardselect->showexamboards(isBulk());
}

// The board code is kept on both roads. On the bulk road the paper list is not shown, but its
// school filter still applies and is passed along.
void GapAnalysis::selectaexamboards(int code)
{
    examboardselect->leaveLeft();
    gapsheetselection->gapexamboardchoice = code;
    if (isBulk())
        gapuploadlist->transitiontobulkuploadtemplate(code, gapsheetselection->filterschool);
    else
        gapsheetselection->retrieveallgapsheets();
}

void GapAnalysis::gofromexamboardstogrouplist()
{
    examboardselect->leaveRight();
    context.staff->returnToGroupLists();
}

// Shared by the paper list and the bulk list, each passing itself as the screen that has to leave.
void GapAnalysis::backToExamBoards(GapScreen* from)
{
    from->leaveRight();
    examboardselect->comeBack();
}

// A student's own sheet has an owner with a paper but no id or name, and `MarkSheet` words its
// subtitle by that empty name. Staff must pick the student first.
void GapAnalysis::gotogapanalysistemplate()
{
    const QString gapid = context.session.selection.chosengapanalysis;
    if (context.session.staffmember)
        loadindividualgapanalysisinputsheet(gapid);
    else
        openSheet({.gapid = gapid});
}

// The paper's id is captured by value, so the student picked later is paired with the paper chosen
// now, even if the selection has changed meanwhile. The paper list leaves when the register
// reports itself shown, and returns if the teacher goes back.
void GapAnalysis::loadindividualgapanalysisinputsheet(const QString& gapid)
{
    const auto gotostudentdataentrysheet = [this, gapid](const QString& id, const QString& name) {
        openSheet({gapid, id, name});
    };
    context.staff->showStudentRegister({.shown = [this] { gapsheetselection->leaveLeft(); },
                                        .chosen = gotostudentdataentrysheet,
                                        .back = [this] { gapsheetselection->comeBack(); }});
}

// The callback runs once the sheet has been received and read. Until then, and after a failed
// fetch, the menu, the bar and the screen underneath stay as they are.
void GapAnalysis::openSheet(const SheetOwner& owner)
{
    gapsheetcomplete->loadgapanalysisinputsheet(owner, [this] {
        context.navigation->hideMenu();
        barOfRole()->fadeOut();
        // The sheet replaces whichever screen led to it: the register for staff, the paper list
        // for a student. `backtomainmenu2` makes the same choice in reverse, so the two must
        // change together.
        if (context.session.staffmember)
            context.staff->leaveStudentRegister();
        else
            gapsheetselection->leaveLeft();
    });
}

// Undoes what `openSheet` hid. `MarkSheet` has cleared itself before calling this, so it holds no
// skill pointers when `loadallplc` is called.
void GapAnalysis::backtomainmenu2()
{
    context.learning->loadallplc();
    context.navigation->showMenu();
    context.navigation->lightMenuButton(MenuButton::gapanalysis);
    barOfRole()->fadeIn();
    if (context.session.staffmember)
        context.staff->returnToStudentRegister();
    else
        gapsheetselection->comeBack();
}

// The sheet leaves without being cleared, so marks typed but not yet saved are still there when
// the feed-forward screen goes back to it.
void GapAnalysis::opentherapywindowgapanalysis(const QString& objective, const PlcEntry& skill)
{
    gapsheetcomplete->leaveLeft();
    completefeedforward->opentherapywindowgapanalysis(objective, skill);
}

void GapAnalysis::backtomenucompletefeedforwardbuttonpress()
{
    completefeedforward->leaveRight();
    gapsheetcomplete->comeBack();
}

// A run can start from the paper list or from feed-forward, so both are sent away without looking
// at the origin.
void GapAnalysis::runStarting(RunOrigin)
{
    examboardchoice->fadeOut();
    gapsheetselection->leaveLeft();
    completefeedforward->leaveLeft();
}

// Brings back the screen the run came from. Both paper origins belong to students, hence the board
// bar and not `barOfRole`.
void GapAnalysis::runEnded(RunOrigin origin)
{
    if (origin == RunOrigin::FeedForward) {
        completefeedforward->comeBack();
    } else if (origin == RunOrigin::GapPaper || origin == RunOrigin::GapCalendar) {
        examboardchoice->fadeIn();
        gapsheetselection->comeBack();
    } else {
        // Runs begun elsewhere leave early, so that `menuscreen` is not overwritten for a screen
        // outside gap analysis.
        return;
    }
    context.session.selection.menuscreen = paperRoad;
}

} // namespace
} // namespace mp::gap

std::unique_ptr<mp::GapFlow> mp::makeGapFlow(Context& context)
{
    // The object keeps a reference to the context, and its screens' callbacks hold its address, so
    // it must stay in place while they can be called.
    return std::make_unique<gap::GapAnalysis>(context);
}
