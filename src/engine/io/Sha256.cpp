/*
 * Hashes bytes with SHA-256 through a libcrypto digest context that Update feeds and FinishHex
 * drains and re-arms. The static hashing helpers each run a local object through that same path,
 * with files fed in pieces so memory use stays fixed.
 */
#include "engine/io/Sha256.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace engine {

struct Sha256::Context {
    EVP_MD_CTX* md = nullptr;
    Context() : md(EVP_MD_CTX_new()) {
        if (!md || EVP_DigestInit_ex(md, EVP_sha256(), nullptr) != 1) {
            // The destructor does not run when a constructor throws, so the context is freed here;
            // freeing null does nothing.
            EVP_MD_CTX_free(md);
            throw std::runtime_error("SHA-256 is not available from libcrypto");
        }
    }
    ~Context() { EVP_MD_CTX_free(md); }
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {}
// Defaulted here because unique_ptr needs the complete Context to delete it.
Sha256::~Sha256() = default;

void Sha256::Update(std::string_view bytes) {
    if (!bytes.empty()) EVP_DigestUpdate(context_->md, bytes.data(), bytes.size());
}

void Sha256::Update(std::span<const std::byte> bytes) {
    Update(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string Sha256::FinishHex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->md, digest, &length);
    // A finalised context takes no more data until it is initialised again.
    EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex(static_cast<size_t>(length) * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first: byte 0x3A becomes '3', then 'a'.
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0xF];
    }
    return hex;
}

std::string Sha256::Hex(std::string_view bytes) {
    Sha256 h;
    h.Update(bytes);
    return h.FinishHex();
}

std::string Sha256::Hex(std::span<const std::byte> bytes) {
    Sha256 h;
    h.Update(bytes);
    return h.FinishHex();
}

std::optional<std::string> Sha256::HexOfFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    Sha256 h;
    std::vector<char> chunk(1 << 16);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually falls short, and gcount keeps stale buffer bytes out: 70000 bytes
        // arrive as 65536, then 4464.
        h.Update(std::string_view(chunk.data(), static_cast<size_t>(in.gcount())));
    }
    // Reaching the end sets eof and fail, which is normal; bad marks a read error.
    if (in.bad()) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    return h.FinishHex();
}

bool Sha256::IsHexDigest(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

}  // namespace engine
