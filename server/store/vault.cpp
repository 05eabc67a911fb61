/*
 * Seals passwords with libsodium's secretbox under one key read from a file, and hashes, checks
 * and invents passwords. The Vault constructor starts libsodium and checks the key's length, so
 * seal and open can rely on both. Seal returns one array that holds the nonce, then the
 * authentication tag and the ciphertext, and open splits it at the same offsets. The free
 * functions at the end keep no state and do not use the vault's key.
 */
#include "store/vault.h"

#include "store/private_files.h"

#include <sodium.h>
#include <stdexcept>

namespace mp::server {
namespace {

constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
// What sealing adds: 24 bytes of nonce and 16 of tag, so an empty password seals to 40 bytes.
constexpr qsizetype overhead = nonceSize + crypto_secretbox_MACBYTES;
constexpr int hashPasses = 2;
constexpr size_t hashMemory = 19 << 20;

unsigned char* bytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

const unsigned char* bytes(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

QByteArray randomBytes(qsizetype count)
{
    QByteArray array(count, 0);
    randombytes_buf(array.data(), count);
    return array;
}

} // namespace

Vault::Vault(const QString& keyFile)
{
    // A repeated start returns 1, not a negative number, so a second Vault can be made.
    if (sodium_init() < 0)
        throw std::runtime_error("cannot start libsodium");
    key = keptFile(keyFile, [] { return randomBytes(crypto_secretbox_KEYBYTES); });
    // The secretbox calls take the key as a bare pointer and read 32 bytes, so a shorter array
    // would be read past its end.
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw std::runtime_error(QString("%1 is damaged: it holds %2 bytes, where a key holds %3. Put the file back "
                                         "from the folder's backup.")
                                     .arg(keyFile)
                                     .arg(key.size())
                                     .arg(crypto_secretbox_KEYBYTES)
                                     .toStdString());
}

QByteArray Vault::seal(const QString& password) const
{
    const QByteArray clear = password.toUtf8();
    // Only the first 24 random bytes remain, as the nonce; tag and ciphertext overwrite the rest.
    // The nonce is new on each call, so sealing one password twice gives different bytes.
    QByteArray sealed = randomBytes(overhead + clear.size());
    crypto_secretbox_easy(bytes(sealed) + nonceSize, bytes(clear), clear.size(), bytes(sealed), bytes(key));
    return sealed;
}

QString Vault::open(const QByteArray& sealed) const
{
    // The size is held at zero because fewer than 40 bytes would make it negative. The length test
    // below comes first, so such input never reaches libsodium.
    QByteArray clear(std::max<qsizetype>(sealed.size() - overhead, 0), 0);
    if (sealed.size() < overhead || crypto_secretbox_open_easy(bytes(clear), bytes(sealed) + nonceSize,
                                                               sealed.size() - nonceSize, bytes(sealed), bytes(key)))
        throw std::runtime_error("a stored password does not fit the password key");
    return QString::fromUtf8(clear);
}

QByteArray hashPassword(const QString& password)
{
    const QByteArray clear = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, clear.constData(), clear.size(), hashPasses, hashMemory) != 0)
        throw std::runtime_error("no memory to hash a password");
    // The text ends in a null and carries its own salt and cost settings, so matchesHash needs
    // only it and the password.
    return hash;
}

bool matchesHash(const QByteArray& hash, const QString& password)
{
    const QByteArray clear = password.toUtf8();
    return !hash.isEmpty() && crypto_pwhash_str_verify(hash.constData(), clear.constData(), clear.size()) == 0;
}

QString randomText(int length, QLatin1String alphabet)
{
    QString text;
    while (text.size() < length)
        text += alphabet[randombytes_uniform(alphabet.size())];
    return text;
}

QString randomPassword()
{
    // The alphabet has 24 letters and 8 digits, so each character adds 5 bits and the password has
    // 40.
    return randomText(8, QLatin1String("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"));
}

} // namespace mp::server
