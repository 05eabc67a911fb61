/*
 * Puts one scrolling list into the body of a titled screen and passes new rows on to it, with the
 * words to show when there are none.
 */
#include "learning/choice_list.h"

namespace mp {

ChoiceList::ChoiceList(Context& context, const QString& name, double top, const QString& heading, ui::Action back,
                       double listTop)
    : TitledScreen(context, name, top, heading, std::move(back)),
      scrollPaneworm(new ui::List(this, "scrollPaneworm", bodyArea(listTop), 70))
{
}

void ChoiceList::setRows(std::size_t count, ui::List::RowMaker make)
{
    scrollPaneworm->setRows(static_cast<int>(count), std::move(make), whenEmpty);
}

} // namespace mp
