/*
 * Decides where a world's save and data files live, and joins names taken from data onto those
 * folders. A getter returns the folder that was set, or else the default; the setters make a path
 * absolute before they store it under mutex_. ResolveResource builds on DataFolder and leaves the
 * checking of the name to JoinInside.
 */
#include "engine/io/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/World.h"

#ifndef GAME_DEFAULT_DATA_DIR
#define GAME_DEFAULT_DATA_DIR "data"
#endif

namespace engine {
namespace {

constexpr const char* kGameFolder = "story-game";

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // Services started without a login environment still have a password entry.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a return of 0 with found null, so both are tested. pw_dir
    // points into buffer and is copied into the returned path before buffer is destroyed.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

std::filesystem::path DefaultSaveFolder() {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / kGameFolder;
    }
    std::filesystem::path home = HomeFolder();
    // With no home known, the folder is relative to the working directory.
    if (home.empty()) return kGameFolder;
    return home / ".local" / "share" / kGameFolder;
}

// Folders are kept absolute: the bundle checks compare absolute paths, and a relative folder
// would follow the working directory of whoever reads it.
std::filesystem::path Absolute(const std::filesystem::path& folder) {
    // Empty must stay empty: the getters take an empty member to mean the default.
    if (folder.empty()) return folder;
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    // Normalising is by text alone: "../maps" set from /srv/game becomes /srv/maps. If the working
    // directory cannot be found, the folder stays relative.
    return (ec ? folder : absolute).lexically_normal();
}

}  // namespace

Paths::Paths(World&) {}

Paths& Paths::Of(World& world) { return world.Module<Paths>(); }

std::filesystem::path Paths::SaveFolder() const {
    {
        // The lock covers only save_; the environment and password lookups run after its release.
        std::lock_guard lock(mutex_);
        if (!save_.empty()) return save_;
    }
    return DefaultSaveFolder();
}

std::filesystem::path Paths::DataFolder() const {
    std::lock_guard lock(mutex_);
    return data_.empty() ? std::filesystem::path(GAME_DEFAULT_DATA_DIR) : data_;
}

// DataFolder takes mutex_ itself, and the mutex is not recursive, so this must not be called with
// it held.
std::filesystem::path Paths::ResourcesFolder() const { return DataFolder() / "resources"; }

void Paths::SetSaveFolder(const std::filesystem::path& folder) {
    std::filesystem::path absolute = Absolute(folder);
    std::lock_guard lock(mutex_);
    save_ = std::move(absolute);
}

void Paths::SetDataFolder(const std::filesystem::path& folder) {
    std::filesystem::path absolute = Absolute(folder);
    std::lock_guard lock(mutex_);
    data_ = std::move(absolute);
}

std::optional<std::filesystem::path> Paths::ResolveResource(std::string_view relative) const {
    return JoinInside(ResourcesFolder(), relative);
}

std::optional<std::filesystem::path> Paths::JoinInside(const std::filesystem::path& base, std::string_view relative) {
    if (relative.find('\0') != std::string_view::npos) return std::nullopt;
    if (!relative.empty() && (relative.front() == '/' || relative.front() == '\\')) return std::nullopt;
    // Outside Windows the filesystem library sees "C:" as an ordinary name, so the drive prefix is
    // matched by hand.
    if (relative.size() >= 2 && relative[1] == ':' &&
        ((relative[0] >= 'A' && relative[0] <= 'Z') || (relative[0] >= 'a' && relative[0] <= 'z'))) {
        return std::nullopt;
    }

    std::vector<std::string_view> parts;
    size_t start = 0;
    // Splits at both separators: "a//./b\c" gives a, b and c. With <=, a trailing separator yields
    // one last empty part, which is dropped.
    while (start <= relative.size()) {
        size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        // Refused even where the path would stay inside, as in "a/../b".
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    if (parts.empty()) return std::nullopt;

    std::filesystem::path result = base;
    // No part holds a '/', so this can only append; an absolute operand would replace base.
    for (std::string_view part : parts) result /= std::filesystem::path(std::string(part));
    return result;
}

}  // namespace engine
