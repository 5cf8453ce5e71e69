/*
 * Runs a level's flying objects from release to removal. Init clears the last level, checks the
 * settings and starts a wait, which hands over to FlyRoutine; each wave then goes through
 * CreateFlyingObjects and FlyObjects. Every new object gets a watcher that sets AppearsOnScreen
 * once it is in view, and Update removes the object when it has left again. FlyingObjects holds
 * weak pointers, so an entry must be locked before use.
 */
#include "mechanics/merge/MRG_FlyingManager.h"

#include <algorithm>

#include "content/ROOT_LevelSettings.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "mechanics/gameplay/BoardBordersController.h"
#include "mechanics/merge/MRG_BoardManager.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_ConfigSpreadsheet.h"
#include "mechanics/merge/MRG_CurrentHud.h"
#include "mechanics/merge/MRG_LevelManager.h"
#include "mechanics/merge/MRG_MainManager.h"
#include "mechanics/merge/MRG_MoveOnScreenManager.h"
#include "mechanics/merge/MRG_NodeData_Flying.h"
#include "mechanics/merge/MRG_BoardItemsSheet.h"

namespace Merge {

namespace {

const Root::ROOT_LevelSettings* LevelSettings() {
    const MRG_LevelManager* level = Root::Reach<MRG_LevelManager>();
    return level ? level->LevelSettingsSheet() : nullptr;
}

}  // namespace

bool MRG_FlyingManager::IsFlyingAvaiable() const { return available_; }

void MRG_FlyingManager::Init() { Init(LevelSettings()); }

void MRG_FlyingManager::Init(const Root::ROOT_LevelSettings* settings) {
    // This also stops the wave routine. The wait is stopped separately below, or one left from an
    // earlier level could still start waves in this one.
    ClearFlyingObjects();
    StopRoutine(waitRoutine_);
    // Cleared before the checks, so each early return below leaves the level without waves.
    available_ = false;
    Root::BoardBordersController* borders = Mechanics::BoardManager::Borders();
    if (borders) borders->CalculateScreenBorders();
    // With the corner at (10, -5) and a piece size of 1 the target is (11, -6): y grows upwards.
    // Without borders the previous target stays.
    if (borders)
        targetPosition = {borders->BottomRightScreen.x + borders->SizeOfPiece,
                          borders->BottomRightScreen.y - borders->SizeOfPiece};
    if (!settings) return;
    const MRG_ConfigSpreadsheet* config = MRG_ConfigSpreadsheet::FromModel();
    const MRG_PiecesSheet* pieces = config ? config->MRG_PiecesSheet() : nullptr;
    // Reports a missing key or a piece that does not fly; such a level plays without waves.
    std::optional<MRG_FlyingSheet::MRG_FlyingSheetData> data = MRG_FlyingSheet::FromLevelSettings(*settings, pieces);
    if (!data) return;
    const auto& values = settings->Values();
    for (const std::string* key : {&MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_SPEED,
                                   &MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_AMOUNT,
                                   &MRG_CONSTANTS::LEVEL_SETTINGS_FLYING_OBJECT_FREQUENCY})
        if (values.find(std::string_view(*key)) == values.end()) return;
    // The type can only be checked against a pieces sheet; without one this step is passed over.
    if (pieces) {
        const MergePiecesSheetData* piece = pieces->GetMergePiecesSheetDataById(data->id);
        if (!piece || ParseObjectType(piece->type) != MRG_ObjectTypeEnum::FLYING) return;
    }
    flyingData = std::move(*data);
    available_ = true;
    waitRoutine_ = StartRoutine(WaitAndStartFlyingRoutine());
}

engine::Routine MRG_FlyingManager::WaitAndStartFlyingRoutine() {
    // Without the mechanic's main manager there is nothing to wait for.
    auto loading = [] {
        // Looked up anew at each check, so the wait also ends if the manager goes away meanwhile.
        const MRG_MainManager* main = Root::Reach<MRG_MainManager>();
        return main && !main->isManagersLoaded;
    };
    if (loading()) co_await engine::WaitWhile{loading};
    // Waves begin switched on, whatever the flag was set to during loading.
    isFlyingEnabled = true;
    StartFlyingRoutine();
}

void MRG_FlyingManager::StartFlyingRoutine() {
    // Two wave routines side by side would double the waves, so the running one goes first.
    StopFlyingRoutine();
    flyingRoutine = StartRoutine(FlyRoutine());
}

void MRG_FlyingManager::StopFlyingRoutine() {
    if (flyingRoutine) StopRoutine(flyingRoutine);
    flyingRoutine = {};
}

engine::Routine MRG_FlyingManager::FlyRoutine() {
    // One routine for all the waves: each wave waits its own drawn time after the last.
    while (true) {
        // The flag is read only before a wave. Clearing it during the pause lets the pause run
        // out, then the routine parks here until the flag is set again.
        if (!isFlyingEnabled) co_await engine::WaitUntil{[this] { return isFlyingEnabled; }};
        ReleaseObjects();
        // Drawn after the release, so the first wave comes without a pause.
        const int seconds = MRG_CONSTANTS::RandomizeRange(flyingData.frequency);
        // A frequency of 0 or less still leaves a frame between waves.
        if (seconds > 0)
            co_await engine::WaitRealSeconds{static_cast<float>(seconds)};
        else
            co_await engine::NextFrame{};
    }
}

void MRG_FlyingManager::ToggleFlying() {
    if (!IsFlyingAvaiable()) return;
    if (!isFlyingEnabled) {
        isFlyingEnabled = true;
        // A fresh routine starts with a wave, where merely setting the flag would leave a running
        // pause to finish.
        StartFlyingRoutine();
    } else {
        isFlyingEnabled = false;
        StopFlyingRoutine();
    }
}

void MRG_FlyingManager::ReleaseObjects() {
    if (!IsFlyingAvaiable()) return;
    // Creation comes first so that the new objects are in the list when FlyObjects sets it moving.
    CreateFlyingObjects();
    FlyObjects();
}

void MRG_FlyingManager::CreateFlyingObjects() {
    const Root::BoardBordersController* borders = Mechanics::BoardManager::Borders();
    if (!borders) return;
    const int count = MRG_CONSTANTS::RandomizeRange(flyingData.amount);
    const engine::Vec2 l = borders->TopLeftScreen;
    const float s = borders->SizeOfPiece;
    engine::Random& random = engine::Random::Of(engine::World::Current());
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    for (int i = 0; i < count; ++i) {
        // Left of and above the screen, spread wider the more there are.
        const float x = random.Range(l.x - 3 * s * static_cast<float>(count), l.x);
        // For a corner at (-5, 3), size 1 and two objects, x falls between -11 and -5 and y
        // between 4 and 9.
        const float y = random.Range(l.y + s, l.y + 3 * s * static_cast<float>(count));
        std::shared_ptr<MRG_NodeData> piece =
            MRG_NodeData::SetItemOutsideBoard(x, y, flyingData.id, MRG_ObjectLocationEnum::FLYING);
        auto object = std::dynamic_pointer_cast<MRG_NodeData_Flying>(piece);
        if (!object) {
            // A piece that is not a flying one has been created all the same, so its visual is
            // taken off again.
            if (piece && board) board->DropVisual(*piece);
            continue;
        }
        StartRoutine(AppearsOnScreenRoutine(object));
        FlyingObjects.push_back(object);
    }
}

void MRG_FlyingManager::FlyObjects() {
    // The whole list is walked, so objects still in flight from earlier waves are given their move
    // again as well.
    for (const auto& held : FlyingObjects) {
        std::shared_ptr<MRG_NodeData_Flying> object = held.lock();
        MRG_ClickableNode* visual = object ? object->ClickableNode() : nullptr;
        if (!visual) continue;
        visual->MovePieceOnScreen(targetPosition, {}, visual->ScreenVelocity * static_cast<float>(flyingData.velocity));
    }
}

engine::Routine MRG_FlyingManager::AppearsOnScreenRoutine(std::weak_ptr<MRG_NodeData_Flying> held) {
    while (true) {
        {
            // Held only between frames' checks: the visual alone keeps the object.
            std::shared_ptr<MRG_NodeData_Flying> object = held.lock();
            if (!object || !object->ClickableNode()) co_return;
            if (!object->IsItemOutOfScreen()) {
                // Objects start outside the screen, and Update would remove them at once without
                // this flag to show they have been in view.
                object->AppearsOnScreen = true;
                object->SetTrigger(MRG_NodeData_Flying::TRIGGER_NAME_START_FLYING);
                co_return;
            }
        }
        co_await engine::NextFrame{};
    }
}

void MRG_FlyingManager::ForgetFlyingObject(const MRG_NodeData_Flying& object) {
    // Expired entries are cleared out in the same pass.
    std::erase_if(FlyingObjects, [&](const std::weak_ptr<MRG_NodeData_Flying>& held) {
        std::shared_ptr<MRG_NodeData_Flying> o = held.lock();
        return !o || o.get() == &object;
    });
}

void MRG_FlyingManager::RemoveFlyingObject(MRG_NodeData_Flying& object) {
    // Dropping the visual may release the last other owner, and the object is still needed for the
    // steps after it.
    std::shared_ptr<MRG_NodeData> keep = object.shared_from_this();
    ForgetFlyingObject(object);
    ResetItemDescriptionOf(object);
    if (MRG_BoardManager* board = Root::Reach<MRG_BoardManager>()) {
        board->DropVisual(object);
        board->DestroyPiece(keep);
    }
    if (MRG_MoveOnScreenManager* mover = Root::Reach<MRG_MoveOnScreenManager>(); mover && mover->CurrentNode() == &object)
        mover->EmptyCurrentNode();
}

void MRG_FlyingManager::ClearFlyingObjects() {
    MRG_BoardManager* board = Root::Reach<MRG_BoardManager>();
    // The visuals go before the list is emptied, since the list is how they are found. Without a
    // board the list is still emptied.
    for (const auto& held : FlyingObjects)
        if (std::shared_ptr<MRG_NodeData_Flying> object = held.lock(); object && board) board->DropVisual(*object);
    FlyingObjects.clear();
    StopFlyingRoutine();
}

void MRG_FlyingManager::Update() {
    // RemoveFlyingObject erases from FlyingObjects, which would invalidate a loop running over the
    // list itself, so a copy is walked.
    const std::vector<std::weak_ptr<MRG_NodeData_Flying>> objects = FlyingObjects;
    for (const auto& held : objects)
        if (std::shared_ptr<MRG_NodeData_Flying> object = held.lock();
            object && object->AppearsOnScreen && object->IsItemOutOfScreen())
            RemoveFlyingObject(*object);
}

}  // namespace Merge
