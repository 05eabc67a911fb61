#pragma once

namespace mp {

// A colour by its purpose. The theme says what each one looks like.
enum class Ink {
    None,
    Text,
    Muted,   // hints and explanations
    Accent,  // what to press, and what a step picks out
    Tint,    // the pale form of Accent, which fills figures
    Shade,   // between Tint and Accent: the shaded parts of a diagram
    Paper,   // panels
    Desk,    // behind the panels
    Banner,  // the menu bar
    Rule,    // hairlines and grids
    Outline, // the edge of a control
    Green,
    GreenTint,
    Amber, // for shapes only: it is too pale for text
    AmberText,
    AmberTint,
    Red,
    RedTint,
};

} // namespace mp
