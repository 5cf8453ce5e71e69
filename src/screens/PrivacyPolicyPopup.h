#pragma once
#include <string>
#include <vector>

#include "core/LinkButtonParams.h"
#include "engine/core/Weak.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace Root {

// Asks for consent to the privacy policy before anything else in the main menu: a message,
// a disclaimer, one link button per entry the publishing manager supplies, and accept.
// Accepting stores the consent once, starts the publishing services and tells the hub; the
// main menu refreshes once the closing animation is over. The back key never closes it.
class PrivacyPolicyPopup : public Popup {
public:
    using LinkButtonParams = Root::LinkButtonParams;

    engine::Weak<engine::Text> message;
    engine::Weak<engine::Text> disclaimer;
    engine::Weak<engine::GameObject> linkButtonTemplate;  // a button with a text inside
    engine::Weak<engine::Transform> linkButtonsParent;
    engine::Weak<engine::Button> acceptButton;
    std::vector<engine::Weak<engine::GameObject>> spawnedLinkButtons;

    // The close buttons, then the accept button (reported when missing).
    void Start() override {}  // TODO(frontend)
    void OnAnimationFinish() override { Popup::OnAnimationFinish(); }  // TODO(frontend)
    void Escape(bool& escapeHandled) override { escapeHandled = false; }  // TODO(frontend)

    // Rebuilds the link buttons, then opens.
    void Open(const std::vector<LinkButtonParams>& buttonParams) { (void)buttonParams; }  // TODO(frontend)
    using Popup::Open;
    void OnAcceptButtonClicked() {}  // TODO(frontend)
};

}  // namespace Root
