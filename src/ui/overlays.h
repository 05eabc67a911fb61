#pragma once

#include "ui/item.h"

#include <functional>

namespace mp::ui {

// What lies over the screens while a request runs or after one has failed.
class Overlays
{
public:
    explicit Overlays(Item* root);

    // Raises `saving` or `checkingdetails` and shows it at once, or raises the veil and fades it in; or fades either
    // out.
    void show(Item* notice, double seconds = 1);
    void hide(Item* notice, double seconds = 1);

    // Stops every control, for pointer and keyboard, whether or not `fadedbackground` is seen.
    // A dialog made modal afterwards still works.
    void block();
    void unblock();
    bool isBlocking() const { return fadedbackground->isMouseTarget(); }

    // Fades a banner in, holds it that many seconds, and fades it out. `connectionerror` says that the server's disk is
    // full when it says so of the call that has just failed.
    void flash(Item* banner, double hold = 1);
    // Shows a banner at once, and fades it out after two seconds: the answer to a "false" reply.
    void flashAtOnce(Item* banner);
    // A short message of the caller's own, shown as flashAtOnce does.
    void say(const QString& message);

    // What most failed calls do: the notices go, input is let through, and `connectionerror` flashes.
    void onFinishloadererror();
    // Clears everything but `connectionerror`, at once.
    void reset();

    Item* const fadedbackground;
    Item* const saving;
    Item* const checkingdetails;
    Item* const connectionerror;
    Item* const erroruploading;
    Item* const noactivity;

    std::function<bool()> isServerDiskFull = [] { return false; };

private:
    void explainFailure(Item* banner);

    class Notice;
    Notice* const message;
};

} // namespace mp::ui
