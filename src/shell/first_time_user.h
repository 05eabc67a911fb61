#pragma once

#include "ui/item.h"

namespace mp {

// A guide to the menu, for a first sign-in and for staff. It takes no click, and the next screen reset parks it.
class FirstTimeUser : public ui::Item
{
public:
    explicit FirstTimeUser(ui::Item* root);

    void welcome(bool staffmember);

private:
    void draw(QPainter& painter) override;

    bool forStaff = false;
};

} // namespace mp
