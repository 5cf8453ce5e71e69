#pragma once
#include "engine/core/Component.h"

namespace Root {

// Least form of the language manager: it only chooses and sets the language. Sprite and
// font handlers come with the UI toolkit.
class ROOT_LanguageManager : public engine::Component {
public:
    // The stored "LANGUAGE" member, else the configured default; setting it stores it and
    // starts the reload of the language sheets.
    virtual void Init();
    bool Initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace Root
