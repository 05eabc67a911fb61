/*
 * Gives list screens a common frame of title, subtitle and scrolling list, for which the derived
 * screen or its user supplies the rows.
 */
#pragma once

#include "screen/titled_screen.h"
#include "ui/row.h"
#include "ui/scroll_pane.h"

namespace mp {

// A title over a list that reaches down to the footer.
class ChoiceList : public TitledScreen
{
public:
    ChoiceList(Context& context, const QString& name, double top, const QString& heading, ui::Action back = {},
               double listTop = bodyTop);

    void setRows(std::size_t count, ui::List::RowMaker make);
    void clear() override { scrollPaneworm->clear(); }
    ui::List* list() const { return scrollPaneworm; }

    using TitledScreen::subtitle;
    using TitledScreen::title;
    // Read when setRows is called, so a changed text takes effect with the next call.
    QString whenEmpty = "There are no skills here for your tier and exam board.";

private:
    ui::List* scrollPaneworm;
};

} // namespace mp
