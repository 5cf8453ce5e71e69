/*
 * Lists the story levels as cloned rows and wires them to the scroll view and the input selection.
 * Open shows the popup, fills it and then takes the input view; Close destroys the rows and
 * empties the list. Fill starts from a cleared layout each time, so a row pointer must not be kept
 * across openings.
 */
#include "screens/LevelPopup.h"

#include "core/Extensions.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Layout.h"
#include "progress/ROOT_PlayerProfile.h"
#include "progress/ROOT_ProgressServices.h"
#include "progress/ROOT_StoryLevelList.h"
#include "screens/ROOT_COMMON_LevelMenuRow.h"
#include "ui/InputManager.h"
#include "ui/SelectableObject.h"

namespace Root {

void LevelPopup::Init() {
    ScrollRectPopup::Init();
    Popup::Init();
}

void LevelPopup::Open() {
    Popup::Open();
    Fill();
    if (InputManager* input = Reach<InputManager>()) input->SetView(this);
}

void LevelPopup::Close() {
    Popup::Close();
    if (engine::VerticalLayoutGroup* layout = layoutGroup.Get()) Extensions::ClearAllChildrens(layout->GetGameObject());
    _rowList.clear();
}

void LevelPopup::Fill() {
    engine::VerticalLayoutGroup* layout = layoutGroup.Get();
    if (!layout) return;
    // Looked up on the first fill and again only if the weak reference has emptied.
    if (!layoutRect_) layoutRect_.Reset(layout->GetGameObject().GetRectTransform());
    // A second Open without a Close in between would list every level twice.
    Extensions::ClearAllChildrens(layout->GetGameObject());
    _rowList.clear();
    // Puts the content back at its origin, undoing the position left by earlier scrolling.
    if (engine::RectTransform* rect = layoutRect_.Get()) rect->SetLocalPosition({0, 0, 0});

    const engine::GameObject* rowPrefab = rowTemplate.Get();
    // Holding the shared pointer keeps the level list alive for the whole loop.
    const std::shared_ptr<const ROOT_StoryLevelList> story = ROOT_ProgressServices::Get().storyLevels;
    // Advances only when a clone succeeds, so a failed one leaves no gap: the next row after
    // LevelRow_1 is still LevelRow_2.
    int counter = 1;
    if (rowPrefab && story)
        for (const ROOT_StoryLevelList::Level& level : story->Levels()) {
            engine::GameObject* object = engine::SceneLoader::Clone(GetWorld(), *rowPrefab, &layout->GetGameObject());
            if (!object) continue;
            object->SetName("LevelRow_" + std::to_string(counter++));
            object->SetActive(true);
            auto* row = object->GetComponent<ROOT_COMMON_LevelMenuRow>();
            if (!row) continue;
            _rowList.emplace_back(row);
            row->Init(ROOT_PlayerProfile::GetLocationNameFromLevelName(level.id), level.id,
                      ROOT_PlayerProfile::GetLevelType(level.id, true) + " " + level.number);
            engine::RectTransform* buttons = row->ButtonsParent();
            if (SelectableObject* slot = buttons ? buttons->GetComponent<SelectableObject>() : nullptr) {
                // The hover handler keeps a weak reference, so it does nothing once the row has
                // been destroyed.
                engine::Weak<engine::RectTransform> rowRect(object->GetRectTransform());
                slot->onHover.Add(this, [this, rowRect] {
                    if (engine::RectTransform* rect = rowRect.Get()) ChangeScrollRectVerticalValue(rect);
                });
            }
        }

    // Done after the loop because the selectable objects are collected from the children, which
    // must exist by then.
    ClearView();
    CollectSelectableObjectsFromChildren();
    if (ROOT_COMMON_LevelMenuRow* first = _rowList.empty() ? nullptr : _rowList.front().Get())
        if (engine::RectTransform* buttons = first->ButtonsParent())
            OverrideStartSlot(buttons->GetComponent<SelectableObject>());
    ResetScrollRect();
}

}  // namespace Root
