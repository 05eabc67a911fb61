/*
 * Lays out one student's progress on two cards, the pies with their key above and the counts with
 * the homework line below. The constructor makes every pie and label once; later calls only change
 * what they show. The pies are filled here from the results, while the four labels are left to the
 * owner to write, though `clear` empties both.
 */
#include "screen/progress_charts.h"

#include "ui/paint.h"

namespace mp {

using namespace ui;

namespace {

constexpr double piesHeight = 218;
constexpr double gap = 12;

void drawKey(QPainter& painter, const QRectF& area)
{
    // The last number is the entry's left edge, spaced by hand to suit the length of the words;
    // all three must fit the 430 that the key is given.
    const std::tuple<Ink, const char*, double> entries[] = {
        {Ink::Red, "Marks still to earn", 0}, {Ink::Amber, "Nearly there", 196}, {Ink::Green, "Secure", 350}};
    for (const auto& [ink, words, x] : entries) {
        drawRatingSign(painter, {x + 8, area.center().y()}, ink, 7);
        drawText(painter, area.adjusted(x + 24, 0, 0, 0), words, theme::note);
    }
}

// Puts a large, empty number over its caption in one of three equal columns, counted from 0. Only
// the number is returned, since the caption never changes.
Label* addCount(Item* card, int column, const QString& name, const QString& caption)
{
    const double width = card->width() / 3;
    new Label(card, {}, {column * width, 56, width, 24}, caption, theme::note, Qt::AlignCenter);
    return new Label(card, name, {column * width, 16, width, 40}, {}, {30, QFont::Bold}, Qt::AlignCenter);
}

} // namespace

ProgressCharts::ProgressCharts(Item* parent, double y)
    : Item(parent, "charts", {theme::margin, y, theme::contentWidth, fullHeight})
{
    auto* piesCard = new Panel(this, {}, {0, 0, width(), piesHeight});
    // Six equal slots share the width left between the two side gaps.
    const double pitch = (width() - 2 * gap) / pies.size();
    for (std::size_t n = 0; n < pies.size(); ++n)
        pies[n] = new TopicPie(piesCard, pieTopics[n], {gap + n * pitch, 22, pitch, 148});
    new Picture(piesCard, {}, {(width() - 430) / 2, 178, 430, 24}, drawKey);

    // Takes the height that remains: 378 - 218 - 12 = 148.
    auto* card = new Panel(this, {}, {0, piesHeight + gap, width(), fullHeight - piesHeight - gap});
    questioncount = addCount(card, 0, "questioncount", "questions attempted");
    videocount = addCount(card, 1, "videocount", "minutes of video");
    powerpointcount = addCount(card, 2, "powerpointcount", "presentations opened");
    new Picture(card, {}, {theme::inset, 96, width() - 2 * theme::inset, 1},
                [](QPainter& painter, const QRectF& area) { painter.fillRect(area, theme::colour(Ink::Rule)); });
    lastaccessed = new Label(card, "lastaccessed", {gap, 100, width() - 2 * gap, 44}, {}, theme::body, Qt::AlignCenter);
}

void ProgressCharts::setuppiecharts(const Results& results, std::string_view tier, int region)
{
    // Pies and `pieTopics` go by the same index. A topic with no skill in the tier yields no
    // shares, which puts its pie in the same state as `clear` does.
    for (std::size_t n = 0; n < pies.size(); ++n)
        pies[n]->setShares(pieShares(pieTopics[n], results, tier, region));
}

void ProgressCharts::clear()
{
    for (TopicPie* pie : pies)
        pie->setShares(std::nullopt);
    for (Label* label : {lastaccessed, questioncount, videocount, powerpointcount})
        label->setText({});
}

} // namespace mp
