#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace Root {

// The progress popup of downloads, in megabytes.
class DownloadManagerPopup : public Popup {
public:
    // Builds the popup's objects in the current world and runs Init.
    static DownloadManagerPopup* Create();

    engine::Weak<engine::Button> declineButton, acceptButton;
    engine::Weak<engine::Slider> progressSlider;
    engine::Weak<engine::Text> _header, _downloadMessage, _downloadProgressText;
    engine::Weak<engine::GameObject> _originalParent;  // none: it was a root object
    float _targetProgress = 0;

    void Init() override;
    // The buttons show only when closing is allowed.
    void Open(float currentProgress, bool disableClosing, const std::string& header, const std::string& message);
    using Popup::Open;
    // The bar never moves back unless forceValue.
    void SetProgress(float percent, bool forceValue);
    void SetTargetProgress(float absoluteValue);
    void OnAccept();
    void OnCancel();
    void SetOnTop() override;
    void Close() override;
    // Consumed only while the accept button shows.
    void Escape(bool& escapeHandled) override;
};

}  // namespace Root
