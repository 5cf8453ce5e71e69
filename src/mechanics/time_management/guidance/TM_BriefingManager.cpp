/*
 * Fills the briefing popup for a time-management level from saved progress and the story-levels
 * sheet. The reward methods ask the popup for slots made from the core briefing manager's
 * templates, then light them by the difficulty each reward was earned at. PreparePopupUI sets the
 * caption, or for a mystery location the header and a routine that loads the preview picture. The
 * reward and caption steps share no state; the blank additional slot is the one object kept
 * between openings.
 */
#include "mechanics/time_management/guidance/TM_BriefingManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>

#include "content/ROOT_MainSpreadSheet.h"
#include "content/ROOT_StoryLevelsSheet.h"
#include "content/ROOT_StreamingAssetsManager.h"
#include "core/IAppRoot.h"
#include "core/ROOT_DebugManager.h"
#include "core/Reach.h"
#include "core/WithoutInit.h"
#include "engine/core/GameObject.h"
#include "engine/io/FileRequest.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Image.h"
#include "framework/TM_LevelData.h"
#include "mechanics/time_management/shell/TM_ConfigManager.h"
#include "mechanics/time_management/shell/TM_GameplayCore.h"
#include "mechanics/time_management/shell/TM_UIConfig.h"
#include "progress/LevelData.h"
#include "progress/ROOT_LevelData.h"
#include "screens/ROOT_BriefingManager.h"
#include "screens/ROOT_BriefingPopup.h"
#include "screens/RewardPlaceHolder.h"
#include "ui/ROOT_LangManager.h"

