#include "questions/ratio/ratio15.h"
#include "worked/page.h"

namespace mp {
namespace {

Page tangentGradient(const ratio15& q)
{
    const CurvePicture shown = q.picture();
    const double rise = shown.gradient() * shown.run();
    const char* way = rise > 0 ? "up" : rise < 0 ? "down" : "neither up nor down";
    return page("The rate of change from a tangent")
        .show(centred(Node(q.curveGraph(true)).named("graph")))
        .step(text("The instantaneous rate of change at x = {} is the gradient of the curve there, which is the "
                   "gradient of its tangent, the red line.",
                   shown.x))
        .step(text("Draw a triangle under the tangent from the point. Going {} across, the tangent goes {}.",
                   shown.run(), way),
              column({maths("rise = {}", working(1, "{}", rise)), maths("run = {}", working(2, "{}", shown.run()))}))
        .step("The gradient is the rise divided by the run.",
              maths("{} ÷ {} = {}", rise, shown.run(), shown.gradient()))
        .answer(maths("Rate of change = {}", working(3, "{}", shown.gradient())));
}

} // namespace

REGISTER_PAGE(316, tangentGradient);

} // namespace mp
