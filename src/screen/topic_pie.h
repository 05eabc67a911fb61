#pragma once

#include "screen/progress.h"
#include "ui/item.h"

namespace mp {

// One topic's pie, named by its topic, with the topic written under it.
class TopicPie : public ui::Item
{
public:
    TopicPie(Item* parent, std::string_view topic, const QRectF& area);

    const std::optional<PieShares>& shares() const { return ownShares; }
    // With nothing to count, the pie is an empty ring.
    void setShares(std::optional<PieShares> shares);

private:
    void draw(QPainter& painter) override;

    std::optional<PieShares> ownShares;
};

} // namespace mp
