#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Merge {

class MRG_NodeData;

// The HUD's box that describes the piece last pressed, with the fold arrow and the button that
// takes the piece off the board where the level allows it.
class MRG_ItemDescription : public engine::Component {
public:
    static inline const char* const ANIMATION_TOGGLE = "Toggle";
    // Shown while no piece is described; not a translation key.
    static inline const char* const EMPTY_TEXT = "Item description";

    // --- Scene fields ---
    engine::Weak<engine::Text> DescriptionText;
    engine::Weak<engine::Button> ArrowButton;
    engine::Weak<engine::Button> RemoveButton;
    engine::Weak<engine::Animator> Animator;

    void Init();
    void SetItemDescription(const std::shared_ptr<MRG_NodeData>& node);
    // Only the described node, or none, clears the box.
    void ResetDescription(const MRG_NodeData* node);
    void ToggleItemDescription();
    void ToggleRemoveButton(bool on);
    void RemoveItem();

    // The running level's settings have "canRemoveItems" with a value that is not blank and
    // not one of "0", "false" or "no".
    static bool canRemoveItems();
    static bool RemovalAllowedBy(std::string_view value);

    engine::CanvasGroup* RemoveButtonCanvasGroup() const { return removeGroup_.Get(); }
    MRG_NodeData* actualNodeData() const { return actualNodeData_.lock().get(); }
    bool toggle() const { return toggle_; }

private:
    engine::Weak<engine::CanvasGroup> removeGroup_;
    std::weak_ptr<MRG_NodeData> actualNodeData_;
    bool toggle_ = true;
    bool connected_ = false;
};

}  // namespace Merge
