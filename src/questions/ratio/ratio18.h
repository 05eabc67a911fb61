#pragma once

#include "questions/ratio/unit_conversion.h"

namespace mp {

// Four conversions of area and volume.
class ratio18 : public ConversionQuestion
{
public:
    int U2qu13a; // square centimetres
    int U2qu13b; // tenths of a square kilometre
    int U2qu13c; // cubic centimetres
    int U2qu13d; // cubic millimetres

    std::vector<UnitConversion> conversions() const;

private:
    void setupquestion() override;
};

} // namespace mp
