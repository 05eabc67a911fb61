#pragma once

#include <QString>

namespace mp::server {

// Encrypts the passwords that teachers hand out, under a key kept outside the database.
class Vault
{
public:
    // Makes the key if there is no such file.
    explicit Vault(const QString& keyFile);

    QByteArray seal(const QString& password) const;
    QString open(const QByteArray& sealed) const;

private:
    QByteArray key;
};

// Argon2id, for the passwords that nobody needs to read again.
QByteArray hashPassword(const QString& password);
bool matchesHash(const QByteArray& hash, const QString& password);

QString randomText(int length, QLatin1String alphabet);
// Capitals and digits, without those that are easily taken for one another.
QString randomPassword();

} // namespace mp::server
