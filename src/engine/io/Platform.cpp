#include "engine/io/Platform.h"

#include <SDL.h>

#include <mutex>

namespace engine {

namespace {

std::optional<Platform::Kind>& KindOverride() {
    static std::optional<Platform::Kind> kind;
    return kind;
}

std::optional<std::string>& LanguageOverride() {
    static std::optional<std::string> language;
    return language;
}

std::string AskSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    std::string out;
    if (locales[0].language) {
        out = locales[0].language;
        if (locales[0].country) out += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    return out;
}

}  // namespace

Platform::Kind Platform::CurrentKind() {
    if (KindOverride()) return *KindOverride();
#if defined(__ANDROID__)
    return Kind::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return Kind::IOS;
#else
    return Kind::Desktop;
#endif
}

std::string Platform::SystemLanguage() {
    if (LanguageOverride()) return *LanguageOverride();
    // The locale does not change while the game runs.
    static std::once_flag once;
    static std::string language;
    std::call_once(once, [] { language = AskSystemLanguage(); });
    return language;
}

void Platform::OverrideKind(std::optional<Kind> kind) { KindOverride() = kind; }
void Platform::OverrideSystemLanguage(std::optional<std::string> language) { LanguageOverride() = std::move(language); }

}  // namespace engine
