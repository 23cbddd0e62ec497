// Certificates made at test time: a private root and server certificates it signs.
#pragma once

#include <string>
#include <vector>

namespace eng::test {

/// A certificate with its private key, both as PEM text.
struct TestCertificate {
    std::string certPem;  ///< the certificate
    std::string keyPem;   ///< its private key
};

/// A private root that signs server certificates, made fresh (and quickly: P-256 keys).
class TestCertificateAuthority {
public:
    TestCertificateAuthority();
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;
    TestCertificateAuthority& operator=(const TestCertificateAuthority&) = delete;

    /// The root certificate, to be trusted by clients.
    [[nodiscard]] const std::string& RootPem() const { return root_.certPem; }
    /// A server certificate signed by the root for these DNS names and IP addresses.
    [[nodiscard]] TestCertificate Issue(const std::vector<std::string>& dnsNames,
                                        const std::vector<std::string>& ipAddresses) const;
    /// A self-signed server certificate for these names that no client trusts.
    [[nodiscard]] static TestCertificate SelfSigned(const std::vector<std::string>& dnsNames);

private:
    TestCertificate root_;
    void* rootKey_ = nullptr;   // EVP_PKEY*
    void* rootCert_ = nullptr;  // X509*
};

}  // namespace eng::test
