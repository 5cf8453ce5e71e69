#pragma once

namespace Root {

// The UI configuration of the "config" scene (ui's ROOT_UIConfig, above core), which the
// configuration manager initialises in its turn.
class IUIConfig {
public:
    virtual ~IUIConfig() = default;
    virtual void Init() = 0;
    // A location's skin is no configuration of the game: the manager passes it over.
    virtual bool IsLocationSkin() const { return false; }
};

}  // namespace Root
