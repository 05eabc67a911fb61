/*
 * Draws a report as an A4 PDF in memory. `writePdf` sets up the page and hands over to `Printer`,
 * which keeps the position `y` and moves it down as paragraphs and rows are drawn. A table too
 * wide for the page is first split into bands, and each band is printed as a table of its own.
 * Heights are measured before drawing, so that `makeRoom` can turn the page in time.
 */
#include "reports/report.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <numeric>

namespace mp::server {
namespace {

// Lengths are in tenths of a point, since fonts come only in whole units.
constexpr int resolution = 720;
constexpr double padding = 40;
constexpr double signSize = 60;
constexpr double signRoom = 90;
constexpr double leastProseWidth = 1900;
constexpr double footerHeight = 220;

const QColor textInk(0x1b2333);
const QColor mutedInk(0x566074);
const QColor accentInk(0x2347b2);
const QColor ruleInk(0xd9dee8);
const QColor headingTint(0xe7edfb);
const QColor totalTint(0xf3f5f9);

// Sizes are pixels at 720 to the inch, so 95 comes out as 9.5 points.
QFont inter(int size, QFont::Weight weight = QFont::Normal)
{
    QFont font("Inter");
    font.setPixelSize(size);
    font.setWeight(weight);
    // Inter would otherwise draw the password 2x3 with a times sign.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A long id or password has no spaces to break at, and is of no use cut short.
int wrappingOf(const QString& text)
{
    return text.size() > 12 && !text.contains(' ') ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
}

// A column as it stands on the paper.
struct Placed {
    qsizetype index;
    Column::Kind kind;
    double width;
};

// The columns that share the width of a page.
using Band = QList<Placed>;

double widthOf(const Band& band)
{
    return std::accumulate(band.begin(), band.end(), 0.0,
                           [](double sum, const Placed& each) { return sum + each.width; });
}

// Sets a report on A4 pages, from the top down.
class Printer
{
public:
    // The width and bottom are read from the writer once, so its resolution and page layout must
    // be set before a `Printer` is made.
    Printer(QPdfWriter& writer, const Report& report)
        : writer(writer), report(report), painter(&writer), width(writer.width()),
          bottom(writer.height() - footerHeight)
    {
    }

    void print()
    {
        // The first page gets its footer here, and later ones from `makeRoom`. Each call also
        // counts a page, so a second call on one page would put the numbering out.
        footer();
        paragraph(report.title, inter(180, QFont::Bold), textInk);
        paragraph(report.subject, headingFont, accentInk);
        paragraph(report.tables.isEmpty() ? report.whenEmpty : report.note, plainFont, mutedInk);
        if (!report.tables.isEmpty())
            legend();
        for (const Table& table : report.tables)
            for (const Band& band : bandsOf(table))
                printBand(table, band);
    }

private:
    QSizeF measure(const QString& text, const QFont& font, double room = 1e6) const
    {
        // Uses the same wrapping as `write`, so that the measured height is the height drawn. The
        // default room is so wide that text stays on one line, which gives its natural width.
        return QFontMetricsF(font, &writer).boundingRect({0, 0, room, 1e6}, wrappingOf(text), text).size();
    }

    void write(const QRectF& box, int alignment, const QString& text, const QFont& font, const QColor& ink = textInk)
    {
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(box, alignment | wrappingOf(text), text);
    }

    void paragraph(const QString& text, const QFont& font, const QColor& ink)
    {
        if (text.isEmpty())
            return;
        const double height = measure(text, font, width).height();
        write({0, y, width, height}, Qt::AlignLeft, text, font, ink);
        y += height + padding;
    }

    void footer()
    {
        const QRectF box(0, bottom, width, footerHeight);
        write(box, Qt::AlignBottom | Qt::AlignLeft, report.title + ", " + report.footer, inter(80), mutedInk);
        write(box, Qt::AlignBottom | Qt::AlignRight, "Page " + QString::number(++page), inter(80), mutedInk);
    }

    // Says whether it had to turn the page.
    bool makeRoom(double height)
    {
        // A block that ends exactly at the bottom still fits. The footer has its own strip below
        // that, so the content never has to allow for it.
        if (y + height <= bottom)
            return false;
        writer.newPage();
        footer();
        y = 0;
        return true;
    }

    void legend()
    {
        double x = 0;
        double height = 0;
        for (int rating = 0; rating < report.legend.size(); ++rating) {
            Cell cell(report.legend[rating]);
            // The place in the legend becomes the rating, so the texts must stand in the order of
            // the `Rating` values and be no more than `ratingLooks` has entries.
            cell.rating = static_cast<Rating>(rating);
            const QRectF box({x, y}, measure(cell.text, plainFont) + QSizeF(signRoom + 4 * padding, 2 * padding));
            drawRated(box, cell, plainFont);
            x = box.right() + 2 * padding;
            height = box.height();
        }
        // No padding is added here, since `printBand` leaves a gap before its heading.
        y += height;
    }

    double naturalWidth(const Table& table, qsizetype index) const
    {
        const Column& column = table.columns[index];
        if (column.kind == Column::Prose)
            return leastProseWidth;
        // A student's heading is turned on end and so takes no part in the width, which starts
        // from 200 instead.
        double widest = column.kind == Column::Student ? 200 : measure(column.heading, boldFont).width();
        // Body rows are measured in bold too. Totals are printed in bold and share the column, so
        // the wider font has to fit.
        const QFontMetricsF metrics(boldFont, &writer);
        for (const Row& row : table.rows + table.totals)
            widest =
                std::max(widest, metrics.horizontalAdvance(row[index].shown()) + (row[index].rating ? signRoom : 0));
        // No column asks for more than a prose column's least width. Longer text is left to wrap.
        return std::min(widest + (column.kind == Column::Student ? 2 : 4) * padding, leastProseWidth);
    }

    // The students' columns are dealt out over as many bands as they need; the other columns stand in each.
    QList<Band> bandsOf(const Table& table) const
    {
        // With a width of 7500, shared columns of 3000 and students of 500 each, nine students
        // fill a band exactly and the tenth opens another, so 20 students make bands of 9, 9 and
        // 2. A new band starts as a copy of `shared`, which is complete by then only because the
        // students' columns come last. The check on size keeps a band from being closed before it
        // has a student.
        Band shared;
        QList<Band> bands{{}};
        for (qsizetype index = 0; index < table.columns.size(); ++index) {
            const Placed column{index, table.columns[index].kind, naturalWidth(table, index)};
            if (column.kind != Column::Student)
                shared.append(column);
            else if (bands.last().size() > shared.size() && widthOf(bands.last()) + column.width > width)
                bands.append(shared);
            bands.last().append(column);
        }
        // Each band is made to fill the page exactly. Spare width goes to the first prose column.
        // Without one, or when the columns are too wide together, all are scaled alike: 8000 on a
        // page of 7500 shrinks each to 0.9375 of its width.
        for (Band& band : bands) {
            const double natural = widthOf(band);
            const auto prose = std::ranges::find(band, Column::Prose, &Placed::kind);
            if (prose != band.end() && natural < width)
                prose->width += width - natural;
            else
                for (Placed& column : band)
                    column.width *= width / natural;
        }
        return bands;
    }

    double heightOf(const Row& row, const Band& band, const QFont& font, bool isHeader = false) const
    {
        // Starting from one line of the font keeps a row of empty cells from collapsing. Students'
        // cells are not measured, except in the header, where the length of the name on end
        // becomes height.
        double tallest = QFontMetricsF(font, &writer).height();
        for (const Placed& column : band)
            if (const QString& text = row[column.index].text; column.kind != Column::Student)
                tallest = std::max(tallest, measure(text, font, column.width - 2 * padding).height());
            else if (isHeader)
                tallest = std::max(tallest, measure(text, font).width() + padding);
        return tallest + 2 * padding;
    }

    void drawRated(const QRectF& box, const Cell& cell, const QFont& font)
    {
        const RatingLook& look = ratingLooks[static_cast<int>(*cell.rating)];
        painter.fillRect(box, QColor(look.tint));
        // The sign and text are centred as one group. Text 300 wide makes a group of 390, so in a
        // box of 600 the sign starts 105 in and the text 195 in.
        const double left = box.center().x() - (measure(cell.shown(), font).width() + signRoom) / 2;
        const QRectF sign(left, box.center().y() - signSize / 2, signSize, signSize);
        painter.setPen(QPen(QColor(look.ink), 9));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(sign);
        painter.setBrush(QColor(look.ink));
        // Angles are in sixteenths of a degree, anticlockwise from three o'clock. Starting at the
        // top, 180 degrees fills the left half for amber and 360 the whole disc. Red keeps the
        // bare ring.
        if (cell.rating != Rating::Red)
            painter.drawChord(sign, 90 * 16, (cell.rating == Rating::Amber ? 180 : 360) * 16);
        write(box.adjusted(left + signRoom - box.left(), 0, padding, 0), Qt::AlignVCenter, cell.shown(), font);
    }

    void drawOnEnd(const QRectF& box, const QString& text)
    {
        painter.save();
        // After the move and the turn, x runs up the page and y runs to the right, which is why
        // the box's height and width change places below. The restore puts the axes back for the
        // next cell.
        painter.translate(box.bottomLeft());
        painter.rotate(-90);
        write({padding, 0, box.height(), box.width()}, Qt::AlignVCenter, text, boldFont);
        painter.restore();
    }

    void drawRow(const Row& row, const Band& band, const QFont& font, const QColor& tint, bool isHeader = false)
    {
        // Starts with no width at the left edge, carrying only the height. Each column then begins
        // at the right edge of the one before.
        QRectF box(0, y, 0, heightOf(row, band, font, isHeader));
        painter.fillRect(QRectF(0, y, width, box.height()), tint);
        for (const Placed& column : band) {
            box = {box.right(), y, column.width, box.height()};
            const Cell& cell = row[column.index];
            const int across =
                column.kind == Column::Text || column.kind == Column::Prose ? Qt::AlignLeft : Qt::AlignHCenter;
            if (cell.rating)
                drawRated(box, cell, font);
            else if (isHeader && column.kind == Column::Student)
                drawOnEnd(box, cell.text);
            else if (!cell.text.isEmpty())
                write(box.adjusted(padding, padding, -padding, -padding),
                      across | (isHeader ? Qt::AlignBottom : Qt::AlignVCenter), cell.shown(), font);
            // The rules are drawn after the cell, since the tint of a rated cell would cover them.
            painter.setPen(QPen(ruleInk, 6));
            painter.drawLine(box.topLeft(), box.topRight());
            painter.drawLine(box.bottomLeft(), box.bottomRight());
            if (column.kind == Column::Student)
                painter.drawLine(box.topLeft(), box.bottomLeft());
        }
        y = box.bottom();
    }

    void printBand(const Table& table, const Band& band)
    {
        // The headings become a row with a cell for each column of the table, so that a band's
        // indexes work on it as they do on the other rows.
        Row header;
        for (const Column& column : table.columns)
            header.append(column.heading);

        y += 4 * padding;
        constexpr double headingAndFirstRows = 900;
        // Asks for more than the header needs, so that a heading is not left at the foot of a page
        // without rows under it. If the page turns, the gap just added is lost, as `y` goes back
        // to 0.
        makeRoom(heightOf(header, band, boldFont, true) + headingAndFirstRows);
        paragraph(table.heading, headingFont, textInk);
        drawRow(header, band, boldFont, headingTint, true);
        for (qsizetype count = 0; const Row& row : table.rows + table.totals) {
            // With three rows, counts 0 to 2 are body rows and 3 is the first total.
            const bool isTotal = count++ >= table.rows.size();
            const QFont& font = isTotal ? boldFont : plainFont;
            // A page turned inside a band repeats the column headings, but not the table's
            // heading.
            if (makeRoom(heightOf(row, band, font)))
                drawRow(header, band, boldFont, headingTint, true);
            drawRow(row, band, font, isTotal ? totalTint : Qt::white);
        }
    }

    const QFont plainFont = inter(95);
    const QFont boldFont = inter(95, QFont::DemiBold);
    const QFont headingFont = inter(125, QFont::DemiBold);

    QPdfWriter& writer;
    const Report& report;
    QPainter painter;
    const double width;
    const double bottom;
    double y = 0;
    int page = 0;
};

QByteArray writePdf(const Report& report)
{
    // Looks only at the last column, which is enough because students' columns come last. A table
    // must have at least one column.
    const auto hasStudents = [](const Table& table) { return table.columns.last().kind == Column::Student; };
    const auto orientation =
        std::ranges::any_of(report.tables, hasStudents) ? QPageLayout::Landscape : QPageLayout::Portrait;

    QBuffer file;
    file.open(QBuffer::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(report.title);
    writer.setCreator("Maths Practice");
    writer.setResolution(resolution);
    writer.setPageLayout({QPageSize(QPageSize::A4), orientation, {15, 15, 15, 10}, QPageLayout::Millimeter});
    // The printer is a temporary, so its painter ends with this statement and completes the PDF in
    // the buffer. If it were kept in a variable, the data below would be read before the file was
    // finished.
    Printer(writer, report).print();
    return file.data();
}

} // namespace

const Format asPdf{"application/pdf", ".pdf", writePdf};

} // namespace mp::server
