#pragma once

#include "questions/ratio/unit_conversion.h"

namespace mp {

// Seven conversions of time, capacity, mass and length.
class ratio17 : public ConversionQuestion
{
public:
    int U2qu13a; // tenths of an hour
    int U2qu13b; // hours, asked as minutes
    int U2qu13c; // tenths of a litre
    int U2qu13d; // tenths of a kilogram
    int U2qu13e; // tenths of a centimetre
    int U2qu13f; // metres
    int U2qu13g; // millimetres

    std::vector<UnitConversion> conversions() const;

private:
    void setupquestion() override;
};

} // namespace mp
