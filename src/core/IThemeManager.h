#pragma once
#include "core/Reach.h"

namespace Root {

class ThemeConfig;

// The theme manager (content's ROOT_ThemeManager) as core reaches it: the theme
// configuration hands itself over when the configuration manager initialises it.
class IThemeManager {
public:
    virtual ~IThemeManager() = default;
    virtual void SetThemeConfig(ThemeConfig* config) = 0;
};

// The theme manager of the loaded scenes, kept until it is destroyed; null when none.
template <>
struct Lookup<IThemeManager> : FoundInScenes<IThemeManager> {};

}  // namespace Root
