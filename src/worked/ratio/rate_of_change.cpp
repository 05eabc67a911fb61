#include "questions/ratio/ratio15.h"
#include "worked/page.h"

namespace mp {
namespace {

Page tangentGradient(const ratio15& q)
{
    const CurvePicture shown = q.picture();
    const double rise = shown.gradient() * shown.run();
    // The triangle's run goes across from the point and its rise back to the tangent, so it stands under a tangent
    // that climbs and above one that falls.
    const char* way = rise > 0 ? "up" : "down";
    return page("The rate of change from a tangent")
        .show(centred(Node(q.curveGraph(true)).named("graph")))
        .step(text("The instantaneous rate of change at x = {} is the gradient of the curve there, which is the "
                   "gradient of its tangent, the red line.",
                   shown.x))
        .step(rise == 0 ? text("The tangent is level: going {} across from the point, it goes neither up nor down.",
                               shown.run())
                        : text("Draw a triangle {} the tangent: from the point go {} across, then {} to the "
                               "tangent.",
                               rise > 0 ? "under" : "above", shown.run(), way),
              column({maths("rise = {}", working(1, "{}", rise)), maths("run = {}", working(2, "{}", shown.run()))}))
        .step("The gradient is the rise divided by the run.",
              maths("{} ÷ {} = {}", rise, shown.run(), shown.gradient()))
        .answer(maths("Rate of change = {}", working(3, "{}", shown.gradient())));
}

} // namespace

REGISTER_PAGE(316, tangentGradient);

} // namespace mp
