#include "gap/template_file.h"
#include "support/user.h"

namespace mp::gap {
namespace {

const QStringList goodLines = {
    "Template",           "Sign-in,abc123", "",
    "\"anything",         "at,all",         "",
    "Name,Paper 1",       "Year group,11",  "Exam board,AQA",
    "Template number,12", "Question,1,2",   "Objective,Solve |x| = 3,\"Add, then halve 90°\"",
    "Marks,2,3"};

const EditedTemplate good{"Paper 1", "11", 2, "12", goodLines[10], goodLines[11], goodLines[12]};

QByteArray fileWith(int line, const QString& text)
{
    QStringList lines = goodLines;
    lines[line - 1] = text;
    return lines.join('\n').toUtf8();
}

std::optional<EditedTemplate> read(const QByteArray& file)
{
    return readTemplateFile(file, "abc123", "12");
}

} // namespace

TEST(TemplateFile, IsReadHoweverASpreadsheetWritesIt)
{
    const QByteArray files[] = {
        goodLines.join('\n').toUtf8(),
        goodLines.join('\r').toUtf8(),
        "\xEF\xBB\xBF" + goodLines.join("\r\n").toUtf8() + "\r\nmore,lines\r\n",
        fileWith(2, R"("Sign-in","abc123",,)"),
        fileWith(9, "Exam board, aQa ,"),
        fileWith(10, "Template number, 012.0 "),
        fileWith(10, R"("Number, do not change","12")"),
    };
    for (const QByteArray& file : files)
        EXPECT_TRUE(read(file) == good) << file.toStdString();
}

TEST(TemplateFile, QuotedNamesAreWholeAndEachBoardHasItsCode)
{
    EXPECT_EQ(read(fileWith(7, R"(Name,"Paper 1, ""June""",)")).value().gapname, R"(Paper 1, "June")");
    EXPECT_EQ(read(fileWith(7, R"(Name,A 12" ruler)")).value().gapname, R"(A 12" ruler)");

    const std::pair<QString, int> boards[] = {{"edexcel", 1}, {"OCR", 3}, {"Wjec", 4}, {"Eduqas", 5}, {"", 5}};
    for (const auto& [name, code] : boards)
        EXPECT_EQ(read(fileWith(9, "Exam board," + name)).value().gapexamboard, code) << name.toStdString();
}

TEST(TemplateFile, IsRefusedUnlessItIsWholeAndThisTemplates)
{
    const QByteArray whole = goodLines.join('\n').toUtf8();
    const std::pair<const char*, QByteArray> files[] = {
        {"empty", ""},
        {"binary", fileWith(1, QString(QChar::Null))},
        {"not UTF-8", goodLines.join('\n').toLatin1()},
        {"huge", whole + QByteArray(largestTemplateFile, '\n')},
        {"short of a line", goodLines.mid(0, 12).join('\n').toUtf8()},
        {"no marks", fileWith(13, "")},
        {"moved down", '\n' + whole},
        {"another sign-in's", fileWith(2, "Sign-in,abc124")},
        {"no sign-in", fileWith(2, "abc123")},
        {"another template", fileWith(10, "Template number,13")},
        {"not a number", fileWith(10, "Template number,12a")},
        {"no name", fileWith(7, "Name,")},
        {"an open quotation", fileWith(7, "Name,\"Paper")},
        {"no year", fileWith(8, "Year group")},
        {"no board", fileWith(9, "Exam board")},
    };
    for (const auto& [fault, file] : files)
        EXPECT_FALSE(read(file)) << fault;
}

} // namespace mp::gap
