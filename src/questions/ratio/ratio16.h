#pragma once

#include "maths/exact.h"
#include "questions/question_clip.h"

namespace mp {

// Petrol prices in two countries and currencies, and the average speed of a drive against a limit.
class ratio16 : public QuestionClip
{
public:
    int U2qu13a; // UK petrol, pence a litre
    int U2qu13b; // USA petrol, cents a gallon
    int U2qu13c; // cents to the pound
    int U2qu13d; // minutes of the drive, always 35
    int U2qu13e; // kilometres of the drive

    static constexpr int speedLimit = 84;
    // Litres to the gallon, as a hundredth.
    static constexpr int litresPerGallon = 379;

    // The USA price of a litre in dollars, then in pounds, each to the pence shown, each worked from the one before.
    Exact usDollarsPerLitre() const;
    Exact usPoundsPerLitre() const;
    Exact ukPoundsPerLitre() const { return Exact(U2qu13a, 100); }
    // Whether UK petrol is cheaper, worked exactly from the prices as given.
    bool ukIsCheaper() const;
    Exact miles() const { return Exact(U2qu13e * 5, 8); }
    Exact speed() const { return miles() / Exact(U2qu13d, 60); }

private:
    void setupquestion() override;
};

} // namespace mp
