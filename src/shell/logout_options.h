#pragma once

#include "ui/item.h"

namespace mp {

// The question that comes before signing out. Nothing else takes input until it is answered.
class LogoutOptions : public ui::Item
{
public:
    LogoutOptions(ui::Item* root, ui::Action yeslogoutbuttonpress);

    void ask();
    void dismiss();

private:
    void draw(QPainter& painter) override;

    ui::Item* yesbutton;
};

} // namespace mp
