/*
 * Lets the content code ask about the launcher, the connected mechanic, the profile and the
 * loading screen, and act on story actors, through one interface. Each call finds its object
 * afresh and forwards to it. When the object is absent the caller gets an empty text, list or
 * null, or the call does nothing, so callers need no checks of their own before asking but have to
 * expect empty answers.
 */
#include "boot/ContentHost.h"

#include "boot/ROOT_LevelLauncher.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/MechanicsConnector.h"
#include "framework/MechanicsModel.h"
#include "progress/ROOT_PlayerProfile.h"
#include "story/Actor.h"
#include "story/SimpleTogglable.h"
#include "ui/LoadingMenu.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

// Null both without a UI manager and with an empty loading menu slot; the three progress methods
// rely on that one check.
LoadingMenu* Loading() {
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    return ui ? ui->loadingMenu.Get() : nullptr;
}

}  // namespace

std::string ContentHost::CurrentContentID() const {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    return launcher ? launcher->ContentID() : "";
}

// The pointer is borrowed: the launcher keeps the sheet, so a caller should use it at once and not
// hold it across a level change. Null means no launcher or no sheet.
const TimelineSheet* ContentHost::IntroSheet() const {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    return launcher ? launcher->IntroSheet.get() : nullptr;
}

const TimelineSheet* ContentHost::OutroSheet() const {
    ROOT_LevelLauncher* launcher = Reach<ROOT_LevelLauncher>();
    return launcher ? launcher->OutroSheet.get() : nullptr;
}

bool ContentHost::IsMechanicConnected() const { return Mechanics::MechanicsConnector::IsMechanicConnected(); }

// An empty list can mean that no level manager is there or that the mechanic names no actors; the
// caller cannot tell which. The same goes for themes and scenes.
std::vector<std::string> ContentHost::MechanicActors() const {
    Mechanics::ILevelManager* levelManager = ROOT_LevelLauncher::LevelManager();
    return levelManager ? levelManager->GetAllActors() : std::vector<std::string>{};
}

std::vector<std::string> ContentHost::MechanicThemes() const {
    Mechanics::ILevelManager* levelManager = ROOT_LevelLauncher::LevelManager();
    return levelManager ? levelManager->GetAllThemes() : std::vector<std::string>{};
}

std::vector<std::string> ContentHost::MechanicScenes() const {
    Mechanics::ILevelManager* levelManager = ROOT_LevelLauncher::LevelManager();
    return levelManager ? levelManager->GetAllScenes() : std::vector<std::string>{};
}

// Checks the model and then its spreadsheet, since either may be absent even when the caller has
// seen a connected mechanic.
const LocationsSheet* ContentHost::MechanicLocations() const {
    Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    return model && model->ConfigSpreadsheet ? model->ConfigSpreadsheet->LocationsSheet() : nullptr;
}

std::string ContentHost::CurrentEpisode() const {
    ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    return profile ? profile->CurrentEpisode() : "";
}

void ContentHost::ResetProgressBar() {
    if (LoadingMenu* menu = Loading()) menu->ResetProgressBar();
}

void ContentHost::SetProgress(float progress) {
    if (LoadingMenu* menu = Loading()) menu->SetProgress(progress);
}

bool ContentHost::LoadingBarInProgress() const {
    LoadingMenu* menu = Loading();
    return menu && menu->LoadingBarInProgress();
}

// False tells the caller that the object has no Actor and nothing was initialised.
bool ContentHost::InitActor(engine::GameObject& instance) {
    Actor* actor = instance.GetComponent<Actor>();
    if (!actor) return false;
    actor->Init("", "");
    return true;
}

// The cast does not check the number, so the caller has to pass one that SkeletonType defines.
void ContentHost::SetActorSkeleton(engine::GameObject& instance, int skeletonType) {
    if (Actor* actor = instance.GetComponent<Actor>()) actor->SetSkeleton(static_cast<Actor::SkeletonType>(skeletonType), false);
}

// Adds a component on every call, without looking for one already there. initState is set after
// AddComponent returns, so code that runs during the adding still sees the default.
void ContentHost::AddSceneTogglable(engine::GameObject& wrapper, bool initState) {
    wrapper.AddComponent<SimpleTogglable>()->initState = initState;
}

}  // namespace Root
