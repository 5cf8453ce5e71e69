#pragma once
#include "core/Services.h"

namespace Root {

// The player's show-hints option, kept in the profile (progress/), which sits above core.
class IHintsOption {
public:
    virtual ~IHintsOption() = default;
    virtual bool GetCurrentShowHints() const = 0;
    // Stores the option in the selected slot and saves the profile.
    virtual void SetCurrentShowHints(bool on) = 0;
};

}  // namespace Root
