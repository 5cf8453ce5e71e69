#pragma once
#include "engine/core/Component.h"

namespace Root {

// Base of every popup.
class Popup : public engine::Component {
public:
    // The audio manager plays the generic show and hide sounds for it.
    bool playGenericPopupSound = true;
};

}  // namespace Root
