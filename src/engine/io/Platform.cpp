/*
 * Tells the game its platform kind and language, taking an override first and the build target or
 * SDL's answer otherwise. Overrides are kept in a module of the world they were set for, while the
 * getters look at the current world, so an override has no effect while another world is current.
 */
#include "engine/io/Platform.h"

#include <SDL.h>

#include <mutex>

#include "engine/core/World.h"

namespace engine {

namespace {

// What a world was told instead of the system's answers.
struct PlatformOverrides {
    explicit PlatformOverrides(World&) {}
    std::optional<Platform::Kind> kind;
    std::optional<std::string> language;
};

const PlatformOverrides* OverridesOfCurrentWorld() {
    World* world = World::CurrentOrNull();
    return world ? world->FindModule<PlatformOverrides>() : nullptr;
}

std::string AskSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "";
    std::string out;
    // SDL ends the list with an entry whose language is null. The strings belong to the block
    // freed below, so they are copied out first: "zh" and "TW" become "zh-TW".
    if (locales[0].language) {
        out = locales[0].language;
        if (locales[0].country) out += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    return out;
}

}  // namespace

Platform::Kind Platform::CurrentKind() {
    if (auto* overrides = OverridesOfCurrentWorld(); overrides && overrides->kind) return *overrides->kind;
#if defined(__ANDROID__)
    return Kind::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return Kind::IOS;
#else
    return Kind::Desktop;
#endif
}

std::string Platform::SystemLanguage() {
    if (auto* overrides = OverridesOfCurrentWorld(); overrides && overrides->language) return *overrides->language;
    // The locale does not change while the game runs.
    static std::once_flag once;
    static std::string language;
    // Threads that arrive during the first query wait for it, and an empty answer is kept too.
    std::call_once(once, [] { language = AskSystemLanguage(); });
    return language;
}

void Platform::OverrideKind(World& world, std::optional<Kind> kind) { world.Module<PlatformOverrides>().kind = kind; }
void Platform::OverrideSystemLanguage(World& world, std::optional<std::string> language) {
    world.Module<PlatformOverrides>().language = std::move(language);
}

}  // namespace engine
