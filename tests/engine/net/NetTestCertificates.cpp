// Test certificates made with OpenSSL.
#include "NetTestCertificates.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace eng::test {
namespace {

// Builds P-256 keys and X.509 certificates with OpenSSL and hands them out as PEM text. Every
// certificate, the root included, goes through MakeCert, where a null issuer means it signs
// itself. The authority keeps its root key and certificate as live OpenSSL objects, because Issue
// signs with them later. Issued certificates leave only as PEM copies, so they stay usable after
// the authority is gone.
EVP_PKEY* MakeKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) {
        throw std::runtime_error("cannot make a test key");
    }
    return key;
}

// The null cipher and password arguments leave the key unencrypted, so it loads without a
// passphrase.
std::string KeyPem(EVP_PKEY* key) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    // The data pointer refers to the BIO's own buffer, which has no terminating zero, so the text
    // is copied by length before BIO_free.
    std::string pem(data, static_cast<size_t>(n));
    BIO_free(bio);
    return pem;
}

std::string CertPem(X509* cert) {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    char* data = nullptr;
    long n = BIO_get_mem_data(bio, &data);
    std::string pem(data, static_cast<size_t>(n));
    BIO_free(bio);
    return pem;
}

void AddExtension(X509* cert, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX ctx;
    // No configuration database is attached, so the value string must be complete in itself.
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) {
        throw std::runtime_error("cannot make a certificate extension");
    }
    // X509_add_ext stores a copy at the end of the list (-1), so the caller's extension still has
    // to be freed.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509* MakeCert(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey, bool ca,
               const std::string& altNames, long serial) {
    X509* cert = X509_new();
    // Version numbers count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Starting an hour in the past tolerates small clock differences; the end lies 172800 seconds
    // ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24 * 2);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    // A self-signed certificate names itself as issuer, so its subject must be filled in before
    // this point. The public key must be set too, since the "hash" key identifier is computed from
    // it.
    X509* signer = issuer ? issuer : cert;
    X509_set_issuer_name(cert, X509_get_subject_name(signer));
    AddExtension(cert, signer, NID_basic_constraints, ca ? "critical,CA:TRUE" : "critical,CA:FALSE");
    AddExtension(cert, signer, NID_key_usage, ca ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature");
    AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    if (!altNames.empty()) {
        AddExtension(cert, signer, NID_subject_alt_name, altNames);
    }
    // Signing comes last because the signature covers all the fields and extensions set above.
    if (!X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256())) {
        X509_free(cert);
        throw std::runtime_error("cannot sign a test certificate");
    }
    return cert;
}

std::string AltNames(const std::vector<std::string>& dns, const std::vector<std::string>& ips) {
    std::string s;
    for (const auto& d : dns) {
        s += (s.empty() ? "" : ",") + std::string("DNS:") + d;
    }
    for (const auto& ip : ips) {
        s += (s.empty() ? "" : ",") + std::string("IP:") + ip;
    }
    return s;
}

}  // namespace

TestCertificateAuthority::TestCertificateAuthority() {
    EVP_PKEY* key = MakeKey();
    X509* cert = MakeCert(key, "wendle test root", nullptr, nullptr, true, "", 1);
    root_ = {CertPem(cert), KeyPem(key)};
    rootKey_ = key;
    rootCert_ = cert;
}

TestCertificateAuthority::~TestCertificateAuthority() {
    X509_free(static_cast<X509*>(rootCert_));
    EVP_PKEY_free(static_cast<EVP_PKEY*>(rootKey_));
}

TestCertificate TestCertificateAuthority::Issue(const std::vector<std::string>& dnsNames,
                                                const std::vector<std::string>& ipAddresses) const {
    // Shared by all authorities in the process; the increment comes first, so the first
    // certificate issued gets serial 101.
    static long serial = 100;
    EVP_PKEY* key = MakeKey();
    X509* cert = MakeCert(key, dnsNames.empty() ? "server" : dnsNames.front(), static_cast<X509*>(rootCert_),
                          static_cast<EVP_PKEY*>(rootKey_), false, AltNames(dnsNames, ipAddresses), ++serial);
    TestCertificate out{CertPem(cert), KeyPem(key)};
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

TestCertificate TestCertificateAuthority::SelfSigned(const std::vector<std::string>& dnsNames) {
    EVP_PKEY* key = MakeKey();
    X509* cert = MakeCert(key, dnsNames.empty() ? "server" : dnsNames.front(), nullptr, nullptr, false,
                          AltNames(dnsNames, {}), 7);
    TestCertificate out{CertPem(cert), KeyPem(key)};
    X509_free(cert);
    EVP_PKEY_free(key);
    return out;
}

}  // namespace eng::test
