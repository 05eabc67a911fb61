/*
 * Draws a class as a scatter chart of all points against achievement points, and lists the same
 * figures in a table with each student placed above or below the average. effortQuadrant gathers
 * the students and the mean; scatterChart turns them into SVG text, with the grid first, then the
 * mean lines, the dots and the names. Positions come from the rectangle plot and two Axis scales,
 * and the list of taken boxes keeps the names apart.
 */
#include "reports/report.h"
#include "store/progress.h"

#include <QRectF>
#include <algorithm>

namespace mp::server {
namespace {

// x is effort, and y attainment.
struct Plotted {
    QString name;
    QPointF points;
};

// A scale from 0 in round steps, ending beyond the largest value.
struct Axis {
    // The steps run 1, 2, 5, 10, 20, 50 and so on, until the largest value is below seven of them.
    // For 34 the step is 5; 34 / 5 + 0.4 is 7.2, so the end is 8 steps, or 40, because 35 would
    // lie too close. When nobody has points the end is 1, so dividing by it in scatterChart works.
    explicit Axis(double largest)
    {
        for (int turn = 0; largest >= 7.0 * step; ++turn)
            step = turn % 3 == 1 ? step / 2 * 5 : step * 2;
        end = (static_cast<int>(largest / step + 0.4) + 1) * step;
    }

    int step = 1;
    int end;
};

// In the view box of 750 by 446 this leaves 64 at the left for the numbers, and 60 below for the
// numbers and the axis title.
const QRectF plot(64, 36, 666, 350);

// The attributes go in as markup and must come from this file; only the text is escaped. One arg
// call fills all four places at once, so a % in a name is not taken for a place.
QString label(QPointF at, const QString& text, const QString& attributes)
{
    return QString("<text x='%1' y='%2' %3>%4</text>\n")
        .arg(QString::number(at.x()), QString::number(at.y()), attributes, text.toHtmlEscaped());
}

QString line(QPointF from, QPointF to, const QString& attributes)
{
    return QString("<path d='M%1 %2L%3 %4' %5/>\n").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()).arg(attributes);
}

// The name beside its dot, wherever it covers nothing. In a crowd it is left out; the table has everyone.
QString nameBeside(QPointF dot, const QString& name, QList<QRectF>& taken)
{
    // The width is an estimate of 11.5 for each character, so a name of six takes 69.
    const QSizeF size(11.5 * name.size(), 19);
    const double half = size.height() / 2;
    // Tried in turn: right, left, above, below, and above to the right. The first free place wins,
    // so students early in the list have the better choice.
    for (const QPointF corner :
         {QPointF(8, -half), QPointF(-8 - size.width(), -half), QPointF(-size.width() / 2, -8 - size.height()),
          QPointF(-size.width() / 2, 8), QPointF(6, -6 - size.height())}) {
        const QRectF box(dot + corner, size);
        if (plot.contains(box) &&
            std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(box); })) {
            taken.append(box);
            return label({box.center().x(), box.bottom() - 4}, name, "text-anchor='middle' fill='#1b2333'");
        }
    }
    return {};
}

QString scatterChart(const QList<Plotted>& students, QPointF mean)
{
    QPointF largest;
    for (const auto& [name, points] : students)
        largest = {std::max(largest.x(), points.x()), std::max(largest.y(), points.y())};
    const Axis across(largest.x());
    const Axis up(largest.y());
    // SVG counts y downwards, so the height is taken off the bottom edge, and 0, 0 falls on the
    // lower left corner.
    const auto place = [&](double x, double y) {
        return plot.bottomLeft() + QPointF(x / across.end * plot.width(), -y / up.end * plot.height());
    };

    const QString grid = "stroke='#d9dee8'";
    const QString middle = "text-anchor='middle'";
    QString svg = "<svg viewBox='0 0 750 446' font-size='16' fill='#566074'>\n";
    for (int x = 0; x <= across.end; x += across.step)
        svg +=
            line(place(x, 0), place(x, up.end), grid) + label(place(x, 0) + QPointF(0, 22), QString::number(x), middle);
    for (int y = 0; y <= up.end; y += up.step)
        svg += line(place(0, y), place(across.end, y), grid) +
               label(place(0, y) + QPointF(-10, 5), QString::number(y), "text-anchor='end'");
    svg += label({plot.center().x(), 434}, "Effort (all points)", middle + " font-weight='600'") +
           label({16, 22}, "Attainment (achievement points)", "font-weight='600'");

    const QString dashed = "stroke='#566074' stroke-width='1.5' stroke-dasharray='6 5'";
    svg += line(place(mean.x(), 0), place(mean.x(), up.end), dashed) +
           line(place(0, mean.y()), place(across.end, mean.y()), dashed);

    // Every dot is entered before the first name is placed; otherwise a name could cover a dot
    // that is drawn later. The box of 12 fits a circle of radius 6.
    QList<QRectF> taken;
    for (const auto& [name, points] : students)
        taken.append(QRectF(-6, -6, 12, 12).translated(place(points.x(), points.y())));
    for (const auto& [name, points] : students) {
        const QPointF dot = place(points.x(), points.y());
        // The title element gives the name when the pointer rests on the dot, also where no name
        // could be drawn beside it.
        svg += QString("<circle cx='%1' cy='%2' r='6' fill='#2347b2' stroke='white'><title>%3</title></circle>\n")
                   .arg(QString::number(dot.x()), QString::number(dot.y()), name.toHtmlEscaped()) +
               nameBeside(dot, name, taken);
    }
    return svg + "</svg>";
}

QString compared(double value, double mean)
{
    return value > mean ? "Above average" : value < mean ? "Below average" : "Average";
}

Report effortQuadrant(Request& request)
{
    QList<Plotted> students;
    QPointF mean;
    for (const User& student : request.studentsOfClass("chosenyeargroup")) {
        students.append(
            {student.name, QPoint(student.totalPoints, achievementPoints(scoresOf(request.db, student.id)))});
        mean += students.last().points;
    }
    // An empty class divides by 1, which leaves the mean at 0, 0.
    mean /= std::max<qsizetype>(students.size(), 1);

    Table table{.columns = {{"User id", Column::Text},
                            {"All points"},
                            {"Effort", Column::Text},
                            {"Achievement points"},
                            {"Attainment", Column::Text}}};
    for (const auto& [name, points] : students)
        table.rows.append({name, points.toPoint().x(), compared(points.x(), mean.x()), points.toPoint().y(),
                           compared(points.y(), mean.y())});
    return {.title = "Effort and attainment",
            .subject = describeClass(request, "chosenyeargroup"),
            .note =
                "Effort counts the questions marked; attainment is the sum of the latest scores. The dashed lines are "
                "the averages, so a student at the lower right is working hard and may need help.",
            .tables = {table},
            .chart = scatterChart(students, mean)};
}

const Pages pages{reportPage("QuenSeffortquadrant.php", Access::Staff, effortQuadrant, asHtml)};

} // namespace
} // namespace mp::server
