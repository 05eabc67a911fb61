#pragma once

#include "screen/context.h"
#include "ui/button.h"
#include "ui/label.h"

namespace mp {

// Where a screen starts: under the main menu, or under a second bar such as the class-list menu.
inline constexpr double underMenu = 116;
inline constexpr double underBar = 172;

// A titled screen as wide as the canvas. It takes no input once it has begun to leave.
class TitledScreen : public ui::Item
{
public:
    // Each slides for half a second: in from the right, and out to either side. A screen that comes in from the right
    // or from below keeps the control that opened it, and leaving to the right or below is its way back, which gives
    // that control the keyboard again once the screen has gone.
    void enter();
    void leaveLeft();
    void leaveRight();
    // Slides in from the left.
    void comeBack();
    // Slides in from below, and out again.
    void rise(ui::Motion how = {});
    void sink(ui::Motion how = {});
    // Stands in its place at once.
    void restore();
    // Leaves at once.
    void putAway();
    bool isShown() const { return isEnabled(); }

    // Returns every field, list and box to its start value.
    virtual void clear() {}

protected:
    static constexpr double bodyTop = 64;

    // Given a handler for it, the screen has a back button.
    TitledScreen(Context& context, const QString& name, double top, const QString& heading, ui::Action back = {});

    // The room between the title and the footer, from that far down.
    QRectF bodyArea(double from = bodyTop) const;
    virtual void setTop(double y);
    void showBackButton(bool on);

    Selection& selection() const { return context.session.selection; }
    // "Year 9, class 9A", for the selected year and class.
    QString selectedClassInWords() const;
    // Shows `saving` in full and lets it fade, so that a quick save is seen too.
    void confirmSaved();

    Context& context;
    ui::Button* backtomenu = nullptr;
    ui::Label* title;
    ui::Label* subtitle;

private:
    void slideIn(QPointF from, ui::Motion how = {});
    void opened();
    void slideOut(ui::Motion how, bool back);

    double top = 0;
};

} // namespace mp
