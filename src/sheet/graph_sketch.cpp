/*
 * Draws one curve on a chart whose grid spans the axes given.
 */
#include "sheet/graph_sketch.h"

namespace mp {

Node graphSketch(const std::function<double(double)>& curve, GridAxis across, GridAxis up, Point size)
{
    return Chart(CoordinateGrid(std::move(across), std::move(up), size.x, size.y)).curve(curve);
}

} // namespace mp
