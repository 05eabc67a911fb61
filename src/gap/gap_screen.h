#pragma once

#include "net/gap_calls.h"
#include "screen/titled_screen.h"
#include "ui/scroll_pane.h"
#include "ui/text_box.h"

namespace mp::gap {

// A screen of gap analysis, and how it waits for the server.
class GapScreen : public TitledScreen
{
protected:
    using TitledScreen::TitledScreen;

    struct Fetch {
        bool blocks = false;
        double fade = 0.5;           // seconds
        ui::Item* refusal = nullptr; // the banner for a reply that cannot be read, if not `connectionerror`
        ui::Action failed;           // runs after any banner
    };
    // Each posts a call: under `checkingdetails`, and under `saving`.
    void fetch(ServerCall call, Fetch how);
    void save(ServerCall call, bool blocks, ui::Action failed = {});

    // Stands at the top of the body.
    ui::TextBox* addSearchBox(ui::Action changed);
    ui::List* addList(double from, double pitch) { return new ui::List(this, "scrollPaneworm", bodyArea(from), pitch); }
};

// Those whose name holds the text, in any case.
GapTemplates matching(const GapTemplates& templates, const QString& text);

} // namespace mp::gap
