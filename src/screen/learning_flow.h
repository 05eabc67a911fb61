#pragma once

#include "catalogue/catalogue.h"
#include "screen/flow.h"

namespace mp {

// Which questions of a choice are asked: `cyclethrough`.
enum class Asking { Every, WeakOnly };

// The skill lists, the challenges, the dashboard, the question run and the teaching media.
class LearningFlow : public Flow
{
public:
    virtual void takeatestbuttonpress() = 0;
    virtual void skillsoverviewbuttonpress() = 0;
    virtual void summaryprofilebuttonpress() = 0;
    // Sorts the catalogue by topic, key area and grade, and rebuilds the topic list.
    virtual void loadallplc() = 0;

    // Parks the dashboard; and puts it back, unchanged.
    virtual void removedailychallenge() = 0;
    virtual void restoreDashboard() = 0;
    // Slides the challenge menu back in from the left.
    virtual void returnToChallengeMenu() = 0;

    // Starts a run of those skills, which are rows of the built-in catalogue.
    virtual void transitiontochoosenchallenge(std::vector<const PlcEntry*> designtestarray, RunOrigin origin,
                                              Asking asking) = 0;

    // Each opens the skill's own material and counts its use against that plcid.
    virtual void loadtherapyvid(const PlcEntry& skill, int plcid) = 0;
    virtual void loadtherapypp(const PlcEntry& skill, int plcid) = 0;
};

} // namespace mp
