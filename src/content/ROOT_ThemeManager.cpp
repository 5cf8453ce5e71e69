/*
 * Picks a theme by object, by name, by content or from the current level, and hands its playlist
 * to the audio manager. Whatever changes the theme ends in SetTheme(Theme*, float), the one place
 * that records it and touches the music. SetCurrentTheme takes the level's place from the audio
 * host and passes it to SetContentTheme, which asks the configuration.
 */
#include "content/ROOT_ThemeManager.h"

#include "content/IAudioHost.h"
#include "content/ROOT_AudioManager.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/Theme.h"
#include "core/ThemeConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Root {

void ROOT_ThemeManager::SetThemeConfig(ThemeConfig* config) { themeConfig.Reset(config); }

void ROOT_ThemeManager::SetTheme(Theme* theme, float duration) {
    // Recorded before the audio manager is sought, so CurrentTheme follows the call even when none
    // is reachable.
    _currentTheme.Reset(theme);
    // The theme's own list, so the audio manager's removals reach the theme.
    MusicList playlist = theme && theme->musicList ? theme->musicList : std::make_shared<std::vector<engine::AudioClipPtr>>();
    // Without a theme or a list of its own, the manager gets an empty list rather than a null one.
    if (ROOT_AudioManager* audio = Reach<ROOT_AudioManager>()) audio->SetMusicList(std::move(playlist), duration);
}

void ROOT_ThemeManager::SetTheme(const std::string& name, float duration) {
    Theme* found = nullptr;
    for (Theme* theme : GetWorld().FindObjectsOfType<Theme>())
        if (theme->GetGameObject().Name() == name) found = theme;
    if (!found) {
        ROOT_DebugManager::LogTimelineError(
            "Trying to set theme that does not exist. Check if theme has been declared for this level.", name);
        return;
    }
    SetTheme(found, duration);
}

void ROOT_ThemeManager::SetContentTheme(const std::string& contentID, int location, const std::string& level,
                                        float duration) {
    // Tested before the configuration, so an empty id clears the theme even when no configuration
    // is set.
    if (contentID.empty()) {
        SetTheme(static_cast<Theme*>(nullptr), duration);
        return;
    }
    // Without a configuration there is nothing to choose from: the music stays as it is.
    if (const ThemeConfig* config = themeConfig.Get()) SetTheme(config->GetTheme(location, level), duration);
}

void ROOT_ThemeManager::SetCurrentTheme(float duration) {
    const IAudioHost* host = Reach<IAudioHost>();
    const std::optional<IAudioHost::LevelPlace> place = host ? host->CurrentLevelPlace() : std::nullopt;
    if (!place) return;
    SetContentTheme(place->contentID, place->location, place->level, duration);
}

}  // namespace Root
