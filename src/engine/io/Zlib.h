#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// zlib streams (RFC 1950) through the zlib library.
class Zlib {
public:
    static std::vector<uint8_t> Compress(std::string_view bytes);
    // Nullopt, with why in *error when given, for a stream that is not a whole zlib stream
    // (bad header, damaged data, bytes after its end) or inflates beyond maxBytes.
    static std::optional<std::string> Decompress(std::span<const uint8_t> stream, size_t maxBytes,
                                                 std::string* error = nullptr);
};

}  // namespace engine
