/*
 * Lays a card over the schedule, collects the weekdays, the number of skills a day and, when the
 * plan is to be replaced, a yes or no about green skills, and hands them to onSubmit. Button
 * handlers change only placement and withGreen, then call showChoices(), which brings the buttons
 * and the count in line with that state. The controls are built once in the constructor, and
 * open() resets the choices at each opening. Submitting with a required choice missing shakes the
 * row concerned and leaves the dialog open.
 */
#include "revision/placement_dialog.h"

#include "ui/paint.h"

#include <QLocale>

namespace mp {
namespace {

using namespace ui;

constexpr int mostPerDay = 9;
constexpr double cardWidth = 540;
constexpr double inset = 32;

void drawPaleVeil(QPainter& painter, const QRectF& area)
{
    QColor veil = theme::colour(Ink::Desk);
    veil.setAlpha(215);
    painter.fillRect(area, veil);
}

} // namespace

PlacementDialog::PlacementDialog(Item* parent, const QString& name, Kind kind) : Item(parent, name)
{
    // The veil covers the schedule but leaves the main menu in use.
    const QRectF body(0, theme::menuHeight, theme::canvasSize, theme::footerTop - theme::menuHeight);
    (new Picture(this, {}, body, drawPaleVeil))->setMouseTarget(true);

    // The taller card makes room for the third question, which is asked only when the plan is
    // replaced.
    const bool replaces = kind == ReplacesPlan;
    const double cardHeight = replaces ? 476 : 380;
    auto* card =
        new Panel(this, "card", {body.center() - QPointF(cardWidth, cardHeight) / 2, QSizeF(cardWidth, cardHeight)});
    card->shadowed = true;
    const auto write = [card](double y, double height, const QString& words, theme::TextStyle style) {
        new Label(card, {}, {inset, y, cardWidth - 2 * inset, height}, words, style);
    };
    write(24, 30, "Plan automatically", theme::heading);
    write(
        56, 44,
        replaces
            ? "This replaces the whole plan. The skills that need work are placed from today on, the easiest first."
            : "This adds the paper's skills to the plan from today on, the easiest first. The rest of the plan stays.",
        theme::note);
    write(116, 24, "On which days of the week?", theme::strong);
    daysofweek = addWeekdays(card, {inset, 146});
    write(208, 24, "How many skills per day?", theme::strong);
    addCount(card, {inset, 238});
    if (replaces) {
        write(300, 24, "Include the green skills, which are already secure?", theme::strong);
        greenyesno = addGreenChoice(card, {inset, 330});
    }

    // The buttons are measured up from the bottom of the card, so they fit both heights.
    const double y = cardHeight - 28 - theme::controlHeight;
    auto* cancel = new Button(card, "closebutton", {cardWidth - inset - 270, y, 110, theme::controlHeight}, "Cancel",
                              Button::Secondary, [this] { close(); });
    cancel->pressedByEscape();
    new Button(card, "submitbutton", {cardWidth - inset - 150, y, 150, theme::controlHeight}, "Place the skills",
               Button::Primary, [this] { submit(); });
    // The dialog begins in the parked state in which close() leaves it, until open() places it.
    park();
}

Item* PlacementDialog::addWeekdays(Item* card, QPointF at)
{
    auto* row = new Item(card, "daysofweek", {at, QSizeF()});
    // Index 0 is Monday, as in Placement::weekdays, while QLocale counts Monday as 1. The step of
    // 69 is a button of 62 and a gap of 7.
    for (int day = 0; day < 7; ++day)
        dayButtons[day] =
            new Button(row, QString("day%1").arg(day + 1), {day * 69.0, 0, 62, theme::controlHeight},
                       QLocale::c().dayName(day + 1, QLocale::ShortFormat), Button::Secondary, [this, day] {
                           placement.weekdays[day] = !placement.weekdays[day];
                           showChoices();
                       });
    return row;
}

void PlacementDialog::addCount(Item* card, QPointF at)
{
    const QSizeF size(62, theme::controlHeight);
    // Each call makes a handler with its own step. The count stops at its limits, so pressing plus
    // at 9 leaves it at 9.
    const auto change = [this](int by) {
        return [this, by] {
            placement.perDay = std::clamp(placement.perDay + by, 1, mostPerDay);
            showChoices();
        };
    };
    new Button(card, "revisioncountdec", {at, size}, "−", Button::Secondary, change(-1));
    revisioncount = new Label(card, "revisioncount", {at + QPointF(69, 0), size}, {}, theme::heading, Qt::AlignCenter);
    new Button(card, "revisioncountinc", {at + QPointF(138, 0), size}, "+", Button::Secondary, change(1));
}

Item* PlacementDialog::addGreenChoice(Item* card, QPointF at)
{
    // Pressing the answer that is already chosen flips to the other.
    const auto choose = [this](bool answer) {
        return [this, answer] {
            // While no answer has been given, withGreen equals neither value, so the first press
            // simply stores the answer pressed.
            withGreen = withGreen == answer ? !answer : answer;
            showChoices();
        };
    };
    auto* pair = new Item(card, "greenyesno", {at, QSizeF()});
    greenyes = new Button(pair, "greenyes", {0, 0, 96.5, theme::controlHeight}, "Yes", Button::Secondary, choose(true));
    greenno =
        new Button(pair, "greenno", {103.5, 0, 96.5, theme::controlHeight}, "No", Button::Secondary, choose(false));
    return pair;
}

void PlacementDialog::showChoices()
{
    for (int day = 0; day < 7; ++day)
        dayButtons[day]->setLit(placement.weekdays[day]);
    revisioncount->setText(QString::number(placement.perDay));
    // Without the green question these pointers are null. With it, an unset withGreen leaves both
    // buttons unlit, so that no answer looks chosen in advance.
    if (greenyesno) {
        greenyes->setLit(withGreen == true);
        greenno->setLit(withGreen == false);
    }
}

void PlacementDialog::open()
{
    // This clears every weekday and puts the count back to 1. It must come before showChoices(),
    // or the buttons would show the choices of the last opening.
    placement = {};
    withGreen.reset();
    isOpen = true;
    showChoices();
    raise();
    place(0, 0);
    setAlpha(0);
    animate({.alpha = 1});
}

void PlacementDialog::submit()
{
    // The buttons are still there while the dialog fades out, so a second press could otherwise
    // submit the same choices twice.
    if (!isOpen)
        return;
    // placeAutomatically() does nothing without a weekday, so the choice is insisted on here,
    // where the student can see what is missing.
    if (std::ranges::count(placement.weekdays, true) == 0)
        return daysofweek->shake();
    if (greenyesno && !withGreen)
        return greenyesno->shake();
    close();
    // Closing leaves the choices as they are, so they can still be passed on. A dialog that never
    // asked about green skills reports false.
    onSubmit(placement, withGreen.value_or(false));
}

void PlacementDialog::close()
{
    // The flag drops at once, but the dialog is parked only when the fade has finished.
    isOpen = false;
    animate({.alpha = 0, .done = [this] { park(); }});
}

} // namespace mp
