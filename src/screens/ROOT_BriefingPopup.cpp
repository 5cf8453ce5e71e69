/*
 * Shows the level briefing and owns the reward icons placed in it. The opener first clears it, has
 * icons spawned and captions set, and arms the play button; Open then records the level, wires the
 * back and close handling, shows the popup and lays out the rows. Spawned icons are tracked in one
 * list per row, which is what ClearUI uses to remove them. Close runs the stored close action once
 * per real closing. Scene parts are weak references and may be absent, in which case the step
 * concerning them is skipped.
 */
#include "screens/ROOT_BriefingPopup.h"

#include <utility>

#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/BriefingStar.h"
#include "screens/RewardPlaceHolder.h"
#include "ui/InputManager.h"
#include "ui/SelectableObject.h"
#include "ui/ROOT_CurrencyCanvas.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// Works for a component by switching its game object. For a game object reference the non-template
// overload below is the better match and is chosen instead.
template <class T>
void SetActive(const engine::Weak<T>& part, bool active) {
    if (T* p = part.Get()) p->gameObject()->SetActive(active);
}

void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void ROOT_BriefingPopup::Init() {
    Popup::Init();
    _initialized = true;
}

void ROOT_BriefingPopup::Start() { Popup::Start(); }

// Refreshes the currency display on return, as amounts may have changed while another view was in
// front.
void ROOT_BriefingPopup::OnViewReturn() {
    Popup::OnViewReturn();
    Refresh();
}

void ROOT_BriefingPopup::Refresh() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (ROOT_CurrencyCanvas* currency = ui ? ui->currencyCanvas.Get() : nullptr) currency->OnCurrencyChange();
}

// The state is read before Popup::Close because that call changes it; testing afterwards could not
// tell a first close from a repeated one.
void ROOT_BriefingPopup::Close() {
    // Only a close that closes tells the mechanic; a second click on the way out does not.
    const bool closes = isOpen && !IsClosing();
    Popup::Close();
    if (!closes) return;
    if (_onCloseAction) {
        // Runs a copy, so an action that assigns _onCloseAction doesn't destroy the function while
        // it is running.
        const std::function<void()> action = _onCloseAction;
        action();
    }
    // Cleared after the action, which can therefore still read CurrentlyShownLevelID().
    currentlyShownLevelID_.clear();
}

// The play action is armed by the opener (InitPlayButton), not here.
void ROOT_BriefingPopup::Open(const std::string& levelID, std::function<void()>, std::function<void()> onBackCallback,
                              std::function<void()> onCloseCallback) {
    currentlyShownLevelID_ = levelID;
    // Wire the popup's own buttons now, so a first frame after this opening adds nothing.
    InitCloseButtons();
    if (onBackCallback)
        if (engine::Button* back = _retrunBtn.Get()) {
            // Leaves one back handler on the button; without this every opening would add another
            // and one press would run them all.
            back->onClick.RemoveAll();
            back->onClick.Add(this, [this, onBack = std::move(onBackCallback)] {
                // A press while the popup is closed or already closing is dropped, so onBack isn't
                // run a second time during the way out.
                if (!isOpen || IsClosing()) return;
                Return();
                onBack();
            });
        }
    // An empty callback keeps the stored action, so an opener that wants none must clear
    // _onCloseAction itself before calling Open.
    if (onCloseCallback) _onCloseAction = std::move(onCloseCallback);
    Popup::Open();
    // Keys and pads land on Play: the briefing is one press from the level.
    if (engine::Button* play = playButton.Get())
        if (auto* selectable = play->GetGameObject().GetComponent<SelectableObject>()) OverrideStartSlot(selectable);
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
    // Done last, when the icons spawned by the opener are in their rows and the popup has been
    // opened.
    RebuildRowsLayout();
}

// Lays the rows out at once. The list holds pointers to the members, so no weak reference is
// copied, and levelRewardsMainParent is updated after the three reward rows.
void ROOT_BriefingPopup::RebuildRowsLayout() {
    for (const auto* row : {&mainRewardsParent, &bonusRewardsParent, &additionalRewardsParent, &levelRewardsMainParent})
        if (engine::GameObject* object = row->Get())
            if (engine::RectTransform* rect = object->GetRectTransform()) {
                engine::LayoutTree tree;
                tree.Update(*rect);
            }
}

// Arms the button for one start. The flag is reset before the null check, and old listeners are
// removed so that an earlier level's action can't fire. An empty callback is allowed: a press then
// runs only OnStartClickCallback.
void ROOT_BriefingPopup::InitPlayButton(std::function<void()> onClickCallback) {
    engine::Button* play = playButton.Get();
    playPressed_ = false;
    if (!play) return;
    play->onClick.RemoveAll();
    // One start per arming: a double click must not start the level twice.
    play->onClick.Add(this, [this, onClick = std::move(onClickCallback)] {
        if (playPressed_) return;
        // Set before the callback, so a press arriving while it runs is ignored too. Of two quick
        // presses the first starts the level and the second returns at the check above; only a new
        // InitPlayButton re-arms.
        playPressed_ = true;
        if (onClick) onClick();
        OnStartClickCallback();
    });
}

