/*
 * Packs a text into compressed bytes followed by their MD5 digest, and unpacks such bytes after
 * checking the digest. The last upload and the last download stay in the object, and
 * CheckSaveOnDatabase compares their digests, so it needs an earlier ConvertStringToZip on the
 * same object. Standard exceptions thrown while converting are logged and come back as nullopt.
 */
#include "progress/ZipConverter.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/ROOT_DebugManager.h"
#include "engine/io/Md5.h"
#include "engine/io/Zlib.h"

namespace Root {

namespace {

// Joins the message of an exception with that of the one nested directly in it; deeper ones are
// left out. A nested object that is not a std::exception adds nothing.
std::string Messages(const std::exception& e) {
    std::string text = e.what();
    try {
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        text += "\n" + std::string(inner.what());
    } catch (...) {
    }
    return text;
}

}  // namespace

std::vector<uint8_t> ZipConverter::CreateZipWithChecksum() {
    std::vector<uint8_t> packed = engine::Zlib::Compress(upload_.FileToCompress);
    // The digest covers the compressed bytes, not the text, so the reading side can check it
    // before it decompresses.
    upload_.Checksum = ComputeChecksum(packed);
    packed.insert(packed.end(), upload_.Checksum.begin(), upload_.Checksum.end());
    return packed;
}

std::optional<std::vector<uint8_t>> ZipConverter::ConvertStringToZip(const std::string& text) {
    // Starts with an empty checksum, so after a failed compression CheckSaveOnDatabase answers
    // false instead of comparing with an older upload.
    upload_ = UploadData{{}, text};
    try {
        std::vector<uint8_t> packed = CreateZipWithChecksum();
        LogCompressData(text, packed);
        ROOT_DebugManager::Log("Convert string to zip success");
        return packed;
    } catch (const std::exception& e) {
        ROOT_DebugManager::LogError("Convert string to zip failed:\n" + Messages(e));
        return std::nullopt;
    }
}

std::optional<std::string> ZipConverter::ConvertZipToString(const std::vector<int>& values) {
    download_ = DownloadData{{}, values};
    try {
        std::vector<uint8_t> bytes;
        bytes.reserve(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            // The cast below would wrap silently, turning 256 into 0 and -1 into 255.
            if (values[i] < 0 || values[i] > 255)
                throw std::invalid_argument("Value " + std::to_string(values[i]) + " at " + std::to_string(i) +
                                            " is not a byte.");
            bytes.push_back(static_cast<uint8_t>(values[i]));
        }
        // Keeps the split below from landing before the first byte.
        if (bytes.size() < ChecksumBytes) throw std::invalid_argument("Too short to hold a checksum.");
        const auto split = bytes.end() - static_cast<std::ptrdiff_t>(ChecksumBytes);
        download_.Checksum.assign(split, bytes.end());
        const std::span<const uint8_t> stream(bytes.data(), bytes.size() - ChecksumBytes);
        // Compared before decompressing, so damaged bytes do not reach the decompressor.
        if (!CheckChecksum(ComputeChecksum(stream), download_.Checksum)) throw std::runtime_error(ChecksumMismatch);
        std::string why;
        std::optional<std::string> text = engine::Zlib::Decompress(stream, MaxTextBytes, &why);
        if (!text) throw std::runtime_error(why);
        ROOT_DebugManager::Log("Convert zip to string success");
        return text;
    } catch (const std::exception& e) {
        ROOT_DebugManager::LogError("Convert zip to string failed:\n" + Messages(e));
        return std::nullopt;
    }
}

bool ZipConverter::CheckSaveOnDatabase(const std::vector<int>& values) {
    // Called for its side effect as well: it fills the download_ checksum that the next line
    // compares.
    if (!ConvertZipToString(values)) return false;
    return !upload_.Checksum.empty() && CheckChecksum(upload_.Checksum, download_.Checksum);
}

std::vector<uint8_t> ZipConverter::ComputeChecksum(std::span<const uint8_t> bytes) {
    const engine::Md5::Digest digest = engine::Md5::Of(bytes);
    return {digest.begin(), digest.end()};
}

bool ZipConverter::CheckChecksum(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    // With both ends given, std::equal returns false for different lengths instead of reading past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

void ZipConverter::LogCompressData(const std::string& text, std::span<const uint8_t> bytes) {
    ROOT_DebugManager::Log("Before compression: " + std::to_string(text.size()));
    ROOT_DebugManager::Log("After compression: " + std::to_string(bytes.size()));
}

}  // namespace Root
