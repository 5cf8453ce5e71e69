#include "core/Reach.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "core/ROOT_CameraManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/time_management/guidance/TM_HUD.h"
#include "mechanics/time_management/guidance/TM_IngameMenu.h"
#include "mechanics/time_management/shell/TM_Critters.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableImage.h"

// The found critter's marker flies from the critter to the HUD's holder. It lives on the
// mechanic's in-game menu; the core asks for the flight through the shell's screens.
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
    const Root::ROOT_CameraManager* cameras = Root::Reach<Root::ROOT_CameraManager>();
    const engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    const float unitsPerPixel = camera ? camera->UnitsPerPixel() : 0.0f;
    return unitsPerPixel > 0 ? kMarkerSpeed / unitsPerPixel : std::numeric_limits<float>::max();
}

// The marker leaves once its show animation has played.
engine::Routine LaunchMarkerAfterShow(engine::Weak<Root::ObjectiveSet> marker) {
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

void SetCritterSkin(const Root::ObjectiveSet& marker, Root::Difficulty difficulty) {
    Root::ImageSkinType skin{};
    if (!TM_Critters::SkinForDifficulty(difficulty, skin)) return;
    if (Root::SkinableImage* image = marker.GetGameObject().GetComponentInChildren<Root::SkinableImage>(true)) {
        image->skinType = skin;
        image->Refresh();
    }
}

}  // namespace

bool TM_UIManager::FlyCritterMarker(Root::Difficulty difficulty, std::function<void()> arrived) {
    TM_IngameMenu* menu = TM_gamePlayMenu.Get();
    Root::ObjectiveSet* marker = menu ? menu->CritterSet.Get() : nullptr;
    if (!marker) return false;
    const TM_HUD* hud = menu->CurrentTMHUD();
    marker->Init(hud ? hud->GetCritterPosition() : marker->GetGameObject().GetTransform().Position(), MarkerSpeed(*marker),
                 std::move(arrived));
    SetCritterSkin(*marker, difficulty);
    marker->Show();
    // The routine outlives the level's objects on the UI manager.
    if (Root::ROOT_UIManager* rootUi = Root::Reach<Root::ROOT_UIManager>())
        rootUi->StartRoutine(LaunchMarkerAfterShow(engine::Weak<Root::ObjectiveSet>(marker)));
    else {
        marker->StartMoving = true;
        marker->Rotate();
    }
    return true;
}

}  // namespace TimeManagement
