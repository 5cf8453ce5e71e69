#include "mechanics/time_management/shell/TM_GameplayCore.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "core/ROOT_CameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/shell/TM_Critters.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "mechanics/time_management/shell/TimelineEventINVENTORY.h"
#include "screens/ROOT_IngameMenu.h"
#include "engine/ui/Image.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableImage.h"

// The found critter's marker flies from the critter to the HUD's holder. It lives on the
// mechanic's in-game menu, so it is drawn here, where the screens are known.
namespace TimeManagement {

namespace {

constexpr float kMarkerSpeed = 20.0f;  // world units per second

// Under a screen overlay the marker's positions are pixels: the speed is turned into pixels
// by the gameplay camera, or the flight would crawl for half a minute. Without a screen
// (a run that draws nothing) there is no way to watch, and the marker arrives at once.
float MarkerSpeed(const Root::ObjectiveSet& marker) {
    engine::Canvas* canvas = marker.GetGameObject().GetComponentInParent<engine::Canvas>(true);
    canvas = canvas ? canvas->RootCanvas() : nullptr;
    if (!canvas || !canvas->IsOverlay()) return kMarkerSpeed;
    const Root::ROOT_CameraManager* cameras = Root::ROOT_CameraManager::Current();
    const engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    const float unitsPerPixel = camera ? camera->UnitsPerPixel() : 0.0f;
    return unitsPerPixel > 0 ? kMarkerSpeed / unitsPerPixel : std::numeric_limits<float>::max();
}

}  // namespace

void TM_GameplayCore::ShowCritterMarker() {
    const TM_UIManager* ui = MechanicUI();
    TM_IngameMenu* menu = ui ? ui->TM_gamePlayMenu.Get() : nullptr;
    Root::ObjectiveSet* marker = menu ? menu->CritterSet.Get() : nullptr;
    if (!marker) {
        // Without a marker to fly there is no flight's end to wait for: the HUD and the
        // achievements learn of the find at once, or they would never hear of it.
        if (TM_EventManager* events = EventBus()) events->OnCritterFound(CurrentLevelId());
        return;
    }
    const TM_HUD* hud = menu->CurrentTMHUD();
    const std::string levelId = CurrentLevelId();
    engine::Weak<TM_GameplayCore> self(this);
    marker->Init(hud ? hud->GetCritterPosition() : marker->GetGameObject().GetTransform().Position(), MarkerSpeed(*marker),
                 [self, levelId] {
                     const TM_GameplayCore* core = self.Get();
                     if (TM_EventManager* events = core ? core->EventBus() : nullptr) events->OnCritterFound(levelId);
                 });
    SetCritterSkin(CurrentDifficulty());
    marker->Show();
    // The marker leaves once its show animation has played; the routine outlives the level's
    // objects on the UI manager.
    if (Root::ROOT_UIManager* rootUi = Root::ROOT_UIManager::Current())
        rootUi->StartRoutine(LaunchMarkerAfterShow(engine::Weak<Root::ObjectiveSet>(marker)));
    else {
        marker->StartMoving = true;
        marker->Rotate();
    }
}

engine::Routine TM_GameplayCore::LaunchMarkerAfterShow(engine::Weak<Root::ObjectiveSet> marker) {
    const Root::ObjectiveSet* set = marker.Get();
    const engine::Animator* animator = set ? set->GetComponent<engine::Animator>() : nullptr;
    if (animator) {
        const engine::AnimatorStateInfo state = animator->GetCurrentStateInfo(0);
        co_await engine::WaitSeconds{state.length + state.normalizedTime};
    }
    if (Root::ObjectiveSet* m = marker.Get()) {
        m->StartMoving = true;
        m->Rotate();
    }
}

void TM_GameplayCore::SetCritterSkin(Root::Difficulty difficulty) {
    Root::ImageSkinType skin{};
    if (!TM_Critters::SkinForDifficulty(difficulty, skin)) return;
    const TM_UIManager* ui = MechanicUI();
    const TM_IngameMenu* menu = ui ? ui->TM_gamePlayMenu.Get() : nullptr;
    const Root::ObjectiveSet* marker = menu ? menu->CritterSet.Get() : nullptr;
    if (Root::SkinableImage* image = marker ? marker->GetGameObject().GetComponentInChildren<Root::SkinableImage>(true) : nullptr) {
        image->skinType = skin;
        image->Refresh();
    }
}

void TimelineEventINVENTORY::ShowCritterHolder(bool show) {
    Root::ROOT_IngameMenu* menu = Root::ROOT_IngameMenu::Current();
    auto* hud = menu ? dynamic_cast<TM_HUD*>(menu->currentHUD()) : nullptr;
    engine::Image* image = hud ? hud->critterRawImage.Get() : nullptr;
    if (engine::GameObject* holder = image ? image->GetGameObject().Parent() : nullptr) holder->SetActive(show);
}

}  // namespace TimeManagement
