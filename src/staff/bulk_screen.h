#pragma once

#include "staff/screen.h"

namespace mp::staff {

// Leads to the user-administration site, where accounts are added and edited in bulk.
class BulkScreen : public Screen
{
public:
    BulkScreen(Context& context, const QString& name, const QString& heading, const QString& sentence);

    void open();

private:
    void bulkeditlinkbuttonpress();

    ui::Label* message;
};

} // namespace mp::staff
