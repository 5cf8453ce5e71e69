#include "mechanics/merge/MRG_UIManager.h"

#include "framework/MechanicsConnector.h"
#include "mechanics/merge/MRG_DiaryPopup.h"
#include "mechanics/merge/MRG_IngameMenu.h"

namespace Merge {

void MRG_UIManager::Init() {
    if (MRG_DiaryPopup* diary = DiaryPopup()) diary->Init();
    if (MRG_IngameMenu* menu = IngameMenu()) menu->InitStartUI();
}

MRG_IngameMenu* MRG_UIManager::IngameMenu() const {
    if (MRG_IngameMenu* menu = _mrgIngameMenu.Get()) return menu;
    // The menu lives in the level's scene, which the base scene cannot name: it is the one the
    // mechanic registered.
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::PeekMechanicsModel(Mechanics::MechanicsEnum::MERGE);
    return model ? dynamic_cast<MRG_IngameMenu*>(model->IngameMenu.Get()) : nullptr;
}

void MRG_UIManager::OpenDiary() {
    // A second tap while it opens leaves it as it is.
    if (MRG_DiaryPopup* diary = DiaryPopup(); diary && !diary->IsOpen()) diary->Open();
}

}  // namespace Merge
