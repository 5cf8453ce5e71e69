/*
 * Fills the box that describes the selected piece and offers to remove that piece where the
 * level's settings allow it. SetItemDescription shows a node's text and remembers the node weakly;
 * RemoveItem hands that node to the board, and ResetDescription empties the box. The remove button
 * follows the same setting each time it is toggled.
 */
#include "mechanics/merge/MRG_ItemDescription.h"

#include "content/ROOT_LevelSettings.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_NodeData.h"

namespace Merge {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

bool MRG_ItemDescription::RemovalAllowedBy(std::string_view value) {
    if (Root::StringExtension::IsBlank(value)) return false;
    // A switched-off flag is often written as a word or a zero; only those read as off.
    const std::string word = Root::StringExtension::ToLowerInvariant(Trimmed(value));
    // Anything else allows removal: " False " is trimmed and lowered to "false" and refuses, while
    // "1" or "yes" allows.
    return word != "0" && word != "false" && word != "no";
}

bool MRG_ItemDescription::canRemoveItems() {
    const Merge::MRG_LevelManager* levels = Root::Reach<MRG_LevelManager>();
    const Root::ROOT_LevelSettings* settings = levels ? levels->LevelSettingsSheet() : nullptr;
    // Without a level manager, a settings sheet or the key itself, removal is refused.
    if (!settings) return false;
    const auto& values = settings->Values();
    const auto it = values.find(std::string_view("canRemoveItems"));
    return it != values.end() && RemovalAllowedBy(it->second);
}

void MRG_ItemDescription::Init() {
    // The next arrow tap sends true to the animator, the one after it false. Reset on every Init,
    // ahead of the early return below.
    toggle_ = true;
    // Cleared first, so a missing button or canvas group leaves no group from an earlier Init.
    removeGroup_.Reset(nullptr);
    if (engine::Button* remove = RemoveButton.Get())
        removeGroup_.Reset(remove->GetGameObject().GetComponent<engine::CanvasGroup>());
    // Init runs at every gameplay load: the listeners are added once.
    if (connected_) return;
    connected_ = true;
    if (engine::Button* arrow = ArrowButton.Get()) arrow->onClick.Add(this, [this] { ToggleItemDescription(); });
    if (engine::Button* remove = RemoveButton.Get()) remove->onClick.Add(this, [this] { RemoveItem(); });
}

void MRG_ItemDescription::ToggleItemDescription() {
    if (engine::Animator* animator = Animator.Get()) animator->SetBool(ANIMATION_TOGGLE, toggle_);
    toggle_ = !toggle_;
}

void MRG_ItemDescription::SetItemDescription(const std::shared_ptr<MRG_NodeData>& node) {
    if (!node) return;
    if (engine::Text* text = DescriptionText.Get()) text->text = node->GetDescription();
    // Held weakly, so the box does not keep a piece alive that the board has let go.
    actualNodeData_ = node;
    ToggleRemoveButton(true);
}

void MRG_ItemDescription::ToggleRemoveButton(bool on) {
    // Asking for the button is not enough: the level's setting is read anew at each call and can
    // still keep it hidden.
    const bool shown = on && canRemoveItems();
    if (engine::CanvasGroup* group = removeGroup_.Get()) {
        group->alpha = shown ? 1.0f : 0.0f;
        // A hidden button must not take taps either.
        group->blocksRaycasts = shown;
        group->SetInteractable(shown);
    }
    // Set apart from the group, so the button is disabled even when it has no canvas group.
    if (engine::Button* remove = RemoveButton.Get()) remove->interactable = shown;
}

void MRG_ItemDescription::ResetDescription(const MRG_NodeData* node) {
    const std::shared_ptr<MRG_NodeData> described = actualNodeData_.lock();
    // A given node clears the box only if it is the one described: removing piece A leaves the
    // text of piece B alone. Null clears it in any case.
    if (node && node != described.get()) return;
    if (engine::Text* text = DescriptionText.Get()) text->text = EMPTY_TEXT;
    actualNodeData_.reset();
    ToggleRemoveButton(false);
}

void MRG_ItemDescription::RemoveItem() {
    // The strong pointer keeps the node alive past DestroyPiece, so the comparison in
    // ResetDescription still has a valid node.
    std::shared_ptr<MRG_NodeData> described = actualNodeData_.lock();
    // The setting is checked here too, so removal does not rest on the button being hidden.
    if (!described || !canRemoveItems()) return;
    if (Merge::MRG_BoardManager* board = Root::Reach<MRG_BoardManager>()) board->DestroyPiece(described);
    // The board resets every HUD's box for the node; this one is cleared even without a board.
    ResetDescription(described.get());
}

}  // namespace Merge
