/*
 * Turns lines of name=value and environment variables into Settings, or throws a SettingsError.
 * The function valuesOf merges both sources into a map, and parseSettings then checks the entries
 * one by one, addresses through addressOf and the certificate through the network module. All
 * loadSettings adds is the text of a file.
 */
#include "app/settings.h"

#include "modules/module.h"
#include "net/transport.h"

#include <QFile>

namespace mp {
namespace {

using Values = std::map<QString, QString>;

// A name must stand here to be accepted in a line, to be looked up in the environment and to have
// an entry in the map, without which the calls of at() below would throw.
const QStringList names{"server", "certificate", "key", "video", "social", "administration"};

QString variableFor(const QString& name)
{
    return "MATHS_PRACTICE_" + name.toUpper();
}

SettingsError malformed(const QString& name, const QString& rule)
{
    return SettingsError(QString("The setting \"%1\" (%2) %3.").arg(name, variableFor(name), rule));
}

Values valuesOf(const QString& text, const QProcessEnvironment& environment)
{
    Values values;
    int number = 0;
    for (const QString& untrimmed : text.split('\n')) {
        // Counted before blank lines and comments are skipped, so the number in a message is the
        // line's place in the text.
        ++number;
        const QString line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!line.contains('='))
            throw SettingsError(QString("Line %1 of the settings must have the form name=value.").arg(number));
        const QString name = line.section('=', 0, 0).trimmed();
        if (!names.contains(name))
            throw SettingsError(
                QString("There is no setting \"%1\". The settings are: %2.").arg(name, names.join(", ")));
        // Everything after the first equals sign is kept, so "key=a=b" gives "a=b". If a name is
        // repeated, its last line wins.
        values[name] = line.section('=', 1).trimmed();
    }
    // This also gives names without a line an empty entry. A variable that is present but empty
    // still overrides its line.
    for (const QString& name : names)
        values[name] = environment.value(variableFor(name), values[name]);
    return values;
}

QUrl addressOf(const Values& values, const QString& name, const QStringList& schemes = {"https", "http"})
{
    const QString& text = values.at(name);
    const QUrl url(text, QUrl::StrictMode);
    // An empty text passes and gives an empty address, which callers read as "not set". Strict
    // parsing refuses a malformed address where the tolerant mode would repair it.
    if (!text.isEmpty() && (!url.isValid() || url.host().isEmpty() || !schemes.contains(url.scheme())))
        throw malformed(name, "must be an address that begins with " + schemes.join(":// or ") + "://");
    return url;
}

// Only a certificate named in the settings loads the network module before the window.
bool isCertificate(const QByteArray& pem)
{
    // Static, so the module object is made on the first call and kept for later ones.
    static Module module(Module::installed(networkModuleFile), isCertificateName);
    const auto check = reinterpret_cast<IsCertificate>(module.load());
    if (!check)
        throw SettingsError(module.unloaded("The certificate in the settings cannot be read", "reaches the server"));
    return check(pem);
}

QByteArray certificateAt(const QString& path)
{
    // Returning here keeps the network module unloaded when no certificate is named.
    if (path.isEmpty())
        return {};
    QFile file(path);
    const QByteArray pem = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!isCertificate(pem))
        throw malformed("certificate", "must be the path of a readable certificate in PEM form");
    return pem;
}

} // namespace

Settings parseSettings(const QString& text, const QProcessEnvironment& environment)
{
    const Values values = valuesOf(text, environment);
    ServerAddress server{addressOf(values, "server", {"https"}), values.at("key"),
                         certificateAt(values.at("certificate")), addressOf(values, "video")};
    if (server.url.hasQuery() || server.url.hasFragment())
        throw malformed("server", "must be an address without \"?\" or \"#\"");
    // Both may be empty, which means the local server. Once either is set, the key must be valid.
    if (!(server.url.isEmpty() && server.key.isEmpty()) && !PasswordScrambler::isKey(server.key))
        throw malformed("key", "must be the server's key of 56 digits");
    // Without a video address, videos come from the server's host over plain http; the port and
    // path of the server's address are not carried over.
    if (server.videoUrl.isEmpty() && !server.url.isEmpty()) {
        server.videoUrl.setScheme("http");
        server.videoUrl.setHost(server.url.host());
    }
    return {server, addressOf(values, "social"), addressOf(values, "administration")};
}

Settings loadSettings(const QString& path, const QProcessEnvironment& environment)
{
    QFile file(path);
    // A file that exists but cannot be opened is an error. A missing one counts as empty text, and
    // the environment can still supply every setting.
    if (file.exists() && !file.open(QIODevice::ReadOnly))
        throw SettingsError("The settings file cannot be read.");
    return parseSettings(file.isOpen() ? QString::fromUtf8(file.readAll()) : QString(), environment);
}

} // namespace mp
