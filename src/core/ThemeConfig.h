#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Theme.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

// Which theme plays where: the screens' themes and the gameplay themes keyed by level id
// ("2_5") or location number ("2"). In core because the configuration manager finds it.
class ThemeConfig : public engine::Component {
public:
    struct ThemeConfigItem {
        std::string levelOrLocationID;
        engine::Weak<Theme> theme;
    };

    engine::Weak<Theme> defaultTheme, mainMenuTheme, mapMenuTheme, splashScreenTheme, collectibleTheme;
    std::vector<ThemeConfigItem> gameplayThemes;

    // Hands itself to the theme manager (when one exists) and builds the gameplay lookup;
    // a later item with the same id replaces the earlier one.
    void Init();

    // The configured theme when it still exists, else the default theme (which may be none).
    Theme* MainMenuTheme() const { return ThemeOrDefault(mainMenuTheme.Get()); }
    Theme* MapMenuTheme() const { return ThemeOrDefault(mapMenuTheme.Get()); }
    Theme* SplashScreenTheme() const { return ThemeOrDefault(splashScreenTheme.Get()); }
    Theme* CollectibleTheme() const { return ThemeOrDefault(collectibleTheme.Get()); }
    // The collectibles' theme: the story achievements have no field of their own.
    Theme* StoryAchievementsTheme() const { return CollectibleTheme(); }
    Theme* ThemeOrDefault(Theme* theme) const;

    // A level's own entry (location_level) wins over its location's entry, which wins over
    // the default theme.
    Theme* GetTheme(int location, const std::string& level) const;

private:
    std::unordered_map<std::string, engine::Weak<Theme>> _gameplayThemes;
};

}  // namespace Root
