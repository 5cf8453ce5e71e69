/*
 * Runs the journal's cycle of opening, filling and closing. Open resets the launcher's standalone
 * cutscene, calls Fill and then shows the popup. Fill lets the virtual FillRows add rows through
 * AddRow, which clones a template under the layout group and lists a weak handle in _rowList. Fill
 * drops only those handles; the row objects themselves are destroyed by Close, which walks the
 * group's children.
 */
#include "screens/ROOT_COMMON_StoryJournalPopup.h"

#include "core/ILevelLauncher.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "progress/ROOT_PlayerProfile.h"
#include "screens/ROOT_StoryJournalRow.h"
#include "ui/InputManager.h"
#include "ui/SelectableObject.h"

namespace Root {

void ROOT_COMMON_StoryJournalPopup::Init() {
    ScrollRectPopup::Init();
    Popup::Init();
    // Both base set-ups run on every Init, but the click handler is added once, so one click calls
    // OpenScenePreview once however often Init runs.
    if (previewBound_) return;
    previewBound_ = true;
    if (engine::Button* button = _scenePreviewButton.Get()) button->onClick.Add(this, [this] { OpenScenePreview(); });
}

void ROOT_COMMON_StoryJournalPopup::OpenScenePreview() {
    Popup* preview = _scenePreviewPopup.Get();
    // Tested before Close, so a journal without a gallery stays open when the button is pressed.
    if (!preview || preview->IsOpen()) return;
    Close();
    preview->Open();
}

void ROOT_COMMON_StoryJournalPopup::Open(const std::string& episodeId) {
    if (ILevelLauncher* launcher = Reach<ILevelLauncher>()) launcher->ResetStandaloneCutscene();
    // The rows are made before Popup::Open, so the list is complete when the popup shows and when
    // the input manager takes it as the view.
    Fill(episodeId);
    if (engine::RectTransform* content = contentLayoutRectTransform.Get()) content->SetLocalPosition({0, -1000, 0});
    Popup::Open();
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

void ROOT_COMMON_StoryJournalPopup::Fill(const std::string& episodeId) {
    // Looked up on the first fill and kept; a handle that has gone empty is looked up again.
    if (!_layoutRectTransform.Get())
        if (engine::VerticalLayoutGroup* group = layoutGroup.Get()) _layoutRectTransform.Reset(group->GetComponent<engine::RectTransform>());
    _rowList.clear();
    if (engine::RectTransform* rect = _layoutRectTransform.Get()) rect->SetLocalPosition({0, 0, 0});
    FillRows(episodeId);
    // Has to follow FillRows: the selectable objects are gathered from the children, and the new
    // rows are among them only now.
    ClearView();
    CollectSelectableObjectsFromChildren();
    // The controller starts on the first row added, provided it has a buttons area with a
    // selectable inside; otherwise no start slot is overridden.
    if (!_rowList.empty())
        if (ROOT_StoryJournalRow* first = _rowList.front().Get())
            if (engine::RectTransform* area = first->ButtonsParent())
                if (auto* slot = area->GetGameObject().GetComponentInChildren<SelectableObject>(true)) OverrideStartSlot(slot);
    ResetScrollRect();
}

ROOT_StoryJournalRow* ROOT_COMMON_StoryJournalPopup::AddRow(const ROOT_StoryJournalRow& rowTemplateToCopy, int number,
                                                            const std::string& levelName) {
    engine::VerticalLayoutGroup* group = layoutGroup.Get();
    if (!group) {
        ROOT_DebugManager::LogError("Story journal " + GetGameObject().Name() + " has no layout group for its rows");
        return nullptr;
    }
    engine::GameObject* copy = engine::SceneLoader::Clone(GetWorld(), rowTemplateToCopy.GetGameObject(), &group->GetGameObject());
    if (!copy) return nullptr;
    copy->SetActive(true);
    // Row 3 without a level becomes "StoryJournalRow_3"; with the level "Forest" it becomes
    // "StoryJournalRow_Forest".
    copy->SetName(levelName.empty() ? "StoryJournalRow_" + std::to_string(number) : "StoryJournalRow_" + levelName);
    auto* row = copy->GetComponent<ROOT_StoryJournalRow>();
    // A copy without the row component is not listed, yet it stays in the group until Close
    // removes it.
    if (!row) return nullptr;
    _rowList.emplace_back(row);
    // Stays empty for an unnamed level, a missing profile or a level without data; otherwise the
    // row receives its own copy of the record.
    std::optional<LevelData> record;
    if (!levelName.empty())
        if (const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>())
            if (const LevelData* data = profile->GetAllLevelData(levelName)) record = *data;
    row->Init(number, levelName, std::move(record));
    if (engine::RectTransform* area = row->ButtonsParent())
        if (auto* slot = area->GetGameObject().GetComponentInChildren<SelectableObject>(true)) {
            // Held weakly, so a hover that arrives after the row is destroyed scrolls nothing.
            engine::Weak<engine::RectTransform> target(area);
            slot->onHover.Add(this, [this, target] {
                if (engine::RectTransform* rect = target.Get()) ChangeScrollRectVerticalValue(rect);
            });
        }
    return row;
}

void ROOT_COMMON_StoryJournalPopup::Close() {
    ScrollRectPopup::Close();
    if (engine::VerticalLayoutGroup* group = layoutGroup.Get()) {
        // The pointers are copied out first, so the loop that destroys rows does not walk the
        // group's own child list.
        std::vector<engine::GameObject*> rows;
        for (const auto& child : group->GetGameObject().Children()) rows.push_back(child.get());
        // Gone from view at once; the world removes them at the end of the frame.
        for (engine::GameObject* row : rows) {
            row->SetActive(false);
            GetWorld().Destroy(row);
        }
    }
    _rowList.clear();
}

}  // namespace Root
