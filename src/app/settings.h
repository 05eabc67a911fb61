#pragma once

#include "net/server.h"

#include <QProcessEnvironment>
#include <stdexcept>

namespace mp {

// The settings of an installation, as docs/settings.md describes them.
struct Settings {
    ServerAddress server; // its address is empty when the local server is to be used
    QUrl socialMedia;
    QUrl userAdministration;
};

// Its message names the setting, and never quotes a value.
struct SettingsError : std::runtime_error {
    explicit SettingsError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Reads lines of name=value. A variable of the environment overrides its line. Throws SettingsError.
Settings parseSettings(const QString& text, const QProcessEnvironment& environment = {});

// A file that does not exist holds no settings.
Settings loadSettings(const QString& path, const QProcessEnvironment& environment);

} // namespace mp
