#pragma once

#include <QString>
#include <optional>

namespace mp {

// The form in which a password travels. The key is the installation's 56 digits.
class PasswordScrambler
{
public:
    static constexpr int keyLength = 56;
    static bool isKey(const QString& key);

    explicit PasswordScrambler(const QString& key) : key(key.toLatin1()) {}

    QString scramble(const QString& password) const;
    // Nothing when the text is not a scrambled password.
    std::optional<QString> unscramble(const QString& scrambled) const;

private:
    char keyAt(qsizetype position) const;

    QByteArray key;
};

// The token that a save of results must carry, from the seed of the sign-in or of the last save.
QString rollingToken(const QString& userid, const QString& seed);

} // namespace mp
