#pragma once

#include "screen/context.h"
#include "ui/label.h"

namespace mp {

// The dialog `greatjob`, which stands over the last question of a run and blocks everything else.
class FinishingDialog : public ui::Panel
{
public:
    FinishingDialog(Context& context, ui::Action goThroughAgain, ui::Action finish);

    void open();
    void close();

private:
    ui::Overlays& overlays;
    ui::Item* submitbutton;
};

} // namespace mp
