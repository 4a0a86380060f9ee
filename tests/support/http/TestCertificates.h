#pragma once
// A certificate authority and a server certificate, made fresh at run time, so TLS tests need no
// files in the tree and no key is ever shipped. The server certificate names 127.0.0.1 and
// localhost unless told other names.

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <string>

namespace TestSupport {

class TestCertificates {
public:
    // subjectAltNames in OpenSSL's form, e.g. "IP:127.0.0.1,DNS:localhost".
    explicit TestCertificates(const char* subjectAltNames = "IP:127.0.0.1,DNS:localhost");
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    X509* ServerCertificate() const { return serverCert_; }
    EVP_PKEY* ServerKey() const { return serverKey_; }
    // The authority's certificate as a PEM file, for the client's CA-file setting.
    const std::filesystem::path& CaFile() const { return caFile_; }

private:
    EVP_PKEY* caKey_ = nullptr;
    X509* caCert_ = nullptr;
    EVP_PKEY* serverKey_ = nullptr;
    X509* serverCert_ = nullptr;
    std::filesystem::path caFile_;
};

}  // namespace TestSupport
