/*
 * Draws a conversion graph with a reading line on it and states the value it gives, once from the
 * bottom axis to the side and once the other way. Each page multiplies the given amount by a
 * per-unit rate, then uses that one value both to place the line and to fill in the answer, so the
 * picture and the words agree.
 */
#include "questions/ratio/ratio13.h"
#include "worked/page.h"

namespace mp {
namespace {

// The unit as the page names it.
const char* shortUnit(const char* unit)
{
    // string_view compares the letters; == on two char pointers would compare addresses.
    return std::string_view(unit) == "centimetres" ? "cm" : unit;
}

Page fromAcross(const ratio13& q)
{
    const double value = q.U3fqu16b * q.perUnitAcross();
    Chart graph = q.conversiongraphs();
    graph.readUp({static_cast<double>(q.U3fqu16b), value});
    return page("Reading a conversion graph")
        .show(centred(Node(graph).named("conversiongraphs")))
        .step(text("The {} are along the bottom. Start there and go up to the line, then across to the {} on the side.",
                   q.unitAcross(), q.unitUp()),
              text("Construct a line up from {} to the graph and read across", q.U3fqu16b).named("working1"))
        .answer(text("{} {} is approximately {} {}.", q.U3fqu16b, shortUnit(q.unitAcross()), fixedText(value, 1),
                     q.unitUp())
                    .named("working2"));
}

Page fromUp(const ratio13& q)
{
    const double value = q.U3fqu16c * q.perUnitUp();
    Chart graph = q.conversiongraphs();
    // The point is written across first, then up, so here the worked value comes first and the
    // given amount second.
    graph.readAcross({value, static_cast<double>(q.U3fqu16c)});
    return page("Reading a conversion graph")
        .show(centred(Node(graph).named("conversiongraphs")))
        .step(
            text("The {} are up the side. Start there and go across to the line, then down to the {} along the bottom.",
                 q.unitUp(), q.unitAcross()),
            text("Construct a line across from {} to the graph and read down", q.U3fqu16c).named("working1"))
        .answer(text("{} {} is approximately {} {}.", q.U3fqu16c, q.unitUp(), fixedText(value, 1),
                     shortUnit(q.unitAcross()))
                    .named("working2"));
}

} // namespace

REGISTER_PAGE(311, fromAcross);
REGISTER_PAGE(312, fromUp);

} // namespace mp
