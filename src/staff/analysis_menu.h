#pragma once

#include "staff/rules.h"
#include "staff/screen.h"

namespace mp::staff {

// What can be seen of the chosen class: the consultation, two overviews, and each analysis in four forms.
class AnalysisMenu : public ListScreen
{
public:
    AnalysisMenu(Context& context, const Screens& screens);

    void transitiontobookselectionanalysis();

private:
    ui::Item* makeTile(ui::Item* parent, const QRectF& area, int index);
    ui::Item* makeAnalysisRow(ui::Item* parent, const QRectF& area, const Analysis& analysis);
    void selectaanalaysisconsultation();
    void gofromtopicselectiontogroupselect();

    const Screens& screens;
};

} // namespace mp::staff
