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
    std::optional<std::vector<uint8_t>> ConvertStringToZip(const std::string& text);
    // Values outside 0..255 are refused, not cut to a byte. Nullopt after a reported failure.
    std::optional<std::string> ConvertZipToString(const std::vector<int>& values);
    // Whether the values unpack and carry the digest of the last pack.
    bool CheckSaveOnDatabase(const std::vector<int>& values);

    static std::vector<uint8_t> ComputeChecksum(std::span<const uint8_t> bytes);
    static bool CheckChecksum(std::span<const uint8_t> a, std::span<const uint8_t> b);
    static void LogCompressData(const std::string& text, std::span<const uint8_t> bytes);

    const UploadData& LastUpload() const { return upload_; }
    const DownloadData& LastDownload() const { return download_; }

private:
    // Compresses the upload's text, keeps the digest in it and appends it.
    std::vector<uint8_t> CreateZipWithChecksum();

    UploadData upload_;
    DownloadData download_;
};

}  // namespace Root
