#include "support/user.h"
#include "wire/form.h"
#include "wire/json.h"
#include "wire/secrets.h"

namespace mp {
namespace {

TEST(Form, EncodesEverySignThatWouldBeMisread)
{
    const Form form{{"plc", "y=mx+c & é/100%"}, {"empty", ""}, {"plc", "again"}};
    EXPECT_EQ(form.encode(), "plc=y%3Dmx%2Bc%20%26%20%C3%A9%2F100%25&empty=&plc=again");
    EXPECT_EQ(Form::decode(form.encode()).variables, form.variables);
}

TEST(Form, ReadsWhatOtherServersWrite)
{
    const Form form = Form::decode("\n&var1=No+message&junk&success=YQ==&var1=second\r\n");
    EXPECT_EQ(form.find("var1"), "No message");
    EXPECT_EQ(form.find("success"), "YQ==");
    EXPECT_EQ(form.find("junk"), std::nullopt);
    EXPECT_EQ(Form::decode("<html>Error</html>").find("var1"), std::nullopt);
    // A name in another encoding keeps its variable, with the letter that cannot be read replaced; only the local
    // server leaves such a variable out of what it is sent.
    EXPECT_EQ(Form::decode("name=Ren%E9&id=7").find("name"), QString("Ren") + QChar::ReplacementCharacter);
    EXPECT_EQ(Form::decode("name=Ren%E9&id=7", Form::BadText::LeftOut).variables, (QList<Form::Variable>{{"id", "7"}}));
}

TEST(Json, TakesNumbersAsTextsAndListsAsObjects)
{
    EXPECT_EQ(json::integer("12.7 minutes"), 12);
    EXPECT_EQ(json::integer("none", -1), -1);
    EXPECT_EQ(json::integer(1e300, -1), -1);
    EXPECT_EQ(json::text(12345678), "12345678");
    EXPECT_EQ(json::parseList(R"({"10": "c", "2": "b", "0": "a"})"), (QJsonArray{"a", "b", "c"}));
    EXPECT_EQ(json::parseList(R"({"status": "no"})"), std::nullopt);
}

const QString key = "12" + QString(53, '0') + "9";

TEST(PasswordScrambler, AddsTheKeyFromItsLastDigitOnwards)
{
    const PasswordScrambler scrambler(key);
    // "A" + "9" is 65 + 57 = "z"; "B" + "1" is "s"; "C" + "2" is "u".
    EXPECT_EQ(scrambler.scramble("A"), "eg==");
    EXPECT_EQ(scrambler.scramble("ABC"), "enN1");
    EXPECT_EQ(scrambler.scramble("~"), "tw=="); // 183, as one byte
    EXPECT_EQ(scrambler.scramble(""), "");
    EXPECT_EQ(QByteArray::fromBase64(scrambler.scramble(QString(58, 'A')).toLatin1()).right(3), "qzr");
}

TEST(PasswordScrambler, UnscramblesOnlyWhatItCouldHaveMade)
{
    const PasswordScrambler scrambler(key);
    EXPECT_EQ(scrambler.unscramble(scrambler.scramble("az09@~#!*%=-/")), "az09@~#!*%=-/");
    EXPECT_EQ(scrambler.unscramble("not Base64!"), std::nullopt);
    EXPECT_EQ(scrambler.unscramble("AA=="), std::nullopt);
    // 183 less the last key digit, 57, is "~"; 184 less 57 is 127, one above it.
    EXPECT_EQ(scrambler.unscramble("tw=="), "~");
    EXPECT_EQ(scrambler.unscramble("uA=="), std::nullopt);
    EXPECT_EQ(scrambler.unscramble("enN1uA=="), std::nullopt); // "ABC", and then 184 less the third key digit, 48
}

TEST(RollingToken, IsTheDigestOfTheUserIdAndTheSeed)
{
    EXPECT_EQ(rollingToken("a", "bc"), "900150983cd24fb0d6963f7d28e17f72"); // MD5 of "abc", from RFC 1321
}

} // namespace
} // namespace mp
