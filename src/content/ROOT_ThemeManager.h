#pragma once
#include <string>

#include "core/IThemeManager.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class Theme;
class ThemeConfig;

// Switches the music theme: the theme's playlist goes to the audio manager, which
// cross-fades to it.
class ROOT_ThemeManager : public engine::Component, public IThemeManager {
public:
    engine::Weak<ThemeConfig> themeConfig;
    void SetThemeConfig(ThemeConfig* config) override;

    // Makes theme current (none allowed: the music fades out); a negative duration is the
    // audio manager's cross-fade duration.
    void SetTheme(Theme* theme, float duration);
    // The last theme object of the loaded scenes with this name; none found is a timeline
    // error and changes nothing.
    void SetTheme(const std::string& name, float duration = -1);
    // The gameplay theme of a content; none for an empty content id.
    void SetContentTheme(const std::string& contentID, int location, const std::string& level, float duration);
    // SetContentTheme with the level launcher's content id, location and level name, which the
    // audio host knows; nothing without one.
    void SetCurrentTheme(float duration);

    Theme* CurrentTheme() const { return _currentTheme.Get(); }

private:
    engine::Weak<Theme> _currentTheme;
};

}  // namespace Root
