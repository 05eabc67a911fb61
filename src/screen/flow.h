#pragma once

namespace mp {

// Where a run of questions came from, and so where it returns to: `takingchallenge`.
enum class RunOrigin { SkillLists, ChallengeMenu, OwnCalendar, GapCalendar, FeedForward, GapPaper };

// A family of screens. AppShell owns each one and tells them all what happens to the window.
class Flow
{
public:
    virtual ~Flow() = default;

    // Parks the family's screens at once.
    virtual void resetpositions() = 0;
    // The session has just been filled, and the screens reset.
    virtual void signedIn() {}
    // Returns every field, list and box to its start value. The screens have been reset and the session emptied.
    virtual void signedOut() = 0;
    // A run is starting: whatever the family has on show slides out to the left.
    virtual void runStarting(RunOrigin) {}
    // The run has ended: the family that it came from brings its screens back.
    virtual void runEnded(RunOrigin) {}
};

} // namespace mp
