#include "engine/io/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

Md5::Digest Md5::Of(std::string_view bytes) {
    Digest digest{};
    unsigned int length = 0;
    // An empty span may have no data pointer; libcrypto wants one all the same.
    static const char kNone = 0;
    if (EVP_Digest(bytes.empty() ? &kNone : bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size())
        throw std::runtime_error("MD5 is not available from libcrypto");
    return digest;
}

Md5::Digest Md5::Of(std::span<const uint8_t> bytes) {
    return Of(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace engine
