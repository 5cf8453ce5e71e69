#pragma once
#include <optional>
#include <string>

namespace engine {

// What the game may ask of the device it runs on: the kind of platform and the user's
// preferred language. Tests set both; a run asks the system once.
class Platform {
public:
    enum class Kind { Desktop, Android, IOS };

    static Kind CurrentKind();
    static bool IsPhone() { return CurrentKind() == Kind::Android || CurrentKind() == Kind::IOS; }
    // The first preferred locale as "language" or "language-Region" / "language-Script"
    // ("de", "zh-TW", "zh-Hans"); empty when the system names none.
    static std::string SystemLanguage();

    // Replace what the system says; nullopt gives the system's answer back.
    static void OverrideKind(std::optional<Kind> kind);
    static void OverrideSystemLanguage(std::optional<std::string> language);
};

}  // namespace engine
