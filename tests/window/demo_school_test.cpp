#include "app/local_server.h"
#include "catalogue/matching.h"
#include "questions/registry.h"
#include "wire/json.h"

#include <QFile>
#include <gmock/gmock.h>

namespace mp {
namespace {

// What the demo school sets is there to be tried, so its homework, predicted papers and paper templates ask only for
// skills that have questions.
TEST(DemoSchool, SetsOnlySkillsThatCanBePractised)
{
    QFile file(LocalServer::demoSchoolFile());
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QJsonValue school = json::parse(file.readAll()).value();

    QStringList unpractised;
    int questions = 0;
    for (const char* sets : {"homework", "predictedPapers"})
        for (const QJsonValue set : school[sets].toArray())
            for (const QJsonValue key : set["questions"].toArray())
                if (++questions; !hasGenerator(key.toString().toStdString()))
                    unpractised.append(key.toString());
    for (const QJsonValue paper : school["templates"].toArray())
        for (const QJsonValue question : paper["questions"].toArray()) {
            const std::string objective = question["objective"].toString().toStdString();
            const PlcEntry* skill = matchSkill(builtInCatalogue(), objective, objective, Wanted::AnySkill);
            if (++questions; skill && !hasGenerator(skill->question))
                unpractised.append(question["objective"].toString());
        }
    EXPECT_GT(questions, 50);
    EXPECT_THAT(unpractised, testing::IsEmpty());
}

} // namespace
} // namespace mp
