#pragma once

#include "sheet/node.h"

#include <vector>

namespace mp {

// A label that a figure asks for, with all that its placing needs to know; `LabelPlacer` finds it its place.
struct FigureLabel {
    enum class Kind { Free, Pinned, OnAxis, Pointed };
    Node node;
    Point anchor;
    Point way;
    Kind kind = Kind::Free;
    std::vector<Point> along; // other anchors for a pinned label, tried in turn
    Point slide;              // for an axis number: the way it moves to stand clear
    double room = 0;          // for an axis number: the gap it keeps from other labels
    double offAnchor = 0;     // how far it stands clear of its anchor; 0 for the usual distance
    double reach = 7;         // for an axis number: how far it may move out
    bool backed = true;       // a pinned label stands on paper
    Point vertex;             // of an angle, whose label may turn about it
    double spread = 0;
    double arcRadius = 0; // of an angle: its arc, as `arcPoints` draws it
    double arcFrom = 0;
    double arcTo = 0;
    bool added = false; // an axis number that the question sets between the axis's own

    // A label centred on its point, which cannot move.
    bool isFixed() const { return kind == Kind::Free && way == Point{}; }
    // The 0 where two axes cross, which slides across its way rather than along it.
    bool isSharedZero() const { return kind == Kind::OnAxis && slide != way; }
    bool isAngle() const { return arcRadius > 0; }
};

} // namespace mp
