#pragma once

#include "questions/question_clip.h"
#include "sheet/coordinate_grid.h"

namespace mp {

// One of two conversion graphs, read both ways.
class ratio13 : public QuestionClip
{
public:
    int U3fqu16a; // 1 grams and ounces, 2 centimetres and inches
    int U3fqu16b; // grams or centimetres to convert
    int U3fqu16c; // ounces or inches to convert

    // What a unit across is worth in the units up, and the other way.
    double perUnitAcross() const { return U3fqu16a == 1 ? 0.035274 : 0.393700787; }
    double perUnitUp() const { return U3fqu16a == 1 ? 28.3495 : 2.54; }
    const char* unitAcross() const { return U3fqu16a == 1 ? "grams" : "centimetres"; }
    const char* unitUp() const { return U3fqu16a == 1 ? "ounces" : "inches"; }
    // The graph, gridded finely enough to read each answer within its tolerance.
    Chart conversiongraphs() const;

private:
    void setupquestion() override;
};

} // namespace mp
