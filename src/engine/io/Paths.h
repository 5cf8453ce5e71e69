#pragma once
// engine/io: the save, data and resources folders, asynchronous file and web requests, and
// the settings store. Needs core; SQLite for the store, libcurl for remote requests.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

namespace engine {

class World;

// Where a world keeps its files. Each world has its own folders, made on first use with the
// defaults (from the environment and the build) and gone with the world; the runner, tests and
// tools point them elsewhere with the setters (an empty path restores the default). Made on
// the world's thread; once made, safe to read and set from any thread.
class Paths {
public:
    explicit Paths(World& world);
    Paths(const Paths&) = delete;
    Paths& operator=(const Paths&) = delete;

    static Paths& Of(World& world);

    // Persistent player data: $XDG_DATA_HOME/story-game, else ~/.local/share/story-game.
    std::filesystem::path SaveFolder() const;
    // Game data and streamed assets: GAME_DEFAULT_DATA_DIR from the build unless set.
    std::filesystem::path DataFolder() const;
    // Packaged resources: DataFolder()/resources.
    std::filesystem::path ResourcesFolder() const;

    // A relative folder is taken from the working directory now and kept absolute.
    void SetSaveFolder(const std::filesystem::path& folder);
    void SetDataFolder(const std::filesystem::path& folder);

    // A resource path by its name relative to ResourcesFolder(), or nullopt when the name
    // would leave that folder (see JoinInside).
    std::optional<std::filesystem::path> ResolveResource(std::string_view relative) const;

    // base/relative for names that come from data. Refuses (nullopt) a relative path that is
    // empty or names base itself, is absolute (including "C:" drive prefixes), has a ".."
    // component anywhere, or holds a NUL. Both '/' and '\' separate components, so names
    // written on Windows cannot sneak a ".." past the check. Purely lexical: links inside base
    // are trusted. The result is normalised (no "." or empty components).
    static std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& base, std::string_view relative);

private:
    mutable std::mutex mutex_;
    std::filesystem::path save_;
    std::filesystem::path data_;
};

}  // namespace engine
