// The thin bases that only register their part and implement what is alike for all mechanics.
#include "content/LocationsSheet.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "core/TimelineEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/BaseBriefingManager.h"
#include "framework/BaseTimeline.h"
#include "framework/BaseTutorialManager.h"
#include "framework/BaseUIManager.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/MechanicsModel.h"

namespace Mechanics {

// Model() is null for a class that belongs to no mechanic, and then nothing is registered.
void BaseUIManager::Start() {
    if (MechanicsModel* model = Model()) model->UIManager.Set(this, this);
}

void BaseTimeline::Start() {
    if (MechanicsModel* model = Model()) model->Timeline.Set(this, this);
}

// Ignores the flag, so an immediate clear and a deferred one both destroy the events attached to
// this object.
void BaseTimeline::OnClear(bool /*cleanNow*/) {
    for (Root::TimelineEvent* event : GetGameObject().GetComponents<Root::TimelineEvent>()) GetWorld().Destroy(event);
}

// Registration comes before Init, so code run from Init can already find this manager in the
// model. Init runs even when there is no model.
void BaseTutorialManager::Start() {
    if (MechanicsModel* model = Model()) model->TutorialManager.Set(this, this);
    Init();
}

void BaseBriefingManager::Start() {
    if (MechanicsModel* model = Model()) model->BriefingManager.Set(this, this);
}

// Leaves _location empty when neither sheet knows the level, so a result from an earlier level
// cannot linger.
void BaseBriefingManager::PrepareMechanicBriefingData(const std::string& levelId) {
    // The main Locations sheet first, then the mechanic's own (a level known only to it).
    _location.clear();
    if (Root::IAppRoot* app = Root::Reach<Root::IAppRoot>())
        if (const Root::ROOT_MainSpreadSheet* sheets = app->MainSpreadSheet(); sheets && sheets->LocationsSheet())
            _location = sheets->LocationsSheet()->FindSceneForContent(levelId);
    // A hit in the main sheet is final; the mechanic's own sheet never overrides it.
    if (!_location.empty()) return;
    if (MechanicsModel* model = Model(); model && model->ConfigSpreadsheet && model->ConfigSpreadsheet->LocationsSheet())
        _location = model->ConfigSpreadsheet->LocationsSheet()->FindSceneForContent(levelId);
}

}  // namespace Mechanics
