#include "tests/support/http/TestCertificates.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <stdexcept>

namespace TestSupport {
namespace {

void Check(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(std::string("TestCertificates: ") + what);
}

void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension && X509_add_ext(cert, extension, -1) == 1, "extension");
    X509_EXTENSION_free(extension);
}

X509* MakeCertificate(const char* commonName, const char* altNames, EVP_PKEY* key, X509* issuer,
                      EVP_PKEY* issuerKey, long serial) {
    X509* cert = X509_new();
    Check(cert != nullptr, "certificate");
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : cert;
    if (issuer) {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, signer, NID_subject_alt_name, altNames);
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    Check(X509_sign(cert, issuerKey, EVP_sha256()) > 0, "signing");
    return cert;
}

}  // namespace

TestCertificates::TestCertificates(const char* subjectAltNames) {
    caKey_ = EVP_EC_gen("P-256");
    serverKey_ = EVP_EC_gen("P-256");
    Check(caKey_ && serverKey_, "key generation");
    caCert_ = MakeCertificate("Test CA", nullptr, caKey_, nullptr, caKey_, 1);
    serverCert_ = MakeCertificate("Test server", subjectAltNames, serverKey_, caCert_, caKey_, 2);

    static std::atomic<int> counter{0};
    caFile_ = std::filesystem::temp_directory_path() /
              ("wc-test-ca-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".pem");
    FILE* out = std::fopen(caFile_.c_str(), "w");
    Check(out != nullptr, "CA file");
    bool written = PEM_write_X509(out, caCert_) == 1;
    std::fclose(out);
    Check(written, "CA file");
}

TestCertificates::~TestCertificates() {
    std::error_code ignored;
    std::filesystem::remove(caFile_, ignored);
    X509_free(serverCert_);
    X509_free(caCert_);
    EVP_PKEY_free(serverKey_);
    EVP_PKEY_free(caKey_);
}

}  // namespace TestSupport
