#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"
#include "ui/Popup.h"

namespace engine {
class Animator;
class Button;
class GameObject;
}  // namespace engine

namespace Root {

class SkinablePanel;

// The popup of the story script's award event: one row per awarded item. The back key
// leaves it open; the script goes on when the player closes it.
class TimelineRewardPopup : public Popup {
public:
    // An item's picture and its text, in the order shown.
    using RewardEntries = std::vector<std::pair<engine::Sprite, std::string>>;

    // --- Scene fields ---
    engine::Weak<engine::GameObject> _rewardsParent;
    engine::Weak<engine::Button> _closeButton;
    engine::Weak<engine::GameObject> _rewardObjectTemplate;  // an image and a text among its children
    engine::Weak<SkinablePanel> _headerPanel;
    engine::Weak<engine::Animator> _closeButtonAnimator;

    using Popup::Init;
    using Popup::Open;
    using Popup::Close;

    // The rows anew, and the close button runs the callback first and the popup's Close.
    void Init(const RewardEntries& /*rewards*/, std::function<void()> /*onGetRewardCallback*/ = {}) {}  // TODO(rewards)
    // The title is shown untranslated.
    void Open(const std::string& /*popupTitle*/) {}  // TODO(rewards)
    void Close() override {}                         // TODO(rewards)
    void Escape(bool& /*escapeHandled*/) override {}  // TODO(rewards)
};

}  // namespace Root
