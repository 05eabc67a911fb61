#pragma once

#include "net/staff_calls.h"
#include "screen/context.h"
#include "ui/label.h"
#include "ui/overlays.h"
#include "ui/row.h"
#include "ui/scroll_pane.h"

namespace mp::staff
{

// Where a screen starts: under the main menu, or under a second bar such as the class-list menu.
inline constexpr double underMenu = 116;
inline constexpr double underBar = 172;

struct Screens;

// A titled screen as wide as the canvas. It takes no input once it has begun to leave.
class Screen : public ui::Item
{
public:
    // Each slides for half a second: in from the right or from below, and out to either side.
    void enter();
    void rise();
    void leaveLeft();
    void leaveRight();
    // Slides in from the left.
    void comeBack();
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
    Screen(Context& context, const QString& name, double top, const QString& heading, ui::Action back = {});

    // The room between the title and the footer, from that far down.
    QRectF bodyArea(double from = bodyTop) const;
    virtual void setTop(double y);

    StaffCalls calls() const { return {context.server, context.session}; }
    Selection& selection() const { return context.session.selection; }
    // "Year 9, class 9A", for the selected year and class.
    QString selectedClassInWords() const;

    // Shows a notice until the call ends. After a refusal or a failure the banner shows and `otherwise` runs.
    template <class... Value>
    Outcome<Value...> awaiting(
        ui::Item* notice, std::type_identity_t<std::function<void(Value...)>> done, ui::Action otherwise = [] {})
    {
        ui::Overlays& overlays = context.overlays;
        overlays.show(notice);
        const auto end = [&overlays, notice] {
            overlays.hide(notice, 0.5);
            overlays.unblock();
        };
        return {[=](Value... value) {
                    end();
                    done(std::move(value)...);
                },
                [=, &overlays] {
                    end();
                    overlays.flashAtOnce(overlays.connectionerror);
                    otherwise();
                },
                [=, &overlays] {
                    overlays.onFinishloadererror();
                    otherwise();
                }};
    }
    template <class Value>
    Outcome<Value> fetching(
        std::type_identity_t<std::function<void(Value)>> done, ui::Action otherwise = [] {})
    {
        return awaiting<Value>(context.overlays.checkingdetails, std::move(done), std::move(otherwise));
    }
    // For when the user has moved on from what was asked for.
    void stopFetching();
    // Shows `saving` in full and lets it fade, so that a quick save is seen too.
    void confirmSaved();

    Context& context;
    ui::Button* backtomenu = nullptr;
    ui::Label* title;
    ui::Label* subtitle;

private:
    void slideIn(QPointF from);
    void slideOut(double x);

    double top = 0;
};

// A screen that is one list.
class ListScreen : public Screen
{
protected:
    ListScreen(Context& context, const QString& name, double top, const QString& heading, ui::Action back = {},
               double pitch = 64, double listTop = bodyTop);

    void clear() override { list->clear(); }
    void setTop(double y) override;
    // For a list that several flows share: stands under the bar of the flow in hand, where it has one.
    void fitToFlow();

    ui::List* const list;
};

// A button on a row of a list.
struct RowButton {
    QString name;
    QString caption;
    double width;
    ui::Action handler;
};

// A row that takes no click itself, with buttons at its right end.
ui::Item* rowWithButtons(ui::Item* parent, const QRectF& area, const QString& text, std::vector<RowButton> buttons);
// A short note at the right end of a row.
void tagRow(ui::Row* row, const QString& words, ui::theme::TextStyle style);

// "1 task" or "3 tasks".
QString countOf(qsizetype count, const QString& noun);

} // namespace mp::staff
