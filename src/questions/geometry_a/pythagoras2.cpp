/*
 * Asks for one of the four long diagonals of a cuboid with random edges.
 */
#include "questions/geometry_a/pythagoras2.h"

#include <array>

namespace mp {

const char* pythagoras2::diagonal() const
{
    // U3qu14h counts from 1, so 1 gives AG and 4 gives CE. solid() passes on the first letter,
    // which keeps the figure and the wording on the same diagonal.
    return std::array{"AG", "BH", "DF", "CE"}[U3qu14h - 1];
}

LetteredCuboid pythagoras2::solid() const
{
    return {{U3qu14f, "pyno5"}, {U3qu14e, "pyno4"}, {U3qu14g, "pyno6"}, diagonal()[0]};
}

void pythagoras2::setupquestion()
{
    U3qu14e = randomInRange({5, 12});
    U3qu14f = randomInRange({12, 18});
    U3qu14g = randomInRange({5, 12});
    U3qu14h = randomInRange({1, 4});

    // The value ignores U3qu14h since a cuboid's long diagonals are equally long. Edges of 9, 12
    // and 8 give the root of 289, which is 17.
    askAlone({.prompt = text("The solid is a cuboid. {}",
                             text("Calculate the length of the line {}:", diagonal()).named("pythagqu2")),
              .figure = solid().figure({420, 260}, LetteredCuboid::Showing::Diagonal),
              .unknown = text(diagonal()),
              .unit = " cm",
              .box = "pythaginput2",
              .shown = "U3hqu14ans2",
              .value = std::hypot(U3qu14e, U3qu14f, U3qu14g),
              .page = 276});
}

REGISTER_QUESTION(pythagoras2);

} // namespace mp