// An empty template name, a missing parent, a failed instantiation and a template without a
// RewardPlaceHolder all lead to the error and the detached placeholder.
RewardPlaceHolder* ROOT_BriefingPopup::SpawnReward(const std::string& rewardTemplate, engine::GameObject* parent) {
    engine::GameObject* made = nullptr;
    if (!rewardTemplate.empty() && parent) made = engine::SceneLoader::InstantiateTemplate(GetWorld(), rewardTemplate, parent);
    RewardPlaceHolder* placeholder = made ? made->GetComponent<RewardPlaceHolder>() : nullptr;
    if (placeholder) return placeholder;
    // The object was created but has no placeholder to track it by, so no list could remove it
    // later.
    if (made) GetWorld().Destroy(made);
    ROOT_DebugManager::LogError("Couldn't instantiate reward prefab as it is null. Check UI Config if reward ui data is added.");
    return RewardPlaceHolder::CreateDetached(GetGameObject());
}

// Shared by the three spawn methods, which differ only in list and parent. SpawnReward itself
// lists nothing, so a caller using it directly must remove the icon itself.
RewardPlaceHolder* ROOT_BriefingPopup::SpawnInto(std::vector<engine::Weak<RewardPlaceHolder>>& list,
                                                 const std::string& rewardTemplate, engine::GameObject* parent) {
    RewardPlaceHolder* placeholder = SpawnReward(rewardTemplate, parent);
    // Listed also when detached, so that the next clearing takes it away.
    list.emplace_back(placeholder);
    return placeholder;
}

RewardPlaceHolder* ROOT_BriefingPopup::SpawnMainReward(const std::string& rewardTemplate) {
    return SpawnInto(_mainRewards, rewardTemplate, mainRewardsParent.Get());
}

RewardPlaceHolder* ROOT_BriefingPopup::SpawnBonusReward(const std::string& rewardTemplate) {
    return SpawnInto(_bonusRewards, rewardTemplate, bonusRewardsParent.Get());
}

RewardPlaceHolder* ROOT_BriefingPopup::SpawnAdditionalReward(const std::string& rewardTemplate) {
    return SpawnInto(_additionalRewards, rewardTemplate, additionalRewardsParent.Get());
}

void ROOT_BriefingPopup::ToggleBonusRewardParent(bool show) { SetActive(bonusRewardsParent, show); }
void ROOT_BriefingPopup::ToggleAdditionalRewardParent(bool show) { SetActive(additionalRewardsParent, show); }
void ROOT_BriefingPopup::ToggleLevelPreview(bool show) { SetActive(levelPreview, show); }
void ROOT_BriefingPopup::ToggleLevelText(bool show) { SetActive(levelNumber, show); }
void ROOT_BriefingPopup::ToggleMLHeader(bool show) { SetActive(MLHeader, show); }

// Also shows the label, so a ToggleLevelText(false) has to come after it to last. SetMLHeaderText,
// by contrast, leaves visibility alone.
void ROOT_BriefingPopup::SetLevelText(const std::string& val) {
    engine::Text* text = levelNumber.Get();
    if (!text) return;
    text->gameObject()->SetActive(true);
    text->text = val;
}

void ROOT_BriefingPopup::SetMLHeaderText(const std::string& val) {
    if (engine::Text* text = MLHeader.Get()) text->text = val;
}

// Turns the preview back on, undoing the hiding done when the popup was cleared for this opening.
void ROOT_BriefingPopup::SetLevelPreviewSprite(const engine::Sprite& sprite) {
    engine::Image* preview = levelPreview.Get();
    if (!preview) return;
    preview->gameObject()->SetActive(true);
    preview->sprite = sprite;
}

void ROOT_BriefingPopup::SetAmountOfStarsOnNavbar(int starsAmount) {
    // Gives null for an index past the array as well as for an empty slot, so the code below needs
    // only null checks.
    const auto star = [this](size_t i) { return i < _stars.size() ? _stars[i].Get() : nullptr; };
    BriefingStar* first = star(0);
    BriefingStar* second = star(1);
    BriefingStar* third = star(2);
    if (starsAmount == 2) {
        if (third) third->gameObject()->SetActive(false);
    } else if (starsAmount == 1) {
        if (first && second) {
            // With one star left, it takes over the second star's position and scale. Both stars
            // must exist for this; the hiding below doesn't depend on it.
            first->GetTransform().SetLocalPosition(second->GetTransform().LocalPosition());
            first->GetTransform().SetLocalScale(second->GetTransform().LocalScale());
        }
        if (second) second->gameObject()->SetActive(false);
        if (third) third->gameObject()->SetActive(false);
    }
}

// Being static, it takes the world from the placeholder itself. Entries whose icon is already
// destroyed are skipped, and the list ends empty in any case.
void ROOT_BriefingPopup::ClearRewardPlaceHolderList(std::vector<engine::Weak<RewardPlaceHolder>>& list) {
    for (const engine::Weak<RewardPlaceHolder>& entry : list)
        if (RewardPlaceHolder* placeholder = entry.Get()) placeholder->GetWorld().Destroy(placeholder->gameObject());
    list.clear();
}

void ROOT_BriefingPopup::ClearAllRewardsObjects() {
    ClearRewardPlaceHolderList(_mainRewards);
    ClearRewardPlaceHolderList(_bonusRewards);
    ClearRewardPlaceHolderList(_additionalRewards);
}

// Removes only the panel stored in _externalPanelObject. The score panel cloned by the briefing
// manager is tracked there and removed by its ClearExternalPanel.
void ROOT_BriefingPopup::ClearUI() {
    ClearAllRewardsObjects();
    if (engine::GameObject* panel = _externalPanelObject.Get()) GetWorld().Destroy(panel);
    _externalPanelObject = nullptr;
}

}  // namespace Root
