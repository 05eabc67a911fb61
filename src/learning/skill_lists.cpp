/*
 * Leads the user from topics to key areas to skills, or through a search, and hands the chosen
 * skills to the question run. One list is current at a time, and goTo slides it out and the next
 * one in. The choice builds up in designtestarray, whose pointers refer to the built-in catalogue,
 * so re-sorting the session's catalogue does not upset it. Lists are refilled before they are
 * shown, so their ratings follow the latest results.
 */
#include "learning/skill_lists.h"

#include "learning/offered_skills.h"
#include "learning/question_run.h"
#include "screen/rating_look.h"
#include "ui/canvas.h"

#include <QFontMetricsF>

namespace mp {

using namespace ui;

namespace {

constexpr double stepsY = 116;
constexpr double listsY = 154;
constexpr theme::TextStyle currentStep{16, QFont::Bold, Ink::Accent};
constexpr QRectF beginArea(604, theme::footerTop, 180, theme::controlHeight);

// A score of 0 is rated like any other; Unrated is kept for skills with no score at all.
Row::State ratedState(std::optional<int> score, int marks)
{
    return score ? rowStateOf(listRating(*score, marks)) : Row::Unrated;
}

} // namespace

SkillLists::SkillLists(Context& context, QuestionRun& run)
    : Item(context.root, "skilllists"), context(context), run(run), steps(new Item(this, "steps"))
{
    stepLabels = {new Label(steps, "choosetext", {0, 0, 0, 30}, "1  Topic"),
                  new Label(steps, "chooseactivity", {0, 0, 0, 30}, "2  Key area"),
                  new Label(steps, "choosechapter", {0, 0, 0, 30}, "3  Skills")};
    for (Label*& chevron : chevrons)
        chevron = new Label(steps, {}, {0, 0, 12, 30}, "›", theme::note);

    // Shared by the key areas and the search, which both lead back to the topics.
    const auto backToTopics = [this] { goTo(topicselection, Back); };
    current = topicselection = new ChoiceList(context, "topicselection", listsY, "Topics");
    topicselection->subtitle->setText("Choose a topic, or search for a skill.");
    subtopicselection = new ChoiceList(context, "subtopicselection", listsY, {}, backToTopics);
    subtopicselection->subtitle->setText("Choose a key area.");
    // Going back rebuilds the key areas instead of just sliding them in, so their totals take in
    // results gained since.
    plcselection = new ChoiceList(context, "plcselection", listsY, {}, [this] { transitiontochoosetopic(Back); });
    plcselection->subtitle->setText("Choose one or more skills, then press Begin.");

    searchplclist = new ChoiceList(context, "searchplclist", listsY, "Search for a skill", backToTopics, 118);
    searchplclist->subtitle->setText("Choose a skill to start at once, with any that you have already chosen.");
    searchplclist->whenEmpty = "No skill matches this search.";
    studentname = new TextBox(searchplclist, "studentname", {theme::margin, 64, theme::contentWidth, 42});
    studentname->setPrompt("Type part of a skill, a key area or a topic");
    studentname->onEdit = [this] { searchplclistrefine(); };
    // Down goes into what the search has found, and Enter opens the first of it.
    studentname->onDown = [this] { searchplclist->list()->focusRow(0); };
    // Enter presses the first row as a click would, and does nothing when the search has found
    // none.
    studentname->onEnter = [this] {
        if (ui::List* found = searchplclist->list(); found->count() > 0)
            if (auto* first = dynamic_cast<Pressable*>(found->showRow(0)))
                first->press();
    };

    begintest = new Button(this, "begintest", beginArea, {}, Button::Primary, [this] { transitiontochoosenplc(); });
    // All the lists, the Begin button and the steps start out of view, until open brings in the
    // topics.
    resetpositions();
}

void SkillLists::open()
{
    loadallplc();
    designtestarray.clear();
    // A skill opened from the search leaves the run in weak mode; a fresh start has to undo that.
    run.cyclethrough = Asking::Every;
    raise();
    current = topicselection;
    topicselection->raise();
    topicselection->rise();
    showSteps();
}

// Changes positions only: the current list, the choice and the chosen topic are kept, so returnTo
// can still find its way back.
void SkillLists::resetpositions()
{
    for (ChoiceList* list : {topicselection, subtopicselection, plcselection, searchplclist})
        list->putAway();
    begintest->park();
    steps->park();
    steps->setAlpha(0);
}

void SkillLists::clear()
{
    chosentopic = chosensubtopic = {};
    designtestarray.clear();
    studentname->setText({});
    for (ChoiceList* list : {subtopicselection, plcselection, searchplclist})
        list->clear();
}

void SkillLists::slideAway()
{
    steps->animate({.alpha = 0});
    // The current list is not changed, because returnTo brings the same one back if it is given no
    // skill.
    current->leaveLeft();
}

// With a skill, the user comes back to the list of its key area, even if the run began in the
// search. With null, the list that slid away returns.
void SkillLists::returnTo(const PlcEntry* skill)
{
    if (skill) {
        chosentopic = skill->topic;
        chosensubtopic = skill->keyarea;
        current = plcselection;
    }
    // Refreshes the skill rows before they come into view. The returned order is that of the rows,
    // so a position in it serves as a row number below.
    const Skills listed = recalculateratings();
    current->comeBack();
    showSteps();
    // The keyboard comes back to the skill just practised.
    if (const auto at = std::ranges::find(listed, skill); skill && current == plcselection && at != listed.end())
        if (auto* row = dynamic_cast<Pressable*>(plcselection->list()->showRow(static_cast<int>(at - listed.begin()))))
            row->takeFocus();
}

// Forward sends the old list out to the left, Back to the right. The current list is replaced
// after both moves, since the first still needs the old one.
void SkillLists::goTo(ChoiceList* list, Direction direction)
{
    canvas().dropFocus();
    if (direction == Forward) {
        current->leaveLeft();
        list->enter();
    } else {
        current->leaveRight();
        list->comeBack();
    }
    current = list;
    showSteps();
}

void SkillLists::showSteps()
{
    // The key areas and the search both count as the second step, whose label then changes its
    // words to match.
    const std::size_t step = current == topicselection ? 0 : current == plcselection ? 2 : 1;
    for (std::size_t n = 0; n < stepLabels.size(); ++n)
        stepLabels[n]->setStyle(n == step ? currentStep : theme::note);
    stepLabels[1]->setText(current == searchplclist ? "2  Search" : "2  Key area");
    // Each step as wide as its words in bold, so that the marks between them keep their gap and their place.
    const QFontMetricsF widest(theme::font(currentStep));
    // If the first label's words are 80 wide in bold, the label takes 82, its mark stands at 20 +
    // 82 + 10 = 112 and the next label at 112 + 12 + 10 = 134.
    double x = 20;
    for (std::size_t n = 0; n < stepLabels.size(); ++n) {
        stepLabels[n]->place(x, 0);
        stepLabels[n]->resize({widest.horizontalAdvance(stepLabels[n]->text()) + 2, 30});
        x += stepLabels[n]->width() + 10;
        if (n < chevrons.size()) {
            chevrons[n]->place(x, 0);
            x += chevrons[n]->width() + 10;
        }
    }
    steps->place(0, stepsY);
    steps->animate({.alpha = 1});
}

void SkillLists::loadallplc()
{
    sortCatalogue(context.allplc, {SortField::Topic, SortField::Keyarea, gradeField(context.session.region)});
    const auto topics = listedTopics();
    // One row more than there are topics: row 0 opens the search, so row 1 shows topics[0]. The
    // handlers run after this method has returned, which is why they hold copies.
    topicselection->setRows(topics.size() + 1, [=, this](Item* parent, int index, const QRectF& area) {
        if (index == 0)
            return new Row(parent, area, "Search For A Specific Question", Row::Highlighted, [this] { openSearch(); });
        return new Row(parent, area, qs(topics[index - 1]), Row::Plain, [this, topic = topics[index - 1]] {
            chosentopic = topic;
            transitiontochoosetopic(Forward);
        });
    });
}

void SkillLists::transitiontochoosetopic(Direction direction)
{
    // Worked out anew in either direction, as a run may have added scores in the meantime.
    const auto areas = offeredKeyAreas(context.session, chosentopic);
    subtopicselection->title->setText(qs(chosentopic));
    subtopicselection->setRows(areas.size(), [=, this](Item* parent, int index, const QRectF& area) {
        const auto& [name, score, marks] = areas[index];
        auto* row = new Row(parent, area, qs(name), ratedState(score, marks), [this, keyarea = name] {
            chosensubtopic = keyarea;
            transitiontochoosesubtopic();
        });
        // Keeps the name clear of the score, which begins 200 from the right edge and ends 50 from
        // it. An area with nothing attempted shows no score.
        row->rightMargin = 210;
        if (score)
            new Label(row, "score", {row->width() - 200, 0, 150, row->height()},
                      QString("All PLCs: %1/%2").arg(*score).arg(marks), theme::note,
                      Qt::AlignRight | Qt::AlignVCenter);
        return row;
    });
    goTo(subtopicselection, direction);
}

void SkillLists::transitiontochoosesubtopic()
{
    // The rows must be filled for the new key area before the list slides in.
    recalculateratings();
    goTo(plcselection, Forward);
}

// Re-sorts the session's shared catalogue by grade and then statement; offeredSkills keeps that
// order. Callers may rely on the result matching the rows one for one.
Skills SkillLists::recalculateratings()
{
    sortCatalogue(context.allplc, {SortField::Grade, SortField::Plc});
    const Skills skills = offeredSkills(context.session, context.allplc, chosentopic, chosensubtopic);
    plcselection->title->setText(qs(chosensubtopic));
    plcselection->setRows(skills.size(), [=, this](Item* parent, int index, const QRectF& area) {
        const PlcEntry* skill = skills[index];
        auto* row = new Row(parent, area, qs(skill->plc), stateOf(skill));
        // Armed after construction, because the handler needs the pointer to the row in order to
        // repaint it.
        row->arm([=, this] {
            selectatopicbookaddc(skill);
            row->setState(stateOf(skill));
        });
        return row;
    });
    return skills;
}

// Being chosen hides the rating; when the skill is taken out again, its rating comes back.
Row::State SkillLists::stateOf(const PlcEntry* skill) const
{
    if (std::ranges::find(designtestarray, skill) != designtestarray.end())
        return Row::Chosen;
    return ratedState(scoreOf(context.session.taskdata, *skill), skill->marks);
}

void SkillLists::selectatopicbookaddc(const PlcEntry* skill)
{
    // Works as a switch: if nothing was erased, the skill was not chosen and is added. The order
    // of choosing is the order of asking, so with A and B chosen, pressing A twice gives B, A.
    if (std::erase(designtestarray, skill) == 0)
        designtestarray.push_back(skill);
    const std::size_t count = designtestarray.size();
    // With nothing chosen the button goes away, so it cannot begin an empty run.
    if (count == 0)
        return begintest->park();
    begintest->setText(count == 1 ? "Begin" : QString("Begin %1 skills").arg(count));
    // A button lower than the canvas's edge is first brought up to that edge, so that its rise
    // shows at once; one already in view stays where it is.
    begintest->setPos(beginArea.x(), std::min(begintest->y(), theme::canvasSize));
    begintest->animate({.y = beginArea.y(), .easing = QEasingCurve::OutQuad});
}

// The rows are filled before the list slides in, and the box takes the keyboard last because goTo
// drops the focus.
void SkillLists::openSearch()
{
    studentname->setText({});
    searchplclistrefine();
    goTo(searchplclist, Forward);
    studentname->takeFocus();
}

void SkillLists::searchplclistrefine()
{
    // The rows are rebuilt from scratch at each edit, and the row handlers carry their own skill,
    // so they do not depend on a later search.
    const Skills found = searchSkills(context.session, studentname->text());
    searchplclist->setRows(found.size(), [=, this](Item* parent, int index, const QRectF& area) {
        const PlcEntry* skill = found[index];
        return new Row(parent, area, qs(skill->plc), Row::Plain, [=, this] { selectatopicfromsearch(skill); });
    });
}

void SkillLists::selectatopicfromsearch(const PlcEntry* skill)
{
    // The skill may already be in the choice; buildtransitionquestionarray drops the repeat. In
    // weak mode a skill on its own is asked whatever its score, while among several those at the
    // lowest threshold are asked.
    designtestarray.push_back(skill);
    run.cyclethrough = Asking::WeakOnly;
    transitiontochoosenplc();
}

void SkillLists::transitiontochoosenplc()
{
    // The choice is moved out and left empty, so the next selection does not start with the skills
    // of this run.
    run.transitiontochoosenchallenge(std::exchange(designtestarray, {}), RunOrigin::SkillLists);
}

} // namespace mp
