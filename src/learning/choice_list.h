#pragma once

#include "ui/label.h"
#include "ui/row.h"
#include "ui/scroll_pane.h"

namespace mp
{

// A title over a list that reaches down to the footer. It waits parked.
class ChoiceList : public ui::Item
{
public:
    // Without a handler there is no back button. `extraHeader` leaves that much room under the title.
    ChoiceList(Item* parent, const QString& name, double homeY, ui::Action back = {}, double extraHeader = 0);

    void setRows(std::size_t count, ui::List::RowMaker make);
    // Fades in as it rises to its place.
    void riseIn();
    void slideInFrom(double x);
    // Parks once it is there.
    void slideOutTo(double x);

    ui::Label* title;
    QString whenEmpty = "There are no skills here for your tier and exam board.";

private:
    ui::List* scrollPaneworm;
    double homeY;
};

} // namespace mp
