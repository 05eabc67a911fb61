#include "catalogue/catalogue.h"
#include "net/account_calls.h"
#include "net/records.h"
#include "support/user.h"
#include "wire/json.h"

namespace mp {
namespace {

const QString stored = R"([
    {"plc": "I can use y=mx c", "topic": "Algebra", "keyarea": "Lines", "data": {"0": {"task": "line", "score": "3"}}},
    {"plc": "Retired", "topic": "Old", "keyarea": "Old", "data": "[]", "note": 7}])";

TEST(Records, ResultsAreReadInEachFormThatTheyAreStoredIn)
{
    const Results results = readResults(stored).value();
    ASSERT_EQ(results.size(), 2);
    EXPECT_EQ(results[0].plc, "I can use y=mx+c");
    EXPECT_EQ(results[0].data, (std::vector<TaskScore>{{"line", 3}}));
    EXPECT_TRUE(results[1].data.empty());
    EXPECT_TRUE(readResults("2000").value().empty());
}

TEST(Records, OnlyAChangedResultIsWrittenAfresh)
{
    Results results = readResults(stored).value();
    results[0].data[0].score = 1;
    results.push_back({"New", "Number", "Sums", {{"sum"}}});
    EXPECT_EQ(json::parse(writeResults(results)), json::parse(R"([
        {"plc": "I can use y=mx+c", "topic": "Algebra", "keyarea": "Lines", "data": [{"task": "line", "score": 1}]},
        {"plc": "Retired", "topic": "Old", "keyarea": "Old", "data": "[]", "note": 7},
        {"plc": "New", "topic": "Number", "keyarea": "Sums", "data": [{"task": "sum", "score": 2000}]}])"));
}

TEST(Records, AScheduleIsReadFromTextsAndWrittenAsNumbers)
{
    const auto schedule = readSchedule(R"([{"day": "5", "month": "0", "year": 2027, "task": "112"}])").value();
    EXPECT_EQ(writeSchedule(schedule), R"([{"day":5,"month":0,"task":112,"year":2027}])");
}

std::optional<LoginReply> loginReplyWith(const QString& members)
{
    return readLoginReply(R"({"status": "success", "sessionid": 55, "idvalue": "a", "token": "bc")" + members + "}",
                          {"DEMO", "ADA", "secret"});
}

TEST(LoginReply, FillsTheSessionFromNumbersOrTexts)
{
    const Session session = loginReplyWith(R"(, "staffmember": "1", "mt": 4, "region": "1", "year": 11, "email": 2000,
        "plcsumvid": "12.9", "lastaccess": "0", "datajson3": "H", "datajson4": "[\"bidmas\"]", "datajson5": "2000",
        "extraquestions": [{"paper": "Paper 1", "list": ["area1"], "targetyeargroup": 11, "tier": "H"}])")
                                .value()
                                .session;
    EXPECT_EQ(session.schoolid, "55");
    EXPECT_EQ(session.securitycode, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_TRUE(session.staffmember);
    EXPECT_EQ(std::tuple(session.membershiptype, session.region, session.therapyvideologincount), std::tuple(4, 1, 12));
    EXPECT_EQ(session.emailaddress, "");
    EXPECT_EQ(session.lastaccess, "0");
    EXPECT_EQ(session.homeworkdata, QuestionKeys{"bidmas"});
    EXPECT_EQ(session.predictedpaperchallenges.at(0).targetyeargroup, session.yeargroup);
}

TEST(LoginReply, AMissingMemberMeansTheStartValue)
{
    const Session session = loginReplyWith(R"(, "lastaccess": 0)").value().session;
    EXPECT_EQ(session.chosentier, "0");
    EXPECT_EQ(session.Lumoexamboard, "ALL");
    EXPECT_EQ(session.lastaccess, "");
    EXPECT_TRUE(session.taskdata.empty());
}

TEST(LoginReply, IsUnreadableWhenAnyPartIs)
{
    for (const char* member :
         {R"("datajson1": "")", R"("datajson1": "[1]")", R"("datajson1": [{"data": 7}])", R"("datajson4": "[{}]")",
          R"("datajson5": "[")", R"("extraquestions": [{"list": 3}])", R"("revisionschedule": true)"})
        EXPECT_FALSE(loginReplyWith(QString(", ") + member)) << member;
    for (const char* whole : {"", "true", "[]", "{}", R"({"status": "success"})"})
        EXPECT_FALSE(readLoginReply(whole, {})) << whole;
}

TEST(LoginReply, ThatCannotBeReadIsARefusalThatSaysSo)
{
    std::optional<LoginReply> heard;
    bool failed = false;
    const ServerCall call = loginCall(
        {"DEMO", "ADA", "secret"}, [&](LoginReply reply) { heard = reply; }, [&] { failed = true; });
    // As from a server whose stored schedule was nested too deep for the reader.
    EXPECT_TRUE(call.onReply(R"({"status":"success","revisionschedule":)" + QString("[").repeated(1100) + "}"));
    ASSERT_TRUE(heard);
    EXPECT_FALSE(heard->succeeded());
    EXPECT_EQ(heard->status, unreadableLogin);
    EXPECT_FALSE(failed);
}

// The server keeps no document beyond these bounds, so whatever the application sends must fall within them.
TEST(Records, TheDeepestAndLargestThatTheApplicationSendsAreKept)
{
    Results results;
    std::vector<ScheduleEntry> schedule;
    for (const PlcEntry& skill : builtInCatalogue()) {
        results.push_back({std::string(skill.plc),
                           std::string(skill.topic),
                           std::string(skill.keyarea),
                           {{std::string(skill.question), 99}}});
        schedule.push_back({28, 11, 2027, skill.plcid});
    }
    for (const QString& sent : {writeResults(results), writeSchedule(schedule)}) {
        EXPECT_LE(json::depth(*json::parse(sent)), json::deepestKept);
        EXPECT_LE(sent.size(), json::largestKept);
    }
    EXPECT_EQ(json::depth(*json::parse(writeResults(results))), 4);
    EXPECT_EQ(json::depth(*json::parse(R"([1,{"a":[]},[[2]]])")), 3);
}

} // namespace
} // namespace mp
