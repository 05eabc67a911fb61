/*
 * Gives the local server its TLS identity: a private key and a certificate signed with that same
 * key. Both are kept together in `certificate.key` and read back at later starts, so clients can
 * go on trusting the same certificate. A copy of the certificate without the key goes to
 * `certificate.pem` for the clients.
 */
#include "service/certificate.h"

#include "store/private_files.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSslKey>
#include <memory>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace mp::server {
namespace {

// In seconds, as `X509_gmtime_adj` counts. Twenty years come to 630,720,000, which fits even a
// `long` of 32 bits.
constexpr long day = 24 * 60 * 60;

void check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("cannot make the certificate");
}

// Ties an OpenSSL object to its release function, so that it is freed when a later step throws. A
// null object throws here. `Result` is open because `BIO_free` returns an `int` and the others
// nothing.
template <class Object, class Result>
auto owned(Object* object, Result (*release)(Object*))
{
    check(object);
    return std::unique_ptr<Object, decltype(release)>(object, release);
}

// A new private key followed by its certificate, as PEM.
QByteArray newIdentity()
{
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    X509* const made = certificate.get();
    X509_NAME* const name = X509_get_subject_name(made);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Maths Practice local server");
    const auto addresses = owned(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"), X509_EXTENSION_free);
    const auto text = owned(BIO_new(BIO_s_mem()), BIO_free);

    // The chain stops at the first call that fails. The order matters: the subject's name must be
    // complete before it is copied as the issuer, and the signature covers the fields, so it comes
    // after all of them and before the certificate is written out. Validity starts a day back, so
    // that a client whose clock is a little slow accepts it.
    check(X509_set_version(made, X509_VERSION_3) &&
          ASN1_INTEGER_set_uint64(X509_get_serialNumber(made), QRandomGenerator::system()->generate64()) &&
          X509_gmtime_adj(X509_getm_notBefore(made), -day) &&
          X509_gmtime_adj(X509_getm_notAfter(made), 20 * 365 * day) &&
          X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
          X509_set_issuer_name(made, name) && X509_set_pubkey(made, key.get()) &&
          X509_add_ext(made, addresses.get(), -1) && X509_sign(made, key.get(), EVP_sha256()) &&
          PEM_write_bio_PrivateKey(text.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
          PEM_write_bio_X509(text.get(), made));

    // `start` points into the memory of `text`, which is freed on return; the returned byte array
    // makes its own copy first.
    char* start = nullptr;
    const long size = BIO_get_mem_data(text.get(), &start);
    return {start, size};
}

} // namespace

QString certificatePath(const Store& store)
{
    return store.path("certificate.pem");
}

QSslConfiguration serverIdentity(const Store& store)
{
    const QString keyFile = store.path("certificate.key");
    // Key and certificate share one file, so they cannot come from two different runs. Each
    // constructor below picks its own PEM block out of it.
    const QByteArray identity = keptFile(keyFile, newIdentity);
    const QSslCertificate certificate(identity);
    const QSslKey key(identity, QSsl::Ec);
    if (certificate.isNull() || key.isNull())
        throw std::runtime_error(keyFile.toStdString() +
                                 " is damaged: it does not hold the server's key and certificate. Delete it and "
                                 "certificate.pem, and new ones are made at the next start; each client must then be "
                                 "given the new certificate.");
    // Written only when it has changed, so that a start on a full disk need write nothing.
    if (QFile kept(certificatePath(store)); !kept.open(QFile::ReadOnly) || kept.readAll() != certificate.toPem())
        writePrivateFile(certificatePath(store), certificate.toPem());

    QSslConfiguration configuration;
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone); // clients show no certificate of their own
    return configuration;
}

} // namespace mp::server
