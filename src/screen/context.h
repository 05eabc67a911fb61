#pragma once

#include "catalogue/catalogue.h"
#include "session/session.h"

namespace mp {

namespace ui {
class Clock;
class Item;
class Overlays;
} // namespace ui

class GapFlow;
class LearningFlow;
class Navigation;
class RandomSource;
class ReportPages;
class RevisionFlow;
class Server;
class StaffFlow;

// What AppShell gives every screen. The families reach one another only through the interfaces here, and only from
// their handlers, since they are made one after another.
struct Context {
    ui::Item* root;
    ui::Clock& clock;
    ui::Overlays& overlays;
    Server& server;
    Session& session;
    Catalogue& allplc; // in the order of the last sort
    RandomSource& random;

    Navigation* navigation = nullptr;
    ReportPages* reports = nullptr;
    LearningFlow* learning = nullptr;
    RevisionFlow* revision = nullptr;
    StaffFlow* staff = nullptr;
    GapFlow* gap = nullptr;
};

} // namespace mp
