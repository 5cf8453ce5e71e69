#pragma once
// engine/io: the save, data and resources folders, asynchronous file and web requests, and
// the settings store. Needs core; SQLite for the store, libcurl for remote requests.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Where the game keeps its files. Defaults come from the environment and the build; tests and
// tools point them elsewhere with the setters (an empty path restores the default).
// Safe to call from any thread.
class Paths {
public:
    // Persistent player data: $XDG_DATA_HOME/story-game, else ~/.local/share/story-game.
    static std::filesystem::path SaveFolder();
    // Game data and streamed assets: GAME_DEFAULT_DATA_DIR from the build unless set.
    static std::filesystem::path DataFolder();
    // Packaged resources: DataFolder()/resources.
    static std::filesystem::path ResourcesFolder();

    // A relative folder is taken from the working directory now and kept absolute.
    static void SetSaveFolder(const std::filesystem::path& folder);
    static void SetDataFolder(const std::filesystem::path& folder);

    // A resource path by its name relative to ResourcesFolder(), or nullopt when the name
    // would leave that folder (see JoinInside).
    static std::optional<std::filesystem::path> ResolveResource(std::string_view relative);

    // base/relative for names that come from data. Refuses (nullopt) a relative path that is
    // empty or names base itself, is absolute (including "C:" drive prefixes), has a ".."
    // component anywhere, or holds a NUL. Both '/' and '\' separate components, so names
    // written on Windows cannot sneak a ".." past the check. Purely lexical: links inside base
    // are trusted. The result is normalised (no "." or empty components).
    static std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& base, std::string_view relative);
};

}  // namespace engine
