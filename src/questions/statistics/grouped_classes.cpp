#include "questions/statistics/grouped_classes.h"

#include "sheet/text.h"

namespace mp {

GroupedClasses GroupedClasses::draw(RandomSource& random)
{
    GroupedClasses classes;
    for (int& each : classes.thousands)
        each = random.randomInRange(lowhighthousands);
    return classes;
}

int GroupedClasses::bound(int k) const
{
    int sum = 0;
    for (int i = 0; i <= k; ++i)
        sum += thousands[i];
    return 1000 * sum;
}

Node GroupedClasses::classText(int k) const
{
    return text("{} < $P$ ≤ {}", bound(k - 1), bound(k));
}

} // namespace mp
