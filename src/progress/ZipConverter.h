#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Root {

// What the last pack kept: the text and the digest of its compressed bytes.
struct UploadData {
    std::vector<uint8_t> Checksum;
    std::string FileToCompress;
};

// What the last unpack kept: the values handed in and the digest they carried.
struct DownloadData {
    std::vector<uint8_t> Checksum;
    std::vector<int> ObjectToDecompress;
};

// Packs a save text for carrying elsewhere: the zlib stream of its UTF-8 bytes followed by
// the 16-byte MD5 digest of that stream. The digest only tells accidental damage in transit
// from a whole pack; MD5 proves nothing about who made the bytes, so a pack is never trusted
// for more than that. The game itself saves plain JSON texts and has no transport for packs.
class ZipConverter {
public:
    static constexpr size_t ChecksumBytes = 16;
    // An unpacked text longer than this is refused: a pack inflating far beyond any save
    // is damage or a trap.
    static constexpr size_t MaxTextBytes = 4 * 1024 * 1024;
    static inline const std::string ChecksumMismatch = "Checksums are not equal. Try log in again.";

    // Nullopt after a reported failure.
    std::optional<std::vector<uint8_t>> ConvertStringToZip(const std::string& /*text*/) { return {}; }  // TODO(saves)
    // Values outside 0..255 are refused, not cut to a byte. Nullopt after a reported failure.
    std::optional<std::string> ConvertZipToString(const std::vector<int>& /*values*/) { return {}; }  // TODO(saves)
    // Whether the values unpack and carry the digest of the last pack.
    bool CheckSaveOnDatabase(const std::vector<int>& /*values*/) { return false; }  // TODO(saves)

    static std::vector<uint8_t> ComputeChecksum(std::span<const uint8_t> /*bytes*/) { return {}; }  // TODO(saves)
    static bool CheckChecksum(std::span<const uint8_t> /*a*/, std::span<const uint8_t> /*b*/) { return false; }  // TODO(saves)
    static void LogCompressData(const std::string& /*text*/, std::span<const uint8_t> /*bytes*/) {}  // TODO(saves)

    const UploadData& LastUpload() const { return upload_; }
    const DownloadData& LastDownload() const { return download_; }

private:
    UploadData upload_;
    DownloadData download_;
};

}  // namespace Root
