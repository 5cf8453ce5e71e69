#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// SHA-256 through libcrypto, as lower-case hex (64 characters). Bundles check their assets
// with it, downloads check whole files, and the game compares bundle files to its settings.
class Sha256 {
public:
    static std::string Hex(std::span<const std::byte> bytes);
    static std::string Hex(std::string_view bytes);
    // Reads the file in chunks; nullopt when it cannot be read (why in *error when given).
    static std::optional<std::string> HexOfFile(const std::filesystem::path& file, std::string* error = nullptr);
    // True for 64 hex digits in either case.
    static bool IsHexDigest(std::string_view text);

    // Incremental form, for data that arrives in pieces.
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;
    void Update(std::string_view bytes);
    void Update(std::span<const std::byte> bytes);
    // The digest of everything given so far; the object then starts afresh.
    std::string FinishHex();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

}  // namespace engine
