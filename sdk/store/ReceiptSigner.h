#pragma once
// Signs the simulated store's purchase records with an Ed25519 key made when the process first
// needs one; the key is never written anywhere, so only this run's billing test server, given
// the public key, can check the receipts. Signatures are standard base64.

#include <string>
#include <string_view>

namespace Sdk {

class ReceiptSigner {
public:
    static std::string Sign(std::string_view data);
    // Checks a signature against a PEM public key (the billing test server's side).
    static bool Verify(std::string_view data, std::string_view signatureBase64,
                       std::string_view publicKeyPem);
    static std::string PublicKeyPem();
};

}  // namespace Sdk
