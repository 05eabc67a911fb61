/*
 * Checks the reading of an edited template file, starting from one good file of 13 lines. fileWith
 * replaces a single line of it, and read gives the edited template, or nothing when the file is
 * refused. The accepted spellings of the file must equal good, and the refused ones must carry the
 * exact message.
 */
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

// The last three lines are expected back whole, with their quotes and commas; the 2 is the code
// for AQA.
const EditedTemplate good{"Paper 1", "11", 2, "12", goodLines[10], goodLines[11], goodLines[12]};

QByteArray fileWith(int line, const QString& text)
{
    QStringList lines = goodLines;
    // Lines count from 1, as they do in the messages.
    lines[line - 1] = text;
    return lines.join('\n').toUtf8();
}

std::optional<EditedTemplate> read(const QByteArray& file)
{
    return readTemplateFile(file, "abc123", "12").edited;
}

} // namespace

TEST(TemplateFile, IsReadHoweverASpreadsheetWritesIt)
{
    // Three kinds of line ending, a byte order mark, further lines after the thirteenth, added
    // quotes and trailing commas make no difference. The template number is compared by value, so
    // 012.0 is 12, and its label may be changed.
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
    // Inside a quoted name a doubled quote stands for one; in an unquoted name a quote is an
    // ordinary character.
    EXPECT_EQ(read(fileWith(7, R"(Name,"Paper 1, ""June""",)")).value().gapname, R"(Paper 1, "June")");
    EXPECT_EQ(read(fileWith(7, R"(Name,A 12" ruler)")).value().gapname, R"(A 12" ruler)");

    const std::pair<QString, int> boards[] = {{"edexcel", 1}, {"OCR", 3}, {"Wjec", 4}, {"Eduqas", 5}, {"", 5}};
    for (const auto& [name, code] : boards)
        EXPECT_EQ(read(fileWith(9, "Exam board," + name)).value().gapexamboard, code) << name.toStdString();
}

// Each refusal says what is wrong, in words that a teacher can act on.
TEST(TemplateFile, IsRefusedUnlessItIsWholeAndThisTemplates)
{
    const QByteArray whole = goodLines.join('\n').toUtf8();
    const QString notText = "The file is not text: save it as CSV (UTF-8).";
    const QString otherSignIn = "Line 2 is not this sign-in's: open the template as CSV again, and edit that.";
    const QString otherNumber = "Line 10 does not hold this template's number, 12.";
    const std::pair<QString, QByteArray> files[] = {
        {"The file ends at line 1, and a template has 13.", ""},
        {notText, fileWith(1, QString(QChar::Null))},
        {notText, goodLines.join('\n').toLatin1()},
        {"The file is far larger than a template.", whole + QByteArray(largestTemplateFile, '\n')},
        {"The file ends at line 12, and a template has 13.", goodLines.mid(0, 12).join('\n').toUtf8()},
        {"Line 13 holds no marks.", fileWith(13, "")},
        {otherSignIn, '\n' + whole},
        {otherSignIn, fileWith(2, "Sign-in,abc124")},
        {otherSignIn, fileWith(2, "abc123")},
        {otherNumber, fileWith(10, "Template number,13")},
        {otherNumber, fileWith(10, "Template number,12a")},
        {"Line 7 holds no name.", fileWith(7, "Name,")},
        {"Line 7 holds no name.", fileWith(7, "Name,\"Paper")},
        {"Line 8 holds no year group.", fileWith(8, "Year group")},
        {"Line 9 holds no exam board.", fileWith(9, "Exam board")},
        {"Line 11 holds no question numbers.", fileWith(11, " ")},
    };
    for (const auto& [fault, file] : files) {
        const TemplateReading reading = readTemplateFile(file, "abc123", "12");
        EXPECT_FALSE(reading.edited) << fault.toStdString();
        EXPECT_EQ(reading.fault, fault);
    }
    EXPECT_EQ(readTemplateFile(whole, "abc123", "12").fault, "");
}

} // namespace mp::gap
