#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

// MD5 (RFC 1321) through libcrypto. MD5 is broken as a cryptographic hash: use it only to
// notice accidental damage, never to trust data someone may have changed on purpose.
class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;
    static Digest Of(std::span<const uint8_t> bytes);
    static Digest Of(std::string_view bytes);
};

}  // namespace engine