namespace TimeManagement {

namespace {

// Without an app root the answer is false, so the level is treated as an ordinary one.
bool IsMysteryLocation(const std::string& levelId) {
    const Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
    return app && app->IsLevelML(levelId);
}

const Root::ROOT_BriefingManager* CoreBriefing() {
    return Root::Reach<Root::WithoutInit<Root::ROOT_BriefingManager>>();
}

// A reward slot made from the UI configuration's display of that name, lit when the reward
// was earned and skinned by the difficulty it was earned at; its animation stays still.
Root::RewardPlaceHolder* SpawnEarnedSlot(Root::RewardPlaceHolder* slot, int earnedAt) {
    // earnedAt is a Difficulty held as an int, and a negative value means not earned: 1 turns the
    // icon on and the faint icon off, -1 does the reverse. The slot must not be null.
    slot->Init();
    slot->ToggleAnimator(false);
    slot->ToggleIcon(earnedAt >= 0);
    // An empty box says nothing: a goal not earned yet shows what it holds, faintly.
    slot->ToggleFaintIcon(earnedAt < 0);
    slot->ChangeIconSkinOnDifficulty(static_cast<Root::Difficulty>(earnedAt));
    return slot;
}

// Gives an empty template name when the core briefing manager cannot be reached.
std::string TemplateOf(const std::string& rewardId) {
    const Root::ROOT_BriefingManager* core = CoreBriefing();
    return core ? core->GetRewardUIDataByName(rewardId).RewardPrefab() : std::string();
}

}  // namespace

// Any missing link on the way to the sheet gives null, just as an undeclared level does. The
// pointer leads into the sheet's own rows, so use it at once rather than keep it across a reload.
const Root::StoryLevelSheetData* TM_BriefingManager::StoryLevelRow(const std::string& levelId) {
    const Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
    const Root::ROOT_MainSpreadSheet* sheets = app ? app->MainSpreadSheet() : nullptr;
    const Root::ROOT_StoryLevelsSheet* story = sheets ? sheets->StoryLevelsSheet.get() : nullptr;
    if (!story) return nullptr;
    const auto it = story->rows.find(std::string_view(levelId));
    return it == story->rows.end() ? nullptr : &it->second;
}

// With "level" translated as "Level" and a row number of 12, the caption reads "Level 12".
std::string TM_BriefingManager::LevelText(const Root::StoryLevelSheetData& row) {
    return Root::ROOT_LangManager::Translate("level") + " " + std::string(row.number);
}

std::string TM_BriefingManager::MLHeaderText(const Root::StoryLevelSheetData& row) {
    return Root::ROOT_LangManager::Translate("mysteryLocation") + " " + std::string(row.number);
}

Mechanics::RewardPlaceHolders TM_BriefingManager::PrepareAndSpawnMainRewards(const Root::ROOT_LevelData* levelData,
                                                                             Root::ROOT_BriefingPopup& popup,
                                                                             Root::Difficulty difficulty,
                                                                             const std::string& levelId) {
    Mechanics::RewardPlaceHolders slots;
    // Leaves before the popup is asked for any slot, so a missing record or a mystery location
    // adds no stars.
    if (!levelData || IsMysteryLocation(levelId)) return slots;
    const std::string starTemplate = TemplateOf(STAR_REWARD_ID);
    // Each star's box says what it takes: the score of that star at the chosen difficulty.
    const Root::StoryLevelSheetData* row = StoryLevelRow(levelId);
    const Root::IAppRoot* app = Root::Reach<Root::IAppRoot>();
    const Root::ROOT_MainSpreadSheet* sheets = app ? app->MainSpreadSheet() : nullptr;
    // The chosen difficulty affects only these scores; how a star is lit depends on the difficulty
    // stored for it in the level record.
    const std::array<int, 3> thresholds =
        TM_GameplayCore::StarThresholds(sheets ? sheets->StoryLevelsSheet.get() : nullptr, levelId, difficulty);
    // One slot is made per stored star, earned or not, and the returned list keeps the star order.
    for (size_t i = 0; i < levelData->stars.size(); ++i) {
        Root::RewardPlaceHolder* slot = SpawnEarnedSlot(popup.SpawnMainReward(starTemplate), levelData->stars[i]);
        slot->ToggleAdditionalRewardMainParent(false);
        // There are three thresholds, so a star at index 3 would fail 3 < 3 and have its amount
        // hidden instead of reading past the array. A level without a sheet row hides the amount
        // on each star.
        if (row && i < thresholds.size()) slot->SetAmmountText(std::to_string(thresholds[i]));
        else slot->ToggleAmmountText(false);
        slots.push_back(slot);
    }
    return slots;
}

Mechanics::RewardPlaceHolders TM_BriefingManager::PrepareAndSpawnBonusRewards(const Root::LevelData* levelData,
                                                                              Root::ROOT_BriefingPopup& popup,
                                                                              Root::Difficulty, const std::string& levelId) {
    // Returns before the bonus row is switched on, so for a mystery location this method leaves
    // the row's visibility as it finds it.
    if (IsMysteryLocation(levelId)) return {};
    // The cast gives null when the mechanic data is missing or belongs to another type; the
    // critter then counts as not earned. A missing level record still yields both slots, unlit,
    // whereas the main rewards yield none.
    const auto* record = levelData ? dynamic_cast<const TM_LevelData*>(levelData->MechanicData()) : nullptr;
    const int critterAt = record ? record->critter : -1;
    // The crown's state comes from the diamond value of the root data, not from the mechanic's own
    // record as the critter's does.
    const int crownAt = levelData ? levelData->RootData().diamond : -1;
    popup.ToggleBonusRewardParent(true);
    Root::RewardPlaceHolder* critter = SpawnEarnedSlot(popup.SpawnBonusReward(TemplateOf(CRITTER_REWARD_ID)), critterAt);
    Root::RewardPlaceHolder* crown = SpawnEarnedSlot(popup.SpawnBonusReward(TemplateOf(OBJECTIVE_REWARD_ID)), crownAt);
    // The order is fixed: critter first, crown second.
    return {critter, crown};
}

Mechanics::RewardPlaceHolders TM_BriefingManager::PrepareAndSpawnAdditionalRewards(const Root::LevelData*,
                                                                                   Root::ROOT_BriefingPopup&,
                                                                                   Root::Difficulty, const std::string&) {
    // One blank slot for the whole run: a new one per opening would pile up, since the
    // popup clears only the slots it placed.
    if (!blankSlot_.Get()) blankSlot_.Reset(Root::RewardPlaceHolder::CreateDetached(GetGameObject()));
    // blankSlot_ is a weak reference, so a slot that has been destroyed reads as null above and is
    // made anew before this line uses it.
    return {blankSlot_.Get()};
}

void TM_BriefingManager::PreparePlayButton(std::function<void()>) {}

void TM_BriefingManager::PreparePopupUI(Root::ROOT_BriefingPopup& popup, const std::string& levelId, Root::Difficulty,
                                        std::function<void()>, std::function<void()>) {
    const Root::StoryLevelSheetData* row = StoryLevelRow(levelId);
    // The popup's texts are left untouched for an undeclared level. This check must come first,
    // since both branches below dereference the row.
    if (!row) {
        Root::ROOT_DebugManager::PromptWarning("Level " + levelId + " not declared");
        return;
    }
    if (IsMysteryLocation(levelId)) {
        PrepareUIForMLLevel(popup, *row, levelId);
        return;
    }
    // Hides the header explicitly, so one shown for an earlier mystery location does not stay
    // beside the caption.
    popup.ToggleMLHeader(false);
    popup.SetLevelText(LevelText(*row));
}

void TM_BriefingManager::PrepareUIForMLLevel(Root::ROOT_BriefingPopup& popup, const Root::StoryLevelSheetData& row,
                                             const std::string& levelId) {
    popup.ToggleLevelText(false);
    popup.SetMLHeaderText(MLHeaderText(row));
    popup.ToggleMLHeader(true);
    const TM_ConfigManager* config = Root::Reach<TM_ConfigManager>();
    const TM_UIConfig* ui = config ? config->UIConfig() : nullptr;
    // A missing configuration gives an empty file name, which ends the routine before it reads
    // anything. The header is already set by then and does not wait for the picture.
    StartRoutine(SetMinigamePreviewSpriteByMinigameName(ui ? ui->GetMinigamePreviewName(levelId) : std::string()));
}

engine::Routine TM_BriefingManager::SetMinigamePreviewSpriteByMinigameName(std::string fileName) {
    return LoadPreviewInto(std::move(fileName), levelPreview);
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned;
// a reference to the caller's string could dangle across the wait.
engine::Routine TM_BriefingManager::LoadPreviewInto(std::string fileName, engine::Weak<engine::Image> target) {
    const std::filesystem::path data = engine::Paths::Of(engine::World::Current()).DataFolder();
    const std::optional<std::filesystem::path> file =
        fileName.empty() ? std::nullopt : engine::Paths::JoinInside(data, PREVIEWS_FOLDER + "/" + fileName);
    // An empty name ends here too; joined to the folder it would name the folder itself.
    if (!file) co_return;
    const std::shared_ptr<engine::FileRequest> request = engine::FileRequest::Read(*file);
    co_await request;
    if (!request->Succeeded()) co_return;
    // The request's data is not used: it only shows that the file could be read, without blocking
    // meanwhile. The cache loads the picture by its path relative to the data folder, written with
    // forward slashes, such as "Art/MinigamePreviews/a.png".
    const std::string relative = file->lexically_relative(data).generic_string();
    engine::TextureCache& cache = engine::TextureCache::Of(engine::World::Current());
    const engine::TextureCache::Entry& entry = cache.Get(cache.Load(relative));
    // Resolved only after the wait, since the image may have been destroyed while the file was
    // being read.
    engine::Image* image = target.Get();
    if (!entry.ok() || !image) co_return;
    // The whole picture at its own size, pivot at the lower-left corner.
    engine::Sprite sprite;
    // A 640 by 360 picture gets the rectangle 0, 0, 640, 360; the sizes are valid because
    // entry.ok() was checked first.
    sprite.texture = relative;
    sprite.rect = {0, 0, static_cast<float>(entry.width), static_cast<float>(entry.height)};
    sprite.pivot = {0, 0};
    image->sprite = sprite;
    // The briefing hid the preview while it cleared; the picture shows once it is there.
    image->GetGameObject().SetActive(true);
}

std::optional<engine::Sprite> TM_BriefingManager::GetMinigamePreview(const std::string& fileName) const {
    // all_of is true for an empty range, so an empty name counts as blank as well. The unsigned
    // char parameter matters: isspace is undefined for negative values, which bytes of a UTF-8
    // name can be where char is signed.
    if (std::all_of(fileName.begin(), fileName.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return std::nullopt;
    Root::ROOT_StreamingAssetsManager* assets = Root::Reach<Root::ROOT_StreamingAssetsManager>();
    if (!assets) return std::nullopt;
    // Returns the sprite to the caller and leaves levelPreview alone, unlike the routine above.
    return assets->LoadSpriteFromFileBytes(PREVIEWS_FOLDER, fileName, MinigamePreviewSpriteSize);
}

// Opening and closing need no work here, as the Prepare methods do all the filling.
void TM_BriefingManager::OnBriefingOpenAction(const std::string&) {}
void TM_BriefingManager::OnBriefingClosedAction() {}

}  // namespace TimeManagement
