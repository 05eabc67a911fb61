/*
 * Builds the pages on counting the vertices, edges and faces of a solid, on choosing its net, and
 * on plans and elevations. The counting and net pages take numbers and shapes from factsOf and
 * wording from countingOf, so the two must agree for each solid. Edges are counted in groups,
 * where the position of a group's words also decides which edges are picked out in the drawing.
 * The plans page stands apart, with a fixed table of two solids.
 */
#include "questions/geometry_a/plan1.h"
#include "questions/geometry_a/shapeprops4.h"
#include "questions/geometry_a/shapeprops5.h"
#include "worked/page.h"

namespace mp {
namespace {

using enum CountedSolid;

// What to say of each solid, in the order of CountedSolid.
struct Counting {
    const char* vertices;
    const char* vertexSum;
    // One caption for each group of edges. The position of a caption is the group number given to
    // withEdgeGroup, so the order matters.
    std::vector<const char*> edgeGroups;
    const char* edgeSum;
    const char* faces;
    const char* faceSum;
    // Used by the net page alone, after the sentence that counts the faces.
    const char* folding;
};

// The table is built on the first call and lasts until the program ends, so the returned reference
// stays valid. CountedSolid counts from 1, which is why 1 is taken off; the rows are the prism,
// the cylinder and the pyramid.
const Counting& countingOf(CountedSolid solid)
{
    static const Counting countings[] = {
        {"There are 3 on the front triangle and 3 on the back one.",
         "3 + 3 = 6",
         {"3 at the front", "3 along its length", "3 at the back"},
         "3 + 3 + 3 = 9",
         "It has 3 rectangles round its sides and 2 triangles at its ends.",
         "3 + 2 = 5",
         "The rectangles fold round into a tube, and a triangle closes each end."},
        {"Its two edges are circles. They never meet, so it has no corners.",
         "no corners",
         {"1 round the bottom", "1 round the top"},
         "1 + 1 = 2",
         "It has 1 curved surface, which unrolls into a rectangle, and 2 circles.",
         "1 + 2 = 3",
         "The rectangle rolls up into a tube, and a circle closes each end."},
        {"There are 4 on the square base and 1 at the top.",
         "4 + 1 = 5",
         {"4 round the base", "4 up to the top"},
         "4 + 4 = 8",
         "It has 1 square base and 4 triangles.",
         "1 + 4 = 5",
         "The square stays flat, and the four triangles fold up to meet at a point."},
    };
    return countings[static_cast<int>(solid) - 1];
}

Node conclusion(const SolidFacts& facts, int count, const char* things)
{
    // The article is fixed, so a solid's name has to start with a consonant sound.
    return text("A {} has {} {}", facts.name, count, things).named("working1");
}

// Shared by the faces page and the net page, which both explain the solid by opening it out.
Node besideNet(CountedSolid solid)
{
    const Node arrow = Figure(50, 10).arrow({0, 0}, {1, 0}, outlinePen);
    return row({Node(solidFigure(solid, 200)).named("shape3d"), arrow,
                Node(netFigure(factsOf(solid).net, 260, true)).named("shapenet")},
               44);
}

// The solid with one group of its edges picked out.
Figure withEdgeGroup(CountedSolid solid, int group)
{
    Figure figure = solidFigure(solid, 195);
    // A cylinder's edges are circles, so it is dealt with before the straight edges of a body are
    // looked at. Group 0 gives height 0, the bottom rim, and group 1 gives the height of the top
    // rim, in the order of the captions.
    if (solid == Cylinder)
        return figure.line(levelArc({0, group * cylinderRim.y}, cylinderRim.x, 0, 360), pickedPen);
    // An edge's group is the number of its ends that lie off the first face: the prism's front or the pyramid's base.
    const Polyhedron& body = factsOf(solid).body;
    // This relies on the corners of the first face being numbered before the others. The prism's
    // front has 3 corners, so 0 to 2 are on it; the pyramid's base has 4, so only corner 4, the
    // top, is off it.
    const int onFirstFace = static_cast<int>(body.faces.front().size());
    for (const auto& [from, to] : body.edges())
        if ((from >= onFirstFace) + (to >= onFirstFace) == group)
            figure.line({body.at(from), body.at(to)}, pickedPen);
    return figure;
}

Page countingVertices(const shapeprops4& q)
{
    const SolidFacts& facts = factsOf(q.U3fqu2a);
    Figure figure = solidFigure(q.U3fqu2a, 240);
    // Corners are numbered from 0 but labelled from 1, so the last label is the number of
    // vertices. A solid without vertices skips the loop and keeps its plain drawing.
    for (int corner = 0; corner < facts.vertices; ++corner) {
        const Point at = facts.body.at(corner);
        const Node number = Node(corner + 1).bold().inked(Ink::Accent);
        figure.circle(at, 0.12, Ink::Accent, {Ink::Accent});
        // The hidden corner lies inside the outline.
        if (corner == 3)
            figure.label(at, number, {-0.2, -1});
        else
            figure.corner(at, number);
    }
    return page("Counting vertices")
        .show(Node(figure).named("shape3d"))
        .step("A vertex is a corner, where edges meet. Count any that are hidden at the back too.")
        .step(countingOf(q.U3fqu2a).vertices, countingOf(q.U3fqu2a).vertexSum)
        .answer(conclusion(facts, facts.vertices, "vertices"));
}

Page countingEdges(const shapeprops4& q)
{
    const SolidFacts& facts = factsOf(q.U3fqu2a);
    std::vector<Node> pictures;
    // The group number goes up with each caption, so every caption sits under the edges it
    // describes.
    for (int group = 0; const char* words : countingOf(q.U3fqu2a).edgeGroups)
        pictures.push_back(column({withEdgeGroup(q.U3fqu2a, group++), text(words)}, 10, Align::Centre));
    return page("Counting edges")
        .show(row(pictures, 50).named("shape3d"))
        .step("An edge is a line where two faces meet. Count any that are hidden at the back too.")
        .step("Count them in groups, so that none is missed or counted twice.", countingOf(q.U3fqu2a).edgeSum)
        .answer(conclusion(facts, facts.edges, "edges"));
}

Page countingFaces(const shapeprops4& q)
{
    const SolidFacts& facts = factsOf(q.U3fqu2a);
    return page("Counting faces")
        .show(besideNet(q.U3fqu2a))
        .step("A face is one surface of the solid. Opening the solid out flat shows them all.")
        .step(countingOf(q.U3fqu2a).faces, countingOf(q.U3fqu2a).faceSum)
        .answer(conclusion(facts, facts.faces, "faces"));
}

// The sentence about faces is used again here because each face is one piece of the net. The
// answer repeats the net at a small size.
Page choosingNet(const shapeprops5& q)
{
    return page("The net of a solid")
        .show(besideNet(q.U3fqu2a))
        .step("A net is the solid opened out flat, so it has one piece for each face.")
        .step(text("This solid is a {}. {}", factsOf(q.U3fqu2a).name, countingOf(q.U3fqu2a).faces))
        .step(countingOf(q.U3fqu2a).folding)
        .answer(row({text("This net:"), netFigure(factsOf(q.U3fqu2a).net, 60)}));
}

Page plansAndElevations(const plan1& q)
{
    using enum SolidView;
    // Makes one row of the table. The front elevation is a triangle for both solids, so only the
    // plan and the side view are passed in.
    const auto views = [](CountedSolid solid, SolidView plan, SolidView side) {
        return std::vector<Node>{solidFigure(solid, 140), viewFigure(plan, 140), viewFigure(Triangle, 140),
                                 viewFigure(side, 140)};
    };
    // The value 1 means the pyramid, and any other value is taken as the prism.
    const bool pyramid = q.U3fqu3a == 1;
    // Both solids are shown whichever one was asked about. The words "first drawing" and "second
    // drawing" below depend on the pyramid's row coming before the prism's.
    return page("Plans and elevations")
        .show(table({{text("Solid"), text("Plan"), text("Front elevation"), text("Side elevation")},
                     views(Pyramid, CrossedSquare, Triangle),
                     views(TriangularPrism, RidgedRectangle, Rectangle)},
                    {.headerRows = 1, .minColumnWidth = 179, .padding = {10, 8}}))
        .step("The *plan* is the view from straight above. Every edge that you would see is drawn as a line.")
        .step("An *elevation* is the view from straight in front, or straight from the side.")
        .step(pyramid ? "The solid in the question is a square-based pyramid. From above you see its square base, "
                        "with its four sloping edges meeting at the top in the middle: the first drawing. The "
                        "triangle is its front elevation."
                      : "The solid in the question is a triangular prism lying on one of its rectangles. From above "
                        "you see a rectangle, with the top edge running down its middle: the second drawing. The "
                        "triangle is its front elevation.")
        .answer(row({text(pyramid ? "The first drawing" : "The second drawing"),
                     viewFigure(pyramid ? CrossedSquare : RidgedRectangle, 70)},
                    24),
                "The plan");
}

} // namespace

REGISTER_PAGE(366, countingVertices);
REGISTER_PAGE(367, countingEdges);
REGISTER_PAGE(368, countingFaces);
REGISTER_PAGE(369, choosingNet);
REGISTER_PAGE(479, plansAndElevations);

} // namespace mp
