#pragma once

namespace Root {

// What the UI manager asks of the settings popup that serves as the pause menu (screens'
// ROOT_SettingsPopup): whether it stands half open, its first stage.
class IPauseMenu {
public:
    virtual ~IPauseMenu() = default;
    virtual bool IsHalfOpen() const = 0;
};

}  // namespace Root
