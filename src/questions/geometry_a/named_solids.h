#pragma once

#include "sheet/solids.h"

namespace mp {

// The solids of the questions about names, counts, nets and plans.

// 1 cone, 2 cylinder, 3 sphere.
const char* curvedSolidName(int number);
Figure curvedSolid(int number, double size);

// Numbered as shapeprops4 and shapeprops5 draw them.
enum class CountedSolid { TriangularPrism = 1, Cylinder, Pyramid };

struct SolidFacts {
    const char* name;
    int vertices;
    int edges;
    int faces;
    int net;         // the number of its net
    Polyhedron body; // empty for the cylinder
};

inline constexpr Point cylinderRim{2, 5}; // its radius and height

const SolidFacts& factsOf(CountedSolid solid);
Figure solidFigure(CountedSolid solid, double size);

// Of 1 a triangular prism, 2 a cylinder, 3 a cube, 4 a square-based pyramid.
Figure netFigure(int number, double size, bool facesNumbered = false);

// The flat views of the prism and the pyramid.
enum class SolidView { CrossedSquare = 1, RidgedRectangle, Triangle, Rectangle };
Figure viewFigure(SolidView view, double size);

} // namespace mp
