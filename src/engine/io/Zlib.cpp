/*
 * Packs text into a zlib stream and unpacks one again, both in a single call that holds the whole
 * data in memory. Compress throws when it fails, while Decompress reports failure through Nullopt
 * and an optional message, so damaged input is an ordinary result. No state is kept between calls.
 */
#include "engine/io/Zlib.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

namespace engine {

namespace {

void Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
}

}  // namespace

std::vector<uint8_t> Zlib::Compress(std::string_view bytes) {
    // uLong is only 32 bits wide on some platforms, Windows among them, where the casts below
    // would cut a larger size short.
    if (bytes.size() > std::numeric_limits<uLong>::max()) throw std::length_error("text too long for zlib");
    uLongf bound = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<uint8_t> out(bound);
    const int result = compress2(out.data(), &bound, reinterpret_cast<const Bytef*>(bytes.data()),
                                 static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION);
    if (result != Z_OK) throw std::runtime_error(std::string("zlib compression failed: ") + zError(result));
    // compress2 has replaced the worst-case size in bound with the number of bytes it wrote.
    out.resize(bound);
    return out;
}

std::optional<std::string> Zlib::Decompress(std::span<const uint8_t> stream, size_t maxBytes, std::string* error) {
    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        Fail(error, "zlib could not start inflating");
        return std::nullopt;
    }
    std::string out;
    unsigned char chunk[16384];
    // The input is handed over in one piece, so its size must fit zlib's counter.
    if (stream.size() > std::numeric_limits<uInt>::max()) {
        inflateEnd(&z);
        Fail(error, "zlib stream too long");
        return std::nullopt;
    }
    z.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(stream.data()));
    z.avail_in = static_cast<uInt>(stream.size());
    int result = Z_OK;
    // A stream cut short cannot loop forever: once inflate can make no progress it returns
    // Z_BUF_ERROR, which ends the call.
    while (result != Z_STREAM_END) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        result = inflate(&z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            const std::string why = z.msg ? z.msg : (result == Z_BUF_ERROR ? "the stream ends early" : zError(result));
            inflateEnd(&z);
            Fail(error, "not a whole zlib stream: " + why);
            return std::nullopt;
        }
        out.append(reinterpret_cast<const char*>(chunk), sizeof chunk - z.avail_out);
        // Checked after each chunk, so out outgrows the limit by at most 16384 bytes. Exactly
        // maxBytes still passes.
        if (out.size() > maxBytes) {
            inflateEnd(&z);
            Fail(error, "the stream inflates beyond " + std::to_string(maxBytes) + " bytes");
            return std::nullopt;
        }
    }
    const bool trailing = z.avail_in != 0;
    inflateEnd(&z);
    if (trailing) {
        Fail(error, "bytes follow the end of the zlib stream");
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
