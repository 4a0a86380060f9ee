#pragma once
// Signs the simulated store's purchase records with an Ed25519 key kept in the store's folder:
// made once, written owner-only to KeyFile, and read again on every later run, so receipts
// stay valid across restarts. Its public half is written beside it to PublicKeyFile for the
// development billing server. Signatures are standard base64.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;  // OpenSSL's EVP_PKEY

namespace Sdk {

class ReceiptSigner {
public:
    static constexpr const char* KeyFile = "receipt-key.pem";
    static constexpr const char* PublicKeyFile = "receipt-key.pub.pem";

    // Reads the folder's key, or makes and writes one when there is none. None, logged, when the
    // key file cannot be read or written; an unreadable key file is never replaced.
    static std::optional<ReceiptSigner> ForFolder(const std::filesystem::path& folder);

    std::string Sign(std::string_view data) const;
    bool Verify(std::string_view data, std::string_view signatureBase64) const;
    std::string PublicKeyPem() const;

    // Checks a signature against a PEM public key (the billing server's side).
    static bool Verify(std::string_view data, std::string_view signatureBase64,
                       std::string_view publicKeyPem);

private:
    explicit ReceiptSigner(std::shared_ptr<evp_pkey_st> key) : key_(std::move(key)) {}

    std::shared_ptr<evp_pkey_st> key_;
};

}  // namespace Sdk
