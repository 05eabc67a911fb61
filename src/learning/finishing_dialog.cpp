/*
 * Asks at the end of a run whether to go over the weak questions or finish, and holds back the
 * rest of the screen until one is chosen. What open sets up, close takes down: the background, the
 * block, the modal state and the open dialog. Both buttons close the dialog before running their
 * action, so the action finds the screen free.
 */
#include "learning/finishing_dialog.h"

#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/overlays.h"
#include "ui/paint.h"

namespace mp {

using namespace ui;

FinishingDialog::FinishingDialog(Context& context, Action goThroughAgain, Action finish)
    : Panel(context.root, "greatjob", {150, parkedY, 500, 310}), overlays(context.overlays)
{
    shadowed = true;
    new Picture(this, {}, {218, 32, 64, 64}, [](QPainter& painter, const QRectF& area) {
        drawRounded(painter, area, area.width() / 2, theme::colour(Ink::Tint));
        drawTick(painter, area.center(), Ink::Accent, 30);
    });
    new Label(this, {}, {24, 108, 452, 40}, "That was the last question", theme::title, Qt::AlignCenter);
    new Label(this, {}, {48, 152, 404, 52},
              "You can go over the ones that you found hardest, with new numbers, or finish here.", theme::note,
              Qt::AlignCenter);
    const auto closing = [this](const Action& then) {
        // The handler runs long after the constructor has returned, so it must hold its own copy
        // of the action, not the reference.
        return [=, this] {
            close();
            then();
        };
    };
    new Button(this, "closebutton", {32, 234, 262, 44}, "Go over the weak questions", Button::Secondary,
               closing(goThroughAgain));
    auto* finishing = new Button(this, "submitbutton", {306, 234, 162, 44}, "Finish", Button::Primary, closing(finish));
    // Escape leaves the run, as the question's own back button would.
    finishing->pressedByEscape();
    submitbutton = finishing;
}

void FinishingDialog::open()
{
    // Raised before the dialog raises itself below, or the background would cover it.
    overlays.fadedbackground->raise();
    overlays.fadedbackground->setAlpha(0);
    overlays.fadedbackground->animate({.alpha = 1, .easing = elastic(QEasingCurve::OutElastic)});
    overlays.block();
    raise();
    setEnabled(true);
    canvas().setModal(this, true);
    // Fixes the start of the slide, wherever an unfinished close had left the dialog.
    setY(1500);
    animate({.y = 175, .easing = elastic(QEasingCurve::OutElastic)});
    canvas().openDialog(this, submitbutton);
}

void FinishingDialog::close()
{
    canvas().setModal(this, false);
    canvas().closeDialog(this);
    // Takes effect at once, so that the buttons cannot be pressed again during the second in which
    // the dialog slides away.
    setEnabled(false);
    overlays.unblock();
    overlays.hide(overlays.fadedbackground);
    animate({.y = parkedY, .seconds = 1});
}

} // namespace mp
