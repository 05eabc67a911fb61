#pragma once

#include "screen/topic_pie.h"
#include "ui/label.h"

namespace mp {

// What the dashboard and a consultation show of one student: six pies, three counts and the homework line.
// It spans the content's width. The owner writes the four labels; lastAccessLine gives the first its text.
class ProgressCharts : public ui::Item
{
public:
    static constexpr double fullHeight = 378;

    ProgressCharts(Item* parent, double y);

    void setuppiecharts(const Results& results, std::string_view tier, int region);
    void clear();

    ui::Label* lastaccessed;
    ui::Label* questioncount;
    ui::Label* videocount; // minutes
    ui::Label* powerpointcount;

private:
    std::array<TopicPie*, pieTopics.size()> pies;
};

} // namespace mp
