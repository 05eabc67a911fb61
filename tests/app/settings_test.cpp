/*
 * Checks how settings are read from text and from the environment: defaults, precedence and
 * errors. Several cases build on the shared two-line text remote, to which they add lines before
 * or after.
 */
#include "app/settings.h"
#include "support/user.h"

#include <gmock/gmock.h>

namespace mp {
namespace {

// A long run of one digit, so that the last test can detect the value in a message by looking for
// 7777.
const QString key(56, '7');
// One line has spaces around its equals sign and the other has none, so both forms are read. The
// closing newline lets a test append a third line.
const QString remote = "server = https://maths.example:8443\nkey=" + key + "\n";

TEST(Settings, WithNoneTheLocalServerIsUsed)
{
    const Settings settings = loadSettings("/no/such/settings.conf", {});
    EXPECT_TRUE(settings.server.url.isEmpty());
    EXPECT_EQ(settings.server.key, "");
}

TEST(Settings, VideosComeFromTheServersHostUnlessTheyAreSet)
{
    // The default takes over the host, but neither the https scheme nor port 8443.
    EXPECT_EQ(parseSettings(remote).server.videoUrl.toString(), "http://maths.example");
    EXPECT_EQ(parseSettings(remote + "video=https://films.example").server.videoUrl.host(), "films.example");
}

TEST(Settings, TheEnvironmentOverridesTheFile)
{
    QProcessEnvironment environment;
    environment.insert("MATHS_PRACTICE_SERVER", "https://other.example");
    // A variable that is set but empty still overrides: it clears the address from the file, while
    // the key, which has no variable here, stays.
    environment.insert("MATHS_PRACTICE_SOCIAL", "");
    const Settings settings = parseSettings(
        "# Ours\r\n\r\nsocial=https://social.example\r\nadministration=https://office.example/?a=b\r\n" + remote,
        environment);
    EXPECT_EQ(settings.server.url.host(), "other.example");
    EXPECT_EQ(settings.server.key, key);
    EXPECT_TRUE(settings.socialMedia.isEmpty());
    // The value holds an equals sign of its own, so a line must be split at the first one.
    EXPECT_EQ(settings.userAdministration.toString(), "https://office.example/?a=b");
}

TEST(Settings, AMalformedOneIsNamedAndItsValueIsNot)
{
    const std::pair<QString, const char*> cases[] = {
        {"server=http://maths.example", "\"server\""},
        {"server=maths.example", "\"server\""},
        {"server=https://maths.example/?a", "\"server\""},
        {"key=", "\"key\""},
        {"key=7777777", "\"key\""},
        {"key=x" + key.mid(1), "\"key\""},
        {"certificate=/no/such.pem", "\"certificate\""},
        {"video=ftp://films.example", "\"video\""},
        {"social=file:///etc/passwd", "\"social\""},
        {"administration=two words", "\"administration\""},
        {"sever=https://maths.example", "\"sever\""},
        {key, "Line 3"},
    };
    using namespace testing;
    for (const auto& [line, named] : cases)
        EXPECT_THAT([&line = line] { parseSettings(remote + line); },
                    ThrowsMessage<SettingsError>(AllOf(HasSubstr(named), Not(HasSubstr("7777")))))
            << line.toStdString();
}

} // namespace
} // namespace mp
