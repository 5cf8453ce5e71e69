#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace Root {

class ROOT_MainConfig;
class IPublishingManager;
class LanguageConfig;
class CustomPrefabsConfig;
class ROOT_CameraConfig;
class ClipSet;
class ThemeConfig;
class PlatformImageGetter;

// The "config" scene's component that finds and initialises the configuration components.
class ROOT_ConfigManager : public engine::Component {
public:
    engine::Weak<ROOT_MainConfig> MainConfig;
    engine::Weak<IPublishingManager> PublishingManager;
    engine::Weak<LanguageConfig> languageConfig;
    engine::Weak<engine::Component> UIConfig;  // ui's ROOT_UIConfig, through core/IUIConfig.h
    engine::Weak<CustomPrefabsConfig> customPrefabsConfig;
    // The global camera configuration (not a location's); optional.
    engine::Weak<ROOT_CameraConfig> cameraConfig;
    // The animation sounds every actor may use; optional.
    engine::Weak<ClipSet> animationSoundConfig;
    // The music themes of screens and levels; optional.
    engine::Weak<ThemeConfig> themeConfig;
    // The pictures of controller buttons on this platform; none where buttons show no picture.
    engine::Weak<PlatformImageGetter> platformImageGetter;
    // progress's AchievementsConfig, through core/IAchievementsConfig.h; optional.
    engine::Weak<engine::Component> AchievementsConfig;

    // False, after a report, when a required configuration (main, language, publishing) is missing.
    virtual bool Init();

    // The publishing manager this run asks for, by its registered type name (the command
    // line's --publishing): the main configuration's object holds it beside the default one,
    // which it replaces. Empty keeps the object's first manager. Per world.
    static std::string& PublishingAtLaunch();
};

}  // namespace Root
