/*
 * Brings up a mechanic's main manager and loads its sheets in the background. Start registers in
 * the model, then starts two independent routines: one creates the player controller and profile,
 * the other loads the configuration document and, from the locations it lists, a levels sheet for
 * each. The second depends on that order, since the level sheets are found through the document.
 * loading_, loadingHandle_ and areSheetsLoaded_ together tell AreSheetsLoaded whether loading is
 * pending, done or was cut short.
 */
#include "framework/BaseMainManager.h"

#include <typeinfo>

#include "content/LocationsSheet.h"
#include "content/ROOT_LevelsSheet.h"
#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "content/SheetReader.h"
#include "content/SheetRequestPoll.h"
#include "core/ROOT_DebugManager.h"
#include "core/IAppRoot.h"
#include "core/Reach.h"
#include "framework/IPlayerController.h"
#include "framework/IPlayerProfile.h"
#include "framework/MechanicConfigSpreadsheet.h"
#include "framework/MechanicsConnector.h"

namespace Mechanics {

namespace {

// The game's levels are the story levels: an "#unlockBy" naming anything else points nowhere.
void ReportUnknownUnlocks(const Root::ROOT_LevelsSheet& levels) {
    Root::IAppRoot* main = Root::Reach<Root::IAppRoot>();
    const Root::ROOT_MainSpreadSheet* sheets = main ? main->MainSpreadSheet() : nullptr;
    const Root::ROOT_StoryLevelsSheet* story = sheets ? sheets->StoryLevelsSheet.get() : nullptr;
    // Without the story sheet there is nothing to check against, and every unlock would look
    // unknown.
    if (!story) return;
    levels.ReportUnknownUnlocks([story](std::string_view level) { return story->rows.find(level) != story->rows.end(); });
}

}  // namespace

void BaseMainManager::Start() {
    if (MechanicsModel* model = Model()) model->MainManager.Set(this, this);
    // Waits for the connector, so the player controller and profile may not exist yet when Init
    // runs.
    StartRoutine(ConnectPlainParts());
    Init();
    StartLoading();
}

bool BaseMainManager::AreSheetsLoaded() const {
    if (areSheetsLoaded_) return true;
    // loading_ is cleared only at the normal end of InitSpreadSheets. Still set with a handle that
    // no longer runs, it means the loading was stopped; before Start it is false and the answer is
    // simply "not yet".
    if (!loading_ || loadingHandle_.IsRunning()) return false;
    // This is polled while others wait, so the flag limits the warning to one for each loading.
    if (!interruptionReported_) {
        interruptionReported_ = true;
        Root::ROOT_DebugManager::PromptWarning("Sheet loading of the " + ClassNamespace() +
                                               " main manager was stopped before its end; its sheets are incomplete.");
    }
    return true;
}

// areSheetsLoaded_ stays true during a reload that follows a finished loading, so AreSheetsLoaded
// cannot tell when the new data is in; awaiting this routine can.
engine::Routine BaseMainManager::ReloadSheets() {
    StartLoading();
    // Waits on the handle only: this component may be gone by the time the loading ends.
    engine::RoutineHandle handle = loadingHandle_;
    co_await engine::WaitRoutine(handle);
}

void BaseMainManager::StartLoading() {
    // Two loadings at once would both write configSpreadsheet_ and locationsLevels_, so the older
    // one is stopped first.
    if (loadingHandle_.IsRunning()) StopRoutine(loadingHandle_);
    loading_ = true;
    interruptionReported_ = false;
    loadingHandle_ = StartRoutine(InitSpreadSheets());
}

// The flags set at the end are private, so an override has to await this version as well.
// Otherwise loading_ stays true and AreSheetsLoaded takes the finished routine for an interrupted
// one.
engine::Routine BaseMainManager::InitSpreadSheets() {
    co_await LoadConfigSpreadsheet();
    co_await LoadLocationsLevels();
    areSheetsLoaded_ = true;
    loading_ = false;
}

engine::Routine BaseMainManager::ConnectPlainParts() {
    co_await engine::WaitUntil([] { return MechanicsConnector::IsInitialized(); });
    MechanicsModel* model = Model();
    const MechanicsTypes* types = MechanicsConnector::GetMechanicTypes(MechanicKey());
    // With no model or no registered types, the mechanic gets neither a controller nor a profile
    // from here.
    if (!model || !types) co_return;
    model->PlayerController = types->playerControllerType.Create();
    model->PlayerProfile = types->playerProfileType.Create();
}

engine::Routine BaseMainManager::LoadConfigSpreadsheet() {
    co_await engine::WaitUntil([] {
        Root::IAppRoot* main = Root::Reach<Root::IAppRoot>();
        return main && main->MainSpreadSheetReady();
    });
    Root::IAppRoot* main = Root::Reach<Root::IAppRoot>();
    const Root::ROOT_MainSpreadSheet* sheets = main ? main->MainSpreadSheet() : nullptr;
    const MechanicsTypes* types = MechanicsConnector::GetMechanicTypes(MechanicKey());
    std::string id;
    if (!sheets || !types ||
        !sheets->TryGetSpreadSheetId(
            MechanicConfigSpreadsheet::GetSheetsKey(MechanicsConnector::GetMechanicKey(MechanicKey())), id)) {
        // Drops the document of an earlier loading too, so LoadLocationsLevels sees that there is
        // none, warns and leaves the map empty.
        configSpreadsheet_.reset();
        co_return;
    }
    std::shared_ptr<MechanicConfigSpreadsheet> document = types->configSpreadSheetType.Create(id);
    if (!document) {
        Root::ROOT_DebugManager::PromptError("The configuration document " + id + " is listed for " +
                                             std::string(MechanicsEnumName(MechanicKey())) + ", but " +
                                             types->configSpreadSheetType.className + " cannot be created.");
        configSpreadsheet_.reset();
        co_return;
    }
    // Stored before Load, so ConfigSpreadsheet() can return a document that is still loading; the
    // model receives it only after Load has ended.
    configSpreadsheet_ = document;
    co_await document->Load();
    if (MechanicsModel* model = Model()) model->ConfigSpreadsheet = document;
}

engine::Routine BaseMainManager::LoadLocationsLevels() {
    // Emptied first, so locations from an earlier loading do not linger. The map then fills one
    // location at a time, and a reader during the loop sees only part of it.
    locationsLevels_ = LocationsLevelsMap{};
    // Held here so a reload that replaces the document cannot free it under this loop.
    std::shared_ptr<MechanicConfigSpreadsheet> document = configSpreadsheet_;
    if (!document) {
        Root::ROOT_DebugManager::PromptWarning("There is no MechanicConfigSpreadsheet for " + ClassNamespace());
        co_return;
    }
    const Root::LocationsSheet* locations = document->LocationsSheet();
    if (!locations) co_return;
    for (const auto& [location, row] : locations->rows) {
        const std::string name(location);
        auto request = Root::SheetReader::GetSheet(std::string(row.gameplayDocument), LEVELS_SHEET_NAME);
        Root::SheetRequestPoll poll;
        // The lambda refers to poll and request, which live in this coroutine's frame and so
        // outlast the wait. Waiting inside the loop means the requests run one after another.
        co_await engine::WaitUntil([&poll, &request] { return poll.Check({request}); });
        // A failed request leaves its location out of the map and the loop goes on with the next.
        if (request->IsSuccess()) {
            auto levels = std::make_shared<Root::ROOT_LevelsSheet>(request->Data(), name);
            ReportUnknownUnlocks(*levels);
            locationsLevels_[name] = std::move(levels);
        }
        // Comes after Data() has been read, and also runs for a failed request.
        request->Dispose();
    }
}


std::string BaseMainManager::ClassNamespace() const {
    // typeid on *this gives the most derived class, so the namespace is the mechanic's own rather
    // than this base's.
    const std::string name = MechanicsConnector::QualifiedClassName(typeid(*this));
    // Cutting at "<" keeps "::" inside template arguments out of the search: "A::Main<B::Item>"
    // gives "A", where the whole text would give "A::Main<B".
    const size_t last = name.substr(0, name.find('<')).rfind("::");
    return last == std::string::npos ? "" : name.substr(0, last);
}

}  // namespace Mechanics
