#pragma once

#include "gap/gap_screen.h"

namespace mp::gap {

// `uploadgapanalysis`: the panel for a new template, which is not in use.
class UploadPanel : public GapScreen
{
public:
    explicit UploadPanel(Context& context);
};

} // namespace mp::gap
