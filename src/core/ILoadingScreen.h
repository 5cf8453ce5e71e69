#pragma once
#include "core/Reach.h"

namespace Root {

// Whether the full loading screen shows (ui's ROOT_UIManager, above core): the debug shortcuts
// wait while content is being prepared.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    virtual bool LoadingScreenVisible() const = 0;
};

// The UI manager of the loaded scenes; null when none.
template <>
struct Lookup<ILoadingScreen> : FoundInScenes<ILoadingScreen> {};

}  // namespace Root
