/*
 * Runs the achievements list as a chain of routines. Open starts OpenRoutine, which rebuilds the
 * rows, waits while UpdateRows fills them, and then starts StartAutoScroll to visit the rows that
 * are unlocked but not yet seen. Hover scrolling is ignored while openRoutine_ runs or
 * autoScrolling_ is set, so it does not compete with that chain. Closing stops the routines,
 * releases the input lock and settles the unlocks that were not played. Rows are held weakly, so a
 * row is checked for existence before use.
 */
#include "screens/ROOT_AchievementsPopup.h"

#include <algorithm>
#include <cmath>

#include "core/Extensions.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "progress/Achievement.h"
#include "progress/AchievementsConfig.h"
#include "screens/AchievementsRectScroller.h"
#include "screens/ROOT_AchievementsPopupRow.h"
#include "ui/InputManager.h"
#include "ui/LoadingDim.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SelectableObject.h"

namespace Root {

namespace {

// Null in, null out, so callers can pass a row that may be gone.
SelectableObject* SelectableOf(ROOT_AchievementsPopupRow* row) {
    return row ? row->GetGameObject().GetComponentInChildren<SelectableObject>(true) : nullptr;
}

void ShowLoadingDim(bool shown) {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (LoadingDim* dim = ui ? ui->loadingDim.Get() : nullptr) dim->SetActive(shown, "");
}

}  // namespace

void ROOT_AchievementsPopup::Init() { Popup::Init(); }

void ROOT_AchievementsPopup::Open() {
    Popup::Open();
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
    // Read before the routine starts, because ScrollToRow adds the spacing to the row height to
    // find a row's offset. Without a layout group the earlier value stays, 0 at first.
    if (engine::RectTransform* parent = achievementRowParent.Get())
        if (auto* layout = parent->GetComponent<engine::VerticalLayoutGroup>()) rowSpacing = layout->spacing;
    if (auto* scroller = GetComponent<AchievementsRectScroller>()) {
        _rectScroller = scroller;
        _rectScroller->Init();
    }
    if (AchievementsConfig* config = Reach<AchievementsConfig>()) config->FixAchievements();
    InitiateOpenRoutine();
}

void ROOT_AchievementsPopup::InitiateOpenRoutine() {
    // Reopening while an earlier opening is still at work drops that one, so two routines do not
    // append to _rows side by side.
    if (openRoutine_.IsRunning()) StopRoutine(openRoutine_);
    openRoutine_ = StartRoutine(OpenRoutine());
}

std::vector<Achievement*> ROOT_AchievementsPopup::GetAllAchievements() const {
    const AchievementsConfig* config = Reach<AchievementsConfig>();
    return config ? config->Achievements() : std::vector<Achievement*>{};
}

engine::Routine ROOT_AchievementsPopup::OpenRoutine() {
    ClearView();
    engine::GameObject* rowTemplate = achievementRowTemplate.Get();
    engine::RectTransform* parent = achievementRowParent.Get();
    // The template is active only while rows are cloned from it; the copies are not switched on
    // separately.
    if (rowTemplate) rowTemplate->SetActive(true);
    for (const engine::Weak<ROOT_AchievementsPopupRow>& entry : _rows)
        if (ROOT_AchievementsPopupRow* row = entry.Get()) GetWorld().Destroy(&row->GetGameObject());
    // Destroyed rows exist until the end of the frame, so their weak references would still
    // resolve; emptying the list keeps them out of the new one.
    _rows.clear();
    if (!rowTemplate || !parent) ROOT_DebugManager::LogError("Achievements popup " + GetGameObject().Name() + " lacks a row template or a row container");
    for (Achievement* achievement : GetAllAchievements()) {
        if (!achievement) continue;
        // Comes before the template check, so the achievements are brought up to date even when no
        // row can be made.
        achievement->UpdateState(true);
        if (!rowTemplate || !parent) continue;
        // A row shows a stage; an achievement without any has nothing to show.
        if (achievement->stages.empty()) {
            ROOT_DebugManager::LogWarning("Achievement " + achievement->TrimmedTitle() + " has no stages and no row");
            continue;
        }
        engine::GameObject* copy = engine::SceneLoader::Clone(GetWorld(), *rowTemplate, &parent->GetGameObject());
        auto* row = copy ? copy->GetComponent<ROOT_AchievementsPopupRow>() : nullptr;
        if (!row) continue;
        copy->SetName("AchievementRow_" + achievement->TrimmedTitle());
        row->Init(achievement, false);
        // The row's place in _rows, not in the configuration. If the second of three achievements
        // has no stages, the third gets index 1, which is what ChangeScrollBarValue expects.
        const int index = static_cast<int>(_rows.size());
        _rows.emplace_back(row);
        if (SelectableObject* selectable = SelectableOf(row)) selectable->onHover.Add(this, [this, index] { ChangeScrollBarValue(index); });
    }
    if (rowTemplate) rowTemplate->SetActive(false);
    // The old rows are removed at the end of this frame, so the list returns to the top with only
    // the new ones in it.
    co_await engine::NextFrame{};
    if (parent) parent->SetAnchoredPosition({parent->AnchoredPosition().x, 0});
    if (rowUpdatingRoutine.IsRunning()) StopRoutine(rowUpdatingRoutine);
    rowUpdatingRoutine = StartRoutine(UpdateRows());
    // Waiting here keeps openRoutine_ running until the rows are filled, which holds off hover
    // scrolling; autoScrolling_ then takes over that role.
    co_await engine::WaitRoutine{rowUpdatingRoutine};
    autoScroll_ = StartRoutine(StartAutoScroll());
}

engine::Routine ROOT_AchievementsPopup::UpdateRows() {
    ShowLoadingDim(true);
    // Texts, sliders and colours of all rows are set before the first wait, so only the icons
    // trickle in.
    for (const engine::Weak<ROOT_AchievementsPopupRow>& entry : _rows)
        if (ROOT_AchievementsPopupRow* row = entry.Get()) row->UpdateState(false);
    // One row's icons a frame.
    const std::vector<engine::Weak<ROOT_AchievementsPopupRow>> rows = _rows;
    // Walks a copy, because a reopening can clear and refill _rows while this routine is
    // suspended, which would invalidate iterators into it.
    for (const engine::Weak<ROOT_AchievementsPopupRow>& entry : rows) {
        if (ROOT_AchievementsPopupRow* row = entry.Get()) row->UpdateIcons();
        co_await engine::NextFrame{};
    }
    ShowLoadingDim(false);
}

engine::Routine ROOT_AchievementsPopup::StartAutoScroll() {
    autoScrolling_ = true;
    // Control changes before the handlers are set, here and again at the end. Both times the
    // handlers are touched only if this popup is still the current view, so another view keeps its
    // own.
    Control = ControlType::None;
    InputManager* input = Reach<InputManager>();
    if (input && input->CurrentView.Get() == this) SetPlayersHanlders();
    SetScrollRect(true);
    std::vector<engine::Weak<ROOT_AchievementsPopupRow>> unseen;
    // Collected up front, because each finished unlock marks its row seen and a later query would
    // no longer return it.
    for (ROOT_AchievementsPopupRow* row : GetUnseenAchievementRows()) unseen.emplace_back(row);
    if (!unseen.empty() && input) input->DeselectSelectedObjects();
    for (size_t i = 0; i < unseen.size(); ++i) {
        // Rests only between rows: three unseen rows give two pauses of one second.
        if (i > 0) co_await engine::WaitRealSeconds{kSecondsBetweenUnlocks};
        if (ROOT_AchievementsPopupRow* row = unseen[i].Get()) co_await ScrollToRow(row, true);
    }
    SetScrollRect(false);
    Control = ControlType::Singleplayer;
    autoScrolling_ = false;
    // Looked up again, because the pointer taken before the waits may have gone stale.
    input = Reach<InputManager>();
    if (input && input->CurrentView.Get() == this) SetPlayersHanlders();
    CollectSelectableObjectsFromChildren();
    // The selection goes to the last unseen row, where the scroll stopped, or to the first row if
    // there was nothing to unlock.
    ROOT_AchievementsPopupRow* toSelect = !unseen.empty() ? unseen.back().Get() : (_rows.empty() ? nullptr : _rows.front().Get());
    if (SelectableObject* selectable = SelectableOf(toSelect); selectable && input) input->SetSelectableObject(selectable);
}

engine::Routine ROOT_AchievementsPopup::ScrollToRow(ROOT_AchievementsPopupRow* row, bool handleUnlock) {
    // After a wait the raw row pointer may dangle; this reference tells whether the row still
    // exists.
    const engine::Weak<ROOT_AchievementsPopupRow> kept(row);
    const engine::Weak<engine::RectTransform> container = achievementRowParent;
    if (!row || !container.Get()) co_return;
    const float height = container->GetRect().height;
    // With a spacing of 10 and rows 100 high, index 3 lies at 330. The result is held within the
    // container's height, and a row missing from the list (index -1) leads to the top.
    const float target = std::clamp((rowSpacing + row->GetHeight()) * static_cast<float>(GetRowIndex(row)), 0.0f, std::max(0.0f, height));
    const double start = GetWorld().GetTime().RealTime();
    const float from = container->AnchoredPosition().y;
    // The time grows with the distance: 750 units at a scrollSpeed of 7.5 take 1 second. A
    // distance of 0 gives a duration of 0, so the loop and its division by the duration are
    // skipped.
    const float duration = std::abs(from - target) / 100.0f / scrollSpeed;
    // Both ends lie on the vertical axis, where the spherical path is the straight one.
    while (container.Get() && GetWorld().GetTime().RealTime() < start + duration) {
        const float t = static_cast<float>((GetWorld().GetTime().RealTime() - start) / duration);
        container->SetAnchoredPosition({0, from + (target - from) * std::clamp(t, 0.0f, 1.0f)});
        co_await engine::NextFrame{};
    }
    if (!container.Get()) co_return;
    // The last step of the loop can fall short of the target, so the end position is set exactly.
    container->SetAnchoredPosition({container->AnchoredPosition().x, target});
    if (handleUnlock && kept.Get()) co_await kept->HandleUnlock();
}

// Turns a row index into a scroll value from 1 at the top to 0 at the bottom: of five rows, index
// 1 gives 1 - 1/4 = 0.75.
void ROOT_AchievementsPopup::ChangeScrollBarValue(int index) {
    if (openRoutine_.IsRunning() || autoScrolling_) return;
    const int count = static_cast<int>(_rows.size());
    // The index was fixed when the row was built, so it is checked against the present list.
    if (count <= 0 || index < 0 || index >= count) return;
    // A single row sits at the top: there is nowhere to scroll.
    const float value = count == 1 ? 1.0f : 1.0f - static_cast<float>(index) / static_cast<float>(count - 1);
    Scroll(value, 0.5f);
}

void ROOT_AchievementsPopup::SetScrollRect(bool locked) {
    if (engine::Scrollbar* bar = scrollbar.Get()) bar->interactable = !locked;
    if (engine::ScrollRect* view = _scrollRect.Get())
        if (auto* group = view->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = !locked;
}

int ROOT_AchievementsPopup::GetRowIndex(const ROOT_AchievementsPopupRow* row) const {
    for (size_t i = 0; i < _rows.size(); ++i)
        if (row && _rows[i].Get() == row) return static_cast<int>(i);
    return -1;
}

std::vector<ROOT_AchievementsPopupRow*> ROOT_AchievementsPopup::GetUnseenAchievementRows() const {
    std::vector<ROOT_AchievementsPopupRow*> unseen;
    for (const engine::Weak<ROOT_AchievementsPopupRow>& entry : _rows)
        if (ROOT_AchievementsPopupRow* row = entry.Get(); row && row->Unlocked() && !row->Seen()) unseen.push_back(row);
    return unseen;
}

engine::Routine ROOT_AchievementsPopup::PlayRewardAnimation(int rewardsCount, engine::Vec3 from, engine::Vec3 to,
                                                            std::function<void()> callback) {
    engine::Image* image = flyingRewardImage.Get();
    co_await Extensions::PlayRewardAnimation(image ? &image->GetGameObject() : nullptr, rewardsCount, timeBetweenSendingRewards,
                                             from, to, std::move(callback), image ? image->sprite : engine::Sprite{}, true,
                                             FlyingFadeType::None);
}

// A routine stopped at a wait never reaches its own last lines, so this does their work: it gives
// back control, unlocks the list and hides the loading dim.
void ROOT_AchievementsPopup::StopOpening() {
    for (engine::RoutineHandle* handle : {&openRoutine_, &rowUpdatingRoutine, &autoScroll_})
        if (handle->IsRunning()) StopRoutine(*handle);
    if (autoScrolling_) {
        autoScrolling_ = false;
        Control = ControlType::Singleplayer;
        SetScrollRect(false);
    }
    ShowLoadingDim(false);
}

void ROOT_AchievementsPopup::OnClose() {
    Popup::OnClose();
    // Stopped before the unseen rows are settled, so the automatic scroll cannot start another
    // unlock during or after the loop.
    StopOpening();
    for (ROOT_AchievementsPopupRow* row : GetUnseenAchievementRows()) {
        row->HandleUnlockAchievement();
        // An unlock clip still playing when the rows are rebuilt would never mark it seen.
        if (!row->Seen()) row->OnUnlockAnimationEnd();
    }
}

void ROOT_AchievementsPopup::OnPopupClosed() {
    Popup::OnPopupClosed();
    for (const engine::Weak<ROOT_AchievementsPopupRow>& entry : _rows)
        if (ROOT_AchievementsPopupRow* row = entry.Get()) row->OnRowClose();
}

void ROOT_AchievementsPopup::OnAnimationFinish() {
    // Taken before the base method, which may change the closing state.
    const bool wasClosing = IsClosing();
    ScrollableListPopup::OnAnimationFinish();
    if (wasClosing) OnPopupClosed();
}

}  // namespace Root
