/*
 * Fills a diary panel from a record it shares with the diary manager and turns the record's state
 * into a look. SetDiaryItemPanel binds the record, the page and the button; SetArrow has to wait
 * until the page holds its later panels, since it asks for the next one. A tap moves the state
 * from UNLOCK to VISIBLE, then refreshes the badges and saves.
 */
#include "mechanics/merge/MRG_DiaryItemPanel.h"

#include "core/Reach.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "core/StringExtension.h"
#include "mechanics/merge/MRG_CONSTANTS.h"
#include "mechanics/merge/MRG_DiaryManager.h"
#include "mechanics/merge/MRG_IOManager.h"
#include "mechanics/merge/MRG_SheetData.h"
#include "mechanics/merge/MRG_TabContent.h"
#include "mechanics/merge/MRG_TabToggle.h"

namespace Merge {

namespace {

void SetAlpha(const engine::Weak<engine::CanvasGroup>& group, bool shown) {
    if (engine::CanvasGroup* g = group.Get()) g->alpha = shown ? 1.0f : 0.0f;
}

}  // namespace

void MRG_DiaryItemPanel::SetDiaryItemPanel(MRG_DiaryData& diaryData, MRG_TabContent& parentTabContent) {
    DiaryData = &diaryData;
    ParentTabContent.Reset(&parentTabContent);
    if (engine::Text* name = ItemName.Get()) name->text = diaryData.name;
    if (engine::Text* description = ItemDescription.Get()) description->text = diaryData.description;
    if (engine::Button* button = Button.Get()) {
        // Dropping the earlier subscription first keeps one tap to one call when the panel is
        // filled again.
        button->onClick.Remove(click_);
        click_ = button->onClick.Add(this, [this] { onButtonClick(); });
    }
    SetImageByState();
    if (const Merge::MRG_IOManager* io = Root::Reach<MRG_IOManager>()) io->GetBoardItemTextureByName(diaryData.id, ItemImage.Get());
}

void MRG_DiaryItemPanel::SetImageByState() {
    // Without a record the panel shows as locked. The looks are switched through alpha, so the
    // groups' objects stay active.
    const MRG_DiaryItemState state = DiaryData ? DiaryData->state : MRG_DiaryItemState::LOCK;
    SetAlpha(LockedImage, state == MRG_DiaryItemState::LOCK);
    SetAlpha(UnlockedImage, state == MRG_DiaryItemState::UNLOCK);
    SetAlpha(VisibleImage, state == MRG_DiaryItemState::VISIBLE);
    if (engine::Button* button = Button.Get()) button->interactable = state == MRG_DiaryItemState::UNLOCK;
}

void MRG_DiaryItemPanel::UpdateDiaryItemPanelState(MRG_DiaryItemState state) {
    if (DiaryData) DiaryData->state = state;
    SetImageByState();
}

void MRG_DiaryItemPanel::SetArrow() { SetAlpha(ArrowImage, !IsArrowDisable()); }

bool MRG_DiaryItemPanel::IsArrowDisable() const {
    const MRG_TabContent* page = ParentTabContent.Get();
    const MRG_DiaryItemPanel* next = page ? page->NextPanel(*this) : nullptr;
    if (!next) return true;
    const MergePiecesSheetData* piece = DiaryData ? DiaryData->mergePiecesSheetData : nullptr;
    // Without sheet data nothing rules the arrow out, so it shows.
    if (!piece) return false;
    // Panels are compared by address: if this piece's exceptionalMerge names C while B stands
    // next, the arrow is hidden; if it names B, the kind of the piece still decides below.
    if (!Root::StringExtension::IsBlank(piece->exceptionalMerge) &&
        page->GetDiaryItemPanel(piece->exceptionalMerge) != next)
        return true;
    for (MRG_ObjectTypeEnum kind : {MRG_ObjectTypeEnum::PILE, MRG_ObjectTypeEnum::FLYING, MRG_ObjectTypeEnum::ABYSS})
        if (MRG_DiaryManager::SameIgnoringCase(piece->type, ToString(kind))) return true;
    return false;
}

void MRG_DiaryItemPanel::onButtonClick() {
    // The button takes taps only in the new look; a stray call on another look changes nothing.
    if (!DiaryData || DiaryData->state != MRG_DiaryItemState::UNLOCK) return;
    // The state changes before the badges are worked out, because the diary's check reads the
    // shared records: tapping the last new piece then puts the HUD badge out.
    UpdateDiaryItemPanelState(MRG_DiaryItemState::VISIBLE);
    Merge::MRG_DiaryManager* diary = Root::Reach<MRG_DiaryManager>();
    if (diary) diary->SetDiaryButtonNotification();
    if (MRG_TabContent* page = ParentTabContent.Get())
        if (MRG_TabToggle* tab = page->ParentTabToggle.Get()) tab->HandleNotification(page->AnyUnlocked());
    if (diary) diary->SaveDiaryItemData(DiaryData->id, MRG_DiaryItemState::VISIBLE);
}

}  // namespace Merge
