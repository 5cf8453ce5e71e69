#pragma once
#include "core/CONSTANTS.h"
#include "core/Reach.h"

namespace Root {

// What setting the language asks of the translations (ui's ROOT_LangManager), which sit
// above core.
class ILanguageSwitch {
public:
    virtual ~ILanguageSwitch() = default;

    // Marks the translations as reloading, before the language value changes.
    virtual void BeginLanguageReload() = 0;
    virtual void ChangeLanguage(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) = 0;
};

// The translations of the loaded scenes, kept until they are destroyed; null when none.
template <>
struct Lookup<ILanguageSwitch> : FoundInScenes<ILanguageSwitch> {};

}  // namespace Root
