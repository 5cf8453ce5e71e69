#pragma once
#include <string>

#include "core/Reach.h"

namespace Root {

// The font the UI uses for the current language (ui's ROOT_LanguageManager, above core and
// content), as the content layer asks for it when a font bundle is already open.
class ILanguageFont {
public:
    virtual ~ILanguageFont() = default;

    // A font family name usable by texts; empty for the default font.
    virtual std::string LanguageFont() const = 0;
};

// The language manager of the loaded scenes; null when none.
template <>
struct Lookup<ILanguageFont> : FoundInScenes<ILanguageFont> {};

}  // namespace Root
