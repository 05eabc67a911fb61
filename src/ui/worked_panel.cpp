/*
 * Fills an overlay with one worked solution, fades it in as a dialog, and on closing fades it out
 * before parking it below the canvas. Opening and parking are opposites: each sets position,
 * alpha, mouse handling and sheet.
 */
#include "ui/worked_panel.h"

#include "sheet/frame.h"
#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/sheet_view.h"
#include "worked/worked_solution_steps.h"

namespace mp::ui {
namespace {

// The canvas is 800 high, so a top edge at 2500 is well out of sight.
constexpr double openY = 60;
constexpr double closedY = 2500;
constexpr double headerHeight = 86;

} // namespace

WorkedPanel::WorkedPanel(Item* parent)
    : Panel(parent, "workingout", {theme::margin, closedY, theme::contentWidth, headerHeight + pageHeight + 16})
{
    shadowed = true;
    new Label(this, {}, {theme::inset, 20, 300, 22}, "Worked solution", theme::caption);
    // Ends at 24 + 515 = 539, short of the button's left edge at 768 - 24 - 192 = 552.
    heading = new Label(this, "heading", {theme::inset, 42, 515, 42}, {}, theme::heading, Qt::AlignLeft | Qt::AlignTop);
    close = new Button(this, "closebacktoquestion", {width() - theme::inset - 192, 24, 192, theme::controlHeight},
                       "Back to the question", Button::Primary, [this] { closeworkingout(); });
    close->pressedByEscape();
    steps = new SheetView(this, "steps", {theme::inset, headerHeight, sheetWidth, pageHeight});
    moveworkingout();
}

void WorkedPanel::workingoutbuttonpress(int n, const QuestionClip& question)
{
    raise();
    setMouseTarget(true);
    setY(openY);
    animate({.alpha = 1, .easing = QEasingCurve::OutQuad});

    // Without a solution, an empty page stands in, and the panel still opens.
    const Page shown = WorkedSolutionSteps::runanswersetup(n, question).value_or(Page({}));
    heading->setText(qs(shown.heading));
    // The lambda holds its own copy of the page, so later layouts don't need this call's locals.
    steps->setSheet([shown](const Metrics& metrics) { return shown.layout(metrics); });
    canvas().openDialog(this, close);
}

void WorkedPanel::closeworkingout()
{
    setMouseTarget(false);
    canvas().closeDialog(this);
    // Parking waits for the fade's end, since it moves the panel and empties the sheet at once.
    animate({.alpha = 0, .easing = QEasingCurve::OutQuad, .done = [this] { moveworkingout(); }});
}

void WorkedPanel::moveworkingout()
{
    place(x(), closedY);
    setAlpha(0);
    setMouseTarget(false);
    steps->setSheet([](const Metrics&) { return Block{}; });
}

} // namespace mp::ui
