#pragma once

#include "ui/item.h"

namespace mp {

// The version and the two links that are always present, and the disclaimer that one of them shows.
class Footer : public ui::Item
{
public:
    Footer(ui::Item* root, ui::Action privacypolicybuttonpress);

    void hideDisclaimer();

private:
    void disclaimerbuttonpress();

    ui::Item* const disclaimer;
};

} // namespace mp
