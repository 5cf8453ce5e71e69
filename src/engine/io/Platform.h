#pragma once
#include <optional>
#include <string>

namespace engine {

class World;

// What the game may ask of the device it runs on: the kind of platform and the user's
// preferred language. A test replaces either for its own world; a run asks the system once.
class Platform {
public:
    enum class Kind { Desktop, Android, IOS };

    static Kind CurrentKind();
    static bool IsPhone() { return CurrentKind() == Kind::Android || CurrentKind() == Kind::IOS; }
    // The first preferred locale as "language" or "language-Region" / "language-Script"
    // ("de", "zh-TW", "zh-Hans"); empty when the system names none.
    static std::string SystemLanguage();

    // Replace what the system says to the current world while `world` is it, until the world
    // ends; nullopt gives the system's answer back.
    static void OverrideKind(World& world, std::optional<Kind> kind);
    static void OverrideSystemLanguage(World& world, std::optional<std::string> language);
};

}  // namespace engine
