#pragma once

#include "catalogue/rating.h"
#include "service/routes.h"

#include <optional>

namespace mp::server {

struct Cell {
    Cell() = default;
    Cell(QString text) : text(std::move(text)) {}
    Cell(const char* text) : text(text) {}
    Cell(int number) : text(QString::number(number)) {}

    // "3/4" to a reader. A spreadsheet would take that for a date, so CSV has the bare 3.
    QString shown() const { return outOf > 0 ? text + '/' + QString::number(outOf) : text; }

    QString text;
    int outOf = 0;
    std::optional<Rating> rating;
};

Cell scoreCell(int score, int marks, std::optional<Rating> rating = {});
// Empty when there are no marks.
Cell percentCell(int score, int marks, std::optional<Rating> rating = {});

struct Column {
    enum Kind {
        Text,    // short, set to the left
        Prose,   // takes the spare width, and wraps
        Number,  // centred
        Student, // one of many, with its heading turned on end
    };

    QString heading;
    Kind kind = Number;
};

using Row = QList<Cell>;

struct Table {
    QString heading;
    QList<Column> columns; // those for students come last
    QList<Row> rows;
    QList<Row> totals;
};

// What a report says, whatever its form. Tables without rows are left out.
struct Report {
    QString title;
    QString subject; // whom it is about
    QString note;
    QList<Table> tables;
    QString whenEmpty = "There are no students here.";
    QStringList legend; // the meanings of red, amber and green, if the cells are rated
    QString chart;      // SVG, for the web page only

    // Set by `reportPage`.
    QString footer;
    // On a web page, a table of many students shows a page of them at a time, its own address with `page` added.
    int page = 0;
    QString address;
};

// The meanings of `progressRating` and of `examRating`.
inline const QStringList progressLegend{"Under 50%", "50% to 75%", "Over 75%"};
inline const QStringList examLegend{"Under 50%", "50% to under 75%", "75% or more"};

// Each rating has a shape as well as a colour: a ring, a half disc, a disc.
struct RatingLook {
    const char* ink;
    const char* tint;
};
inline constexpr RatingLook ratingLooks[] = {{"#c22f2f", "#fcebeb"}, {"#8a5a00", "#fdf2d9"}, {"#1b7a45", "#e5f4ea"}};

struct Format {
    const char* type;
    const char* extension;
    QByteArray (*write)(const Report&);
};

extern const Format asHtml;
extern const Format asPdf;
extern const Format asCsv;

// Built apart: a page about a year group can take a while.
Page reportPage(const QString& name, Access access, std::function<Report(Request&)> build, const Format& format);

// "Year 11, class 11A", from the variables of a request.
QString describeYear(const Request& request, const QString& yearName);
QString describeClass(const Request& request, const QString& yearName);
// "AMIRA, class 11A".
QString describeStudent(const User& student);

} // namespace mp::server
