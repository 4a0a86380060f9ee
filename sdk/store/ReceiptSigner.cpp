#include "sdk/store/ReceiptSigner.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <stdexcept>
#include <vector>

#include "engine/base/Log.h"
#include "engine/os/Files.h"

namespace Sdk {

namespace {

struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using BioPointer = std::unique_ptr<BIO, BioFree>;

std::shared_ptr<EVP_PKEY> Own(EVP_PKEY* key) {
    return key ? std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free) : nullptr;
}

BioPointer ReadBuffer(std::string_view text) {
    return BioPointer(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
}

std::string BioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<std::size_t>(size));
}

std::string PrivateKeyPem(EVP_PKEY* key) {
    BioPointer bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw std::runtime_error("Could not write the receipt key");
    return BioText(bio.get());
}

std::string Base64(const std::vector<unsigned char>& bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

std::optional<std::vector<unsigned char>> FromBase64(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0)
        return std::nullopt;
    std::vector<unsigned char> bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0)
        return std::nullopt;
    std::size_t size = static_cast<std::size_t>(decoded);
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '='; --i)
        --size;  // DecodeBlock counts the padding as zero bytes
    bytes.resize(size);
    return bytes;
}

bool VerifyWith(EVP_PKEY* key, std::string_view data, std::string_view signatureBase64) {
    const auto signature = FromBase64(signatureBase64);
    if (!signature || !key)
        return false;
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key) != 1)
        return false;
    return EVP_DigestVerify(context.get(), signature->data(), signature->size(),
                            reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
}

std::shared_ptr<EVP_PKEY> MakeKey(const std::filesystem::path& file) {
    std::shared_ptr<EVP_PKEY> key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key)
        throw std::runtime_error("Could not make the receipt key");
    // The atomic write makes its file owner-only (0600) from the start.
    if (!Engine::Files::WriteAtomic(file, PrivateKeyPem(key.get())))
        return nullptr;
    return key;
}

std::shared_ptr<EVP_PKEY> ReadKey(const std::filesystem::path& file) {
    const std::optional<std::string> pem = Engine::Files::Read(file);
    if (!pem)
        return nullptr;
    BioPointer bio = ReadBuffer(*pem);
    std::shared_ptr<EVP_PKEY> key =
        Own(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    return key && EVP_PKEY_get_id(key.get()) == EVP_PKEY_ED25519 ? key : nullptr;
}

}  // namespace

std::optional<ReceiptSigner> ReceiptSigner::ForFolder(const std::filesystem::path& folder) {
    const std::filesystem::path keyFile = folder / KeyFile;
    std::shared_ptr<EVP_PKEY> key;
    std::error_code error;
    if (!std::filesystem::exists(keyFile, error) && !error) {
        key = MakeKey(keyFile);
        if (!key)
            return std::nullopt;
    } else {
        key = ReadKey(keyFile);
        if (!key) {
            Engine::Log::Error("[SimulatedStore] The receipt key " + keyFile.string() + " cannot be read");
            return std::nullopt;
        }
    }
    ReceiptSigner signer(std::move(key));
    const std::string publicKey = signer.PublicKeyPem();
    const std::filesystem::path publicFile = folder / PublicKeyFile;
    if (Engine::Files::Read(publicFile) != publicKey && !Engine::Files::WriteAtomic(publicFile, publicKey))
        return std::nullopt;
    return signer;
}

std::string ReceiptSigner::Sign(std::string_view data) const {
    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1)
        throw std::runtime_error("Could not start a receipt signature");
    std::size_t size = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    if (EVP_DigestSign(context.get(), nullptr, &size, bytes, data.size()) != 1)
        throw std::runtime_error("Could not sign a receipt");
    std::vector<unsigned char> signature(size);
    if (EVP_DigestSign(context.get(), signature.data(), &size, bytes, data.size()) != 1)
        throw std::runtime_error("Could not sign a receipt");
    signature.resize(size);
    return Base64(signature);
}

bool ReceiptSigner::Verify(std::string_view data, std::string_view signatureBase64) const {
    return VerifyWith(key_.get(), data, signatureBase64);
}

bool ReceiptSigner::Verify(std::string_view data, std::string_view signatureBase64,
                           std::string_view publicKeyPem) {
    BioPointer bio = ReadBuffer(publicKeyPem);
    if (!bio)
        return false;
    std::shared_ptr<EVP_PKEY> key = Own(PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    return VerifyWith(key.get(), data, signatureBase64);
}

std::string ReceiptSigner::PublicKeyPem() const {
    BioPointer bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key_.get()) != 1)
        throw std::runtime_error("Could not write the receipt public key");
    return BioText(bio.get());
}

}  // namespace Sdk
