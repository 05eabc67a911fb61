/*
 * Scrambles a password by adding a repeating key to its bytes and encoding the sum in Base64, and
 * reverses this with the same key. It also derives a token by hashing a user id and a seed.
 */
#include "wire/secrets.h"

#include <QCryptographicHash>
#include <algorithm>

namespace mp {

bool PasswordScrambler::isKey(const QString& key)
{
    return key.size() == keyLength && std::ranges::all_of(key, [](QChar c) { return c >= '0' && c <= '9'; });
}

char PasswordScrambler::keyAt(qsizetype position) const
{
    // The key is read one place behind: position 0 takes its last character, position 1 its first.
    // The empty case avoids a remainder by zero.
    return key.isEmpty() ? '\0' : key[(position + key.size() - 1) % key.size()];
}

QString PasswordScrambler::scramble(const QString& password) const
{
    QByteArray bytes = password.toLatin1();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] + keyAt(i));
    return bytes.toBase64();
}

std::optional<QString> PasswordScrambler::unscramble(const QString& scrambled) const
{
    auto bytes = QByteArray::fromBase64Encoding(scrambled.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    QString password;
    for (qsizetype i = 0; i < bytes.decoded.size(); ++i) {
        // A sum can pass 127, as 'z' + '9' = 122 + 57 = 179, so the byte is read as unsigned. Only
        // printable ASCII is accepted.
        const int code = static_cast<unsigned char>(bytes.decoded[i]) - keyAt(i);
        if (code < ' ' || code > '~')
            return std::nullopt;
        password += QChar(code);
    }
    return password;
}

QString rollingToken(const QString& userid, const QString& seed)
{
    return QCryptographicHash::hash((userid + seed).toUtf8(), QCryptographicHash::Md5).toHex();
}

} // namespace mp
