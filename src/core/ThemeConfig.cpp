/*
 * Builds the gameplay theme lookup from the configured list and answers theme queries from it, so
 * Init must run before GetTheme can find gameplay entries.
 */
#include "core/ThemeConfig.h"

#include "core/IThemeManager.h"
#include "core/Reach.h"

namespace Root {

void ThemeConfig::Init() {
    if (IThemeManager* manager = Reach<IThemeManager>()) manager->SetThemeConfig(this);
    // Cleared first so that a repeated Init leaves no entries from an older list.
    _gameplayThemes.clear();
    for (const auto& item : gameplayThemes) _gameplayThemes[item.levelOrLocationID] = item.theme;
}

Theme* ThemeConfig::ThemeOrDefault(Theme* theme) const { return theme ? theme : defaultTheme.Get(); }

Theme* ThemeConfig::GetTheme(int location, const std::string& level) const {
    Theme* theme = nullptr;
    // The level's own entry: location "_" level, none for a negative location or no level.
    if (location >= 0 && !level.empty())
        if (const auto it = _gameplayThemes.find(std::to_string(location) + "_" + level); it != _gameplayThemes.end())
            theme = it->second.Get();
    // Also reached when the level's entry exists but its theme is gone: for 2 and "5", "2_5" is
    // tried, then "2".
    if (!theme)
        if (const auto it = _gameplayThemes.find(std::to_string(location)); it != _gameplayThemes.end())
            theme = it->second.Get();
    return ThemeOrDefault(theme);
}

}  // namespace Root
