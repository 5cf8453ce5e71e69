#pragma once
#include <functional>

#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class Button;
}  // namespace engine

namespace Root {

class ROOT_SaveInfoPanel;
class ROOT_Slot;

// A choice between the save on the device and a save from the cloud. It does not close
// itself: the callbacks decide.
class ROOT_SaveChoicePopup : public Popup {
public:
    engine::Weak<engine::Button> deviceButton, cloudButton;
    engine::Weak<ROOT_SaveInfoPanel> deviceSaveInfoPanel, cloudSaveInfoPanel;

    void Init() override;
    // Not handled, as on the privacy popup: only a choice closes it, for a close without one
    // would leave its caller waiting for a callback that never comes. The key goes on.
    void Escape(bool& escapeHandled) override { escapeHandled = false; }

    // --- Own virtual operations, in slot order ---
    virtual void InitializePanels();
    // Either save may be null (no currency); each callback runs only when given.
    virtual void Open(const ROOT_Slot* deviceSaveData, const ROOT_Slot* cloudSaveData,
                      std::function<void()> onDeviceChosen, std::function<void()> onCloudChosen);
    // Both panels show the current profile's level number and their own save's currency.
    virtual void OpenPanels(const ROOT_Slot* deviceSaveData, const ROOT_Slot* cloudSaveData);
    using Popup::Open;

private:
    bool buttonsBound_ = false;
    std::function<void()> onDeviceChosen_, onCloudChosen_;
};

}  // namespace Root
