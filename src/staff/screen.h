#pragma once

#include "net/staff_calls.h"
#include "screen/titled_screen.h"
#include "ui/overlays.h"
#include "ui/row.h"
#include "ui/scroll_pane.h"

namespace mp::staff {

struct Screens;

// A staff screen, and how it waits for the server.
class Screen : public TitledScreen
{
protected:
    using TitledScreen::TitledScreen;

    StaffCalls calls() const { return {context.server, context.session}; }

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
