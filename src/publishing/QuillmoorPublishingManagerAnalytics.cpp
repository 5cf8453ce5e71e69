/*
 * Reports what happens in the game as named analytics events whose values are all text, and every
 * one of them leaves through SendAnalyticsEvent. Events about a level first look up its row in the
 * story sheet, which gives the episode and number, and a level without a row sends nothing. A
 * level start is remembered in levelPlaying_ and must come before the matching finish, which uses
 * it up. Level ends also go on to EnforceLevelEndPromotion once their event is sent. Finished and
 * skipped timelines meet in HandleStoryEvent, which decides between a cutscene of a level and one
 * of the game itself.
 */
#include <string>

#include "content/ROOT_MainSpreadSheet.h"
#include "content/StoryLevelSheetData.h"
#include "core/CONSTANTS.h"
#include "core/IAppRoot.h"
#include "core/ILevelLauncher.h"
#include "core/ROOT_TimelineData.h"
#include "core/Reach.h"
#include "engine/core/World.h"
#include "engine/published_sdks/PublishedSdks.h"
#include "framework/ILevelManager.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/gameplay/BaseGameplayCore.h"
#include "mechanics/gameplay/ROOT_Objective.h"
#include "progress/Achievement.h"
#include "progress/ROOT_PlayerProfile.h"
#include "publishing/QuillmoorPublishingManager.h"
#include "screens/Collectible.h"
#include "ui/ROOT_LangManager.h"

namespace Root {

namespace {

// Events differ in how they spell a boolean: download_popup_closed and level_played send "True",
// tutorial_finished and the cutscene events send "true". Whoever reads the events sees this text,
// so keep the helper an event already uses.
std::string Capitalised(bool value) { return value ? "True" : "False"; }
std::string LowerCase(bool value) { return value ? "true" : "false"; }

// Without an app root the level counts as a normal one.
bool IsMysteryLocation(const std::string& levelId) {
    const IAppRoot* app = Reach<IAppRoot>();
    return app && app->IsLevelML(levelId);
}

bool IsGameCutscene(const std::string& contentId) {
    return contentId == CONSTANTS::GAME_INTRO_NAME || contentId == CONSTANTS::GAME_OUTRO_NAME || contentId == CONSTANTS::GAME_CREDITS_NAME;
}

// A missing profile and any value without its own case both end at "medium", so the event always
// carries a difficulty.
std::string DifficultyName() {
    const ROOT_PlayerProfile* profile = Reach<ROOT_PlayerProfile>();
    switch (profile ? profile->CurrentDifficulty() : Difficulty::Medium) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Hard: return "hard";
        case Difficulty::Medium: break;
    }
    return "medium";
}

}  // namespace

void QuillmoorPublishingManager::SendAnalyticsEvent(const std::string& eventName, const AnalyticsValues& values) {
    engine::AttributionSdk::SendEvent(GetWorld(), eventName, values);
}

// On success row points into the sheet's own map: the caller must not delete it or keep it beyond
// the sheet. It is nulled first, so after a false (empty name, no sheet, unknown level) no stale
// pointer is left.
bool QuillmoorPublishingManager::TryGetLevelSheetData(const std::string& levelName, const StoryLevelSheetData*& row) const {
    row = nullptr;
    const IAppRoot* app = Reach<IAppRoot>();
    const ROOT_MainSpreadSheet* sheets = app ? app->MainSpreadSheet() : nullptr;
    const ROOT_StoryLevelsSheet* story = sheets ? sheets->StoryLevelsSheet.get() : nullptr;
    if (!story || levelName.empty()) return false;
    auto found = story->rows.find(std::string_view(levelName));
    if (found == story->rows.end()) return false;
    row = &found->second;
    return true;
}

// Intro and outro of the game are "before" whatever is playing. For other content it is "before"
// only while a level runs and its playing timeline is an intro; with no launcher, no level or no
// timeline the answer is "after".
std::string QuillmoorPublishingManager::GetCutscenePosition(const std::string& contentID) const {
    if (contentID == CONSTANTS::GAME_INTRO_NAME || contentID == CONSTANTS::GAME_OUTRO_NAME) return "before";
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const ROOT_TimelineData* playing = launcher && launcher->IsDuringLevel() ? launcher->PlayingTimeline() : nullptr;
    return playing && playing->IsIntro() ? "before" : "after";
}

void QuillmoorPublishingManager::OnDownloadPopupClosed(const std::string& popupType, const std::string& connectionType, bool canceled) {
    SendAnalyticsEvent("download_popup_closed", {{"type", popupType}, {"connection_type", connectionType}, {"canceled", Capitalised(canceled)}});
}

void QuillmoorPublishingManager::SendHowToPlayClicked() { SendAnalyticsEvent("how_to_play"); }

void QuillmoorPublishingManager::SendSetLanguage(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) {
    SendAnalyticsEvent("set_language", {{"old", ROOT_LangManager::MemberName(oldLanguage)}, {"new", ROOT_LangManager::MemberName(newLanguage)}});
}

// The event says only that a name was set; the name itself is not sent.
void QuillmoorPublishingManager::SendPlayerName(const std::string& /*profileName*/) { SendAnalyticsEvent("player_Name"); }

// The level comes from the argument, but the position is worked out from the content the launcher
// has now, or from an empty id when there is no launcher.
void QuillmoorPublishingManager::OnPlayingCutsceneIsolated(const std::string& levelName, ROOT_TimelineData* /*timeline*/) {
    const StoryLevelSheetData* row = nullptr;
    if (!TryGetLevelSheetData(levelName, row)) return;
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const std::string contentId = launcher ? launcher->ContentID() : std::string();
    SendAnalyticsEvent("story_clicked", {{"episode", GetEpisode(*row)}, {"level", std::string(row->number)}, {"position", GetCutscenePosition(contentId)}});
}

// Tutorials that finish outside a level are not reported, since there is no level to name in the
// event.
void QuillmoorPublishingManager::OnTutorialFinished(bool skipped) {
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (!launcher || !launcher->IsDuringLevel()) return;
    const StoryLevelSheetData* row = nullptr;
    if (!TryGetLevelSheetData(launcher->LevelID(), row)) return;
    SendAnalyticsEvent("tutorial_finished", {{"episode", GetEpisode(*row)}, {"level", std::string(row->number)}, {"skipped", LowerCase(skipped)}});
}

void QuillmoorPublishingManager::OnAchievementUnlocked(Achievement* achievement) {
    if (!achievement) return;
    SendAnalyticsEvent("achievement_unlocked", {{"achievement_name", achievement->TrimmedTitle()}});
}

void QuillmoorPublishingManager::OnCollectiblePurchased(Collectible* collectible, bool /*allPurchased*/, const std::string& /*sceneName*/) {
    if (!collectible) return;
    SendAnalyticsEvent("metagame_purchase", {{"item", collectible->CollectibleName()}});
}

// A cutscene played on its own is not a play of the level, so it neither sends a start nor touches
// levelPlaying_; OnLevelFinished leaves it out in the same way.
void QuillmoorPublishingManager::OnLevelStarted(const std::string& levelId) {
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (launcher && launcher->CutsceneStandalone()) return;
    const StoryLevelSheetData* row = nullptr;
    if (!TryGetLevelSheetData(levelId, row)) return;
    // Only the latest start can be finished: after starts of A and then B, a finish of A is
    // dropped and a finish of B is sent.
    levelPlaying_ = levelId;
    const std::string episode = GetEpisode(*row);
    const std::string number(row->number);
    if (IsMysteryLocation(levelId)) OnCutsceneLevelStarted(episode, number);
    else OnNormalLevelStarted(episode, number, "regular");
}

void QuillmoorPublishingManager::OnLevelFinished(const std::string& levelId) {
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    if (launcher && launcher->CutsceneStandalone()) return;
    const StoryLevelSheetData* row = nullptr;
    if (!TryGetLevelSheetData(levelId, row)) return;
    // One end per play: a second LevelEnded of the same play, or one without a start, is not a play.
    if (levelPlaying_ != levelId) return;
    // Cleared before anything is sent, so a repeated finish no longer matches. The empty value
    // cannot match an empty levelId either, because TryGetLevelSheetData has already turned that
    // away.
    levelPlaying_.clear();
    const std::string episode = GetEpisode(*row);
    const std::string number(row->number);
    if (IsMysteryLocation(levelId)) OnCutsceneLevelFinished(episode, number);
    else OnNormalLevelFinished(episode, number);
}

void QuillmoorPublishingManager::OnNormalLevelStarted(const std::string& episode, const std::string& levelNumber, const std::string& type) {
    SendAnalyticsEvent("level_started", {{"episode", episode}, {"level", levelNumber}, {"level_type", type}});
}

void QuillmoorPublishingManager::OnCutsceneLevelStarted(const std::string& episode, const std::string& levelNumber) {
    SendAnalyticsEvent("interactive_cutscene_started", {{"episode", episode}, {"level", levelNumber}});
}

// The result is read from the live gameplay, so this has to run while the mechanic is still
// connected; otherwise neither the event nor the promotion goes out. If the mechanic is connected
// but has no gameplay, the event is sent with score 0, no stars and "won" as "False".
void QuillmoorPublishingManager::OnNormalLevelFinished(const std::string& episode, const std::string& levelNumber) {
    if (!Mechanics::MechanicsConnector::IsMechanicConnected()) return;
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    const Mechanics::BaseGameplayCore* gameplay = levelManager ? levelManager->MainGameplay() : nullptr;
    // has_event tells whether there was a side objective at all and event_achieved whether it
    // succeeded, so a level without one reports "False" for both.
    const ROOT_Objective* sideObjective = gameplay ? gameplay->CurrentSideObjective() : nullptr;
    const int score = gameplay ? gameplay->GameplayScore() : 0;
    const int stars = gameplay ? gameplay->GameplayStarsReached() : 0;
    // Stars decide the win, not the score: 500 points with 0 stars is a loss, and the promotion
    // below is then the one for a lost level.
    const bool won = stars > 0;
    SendAnalyticsEvent("level_played", {{"episode", episode},
                                        {"event_achieved", Capitalised(sideObjective && sideObjective->Success())},
                                        {"has_event", Capitalised(sideObjective != nullptr)},
                                        {"level", levelNumber},
                                        {"level_type", "regular"},
                                        {"difficulty", DifficultyName()},
                                        {"score", std::to_string(score)},
                                        {"stars_achieved", std::to_string(stars)},
                                        {"won", Capitalised(won)},
                                        {"mouse_found", Capitalised(gameplay && gameplay->CritterFound())}});
    EnforceLevelEndPromotion(episode, levelNumber, won, false);
}

// An interactive cutscene cannot be lost, so it passes won as true; the last true marks it as a
// mystery location, which makes the promotion use a Challenge level.
void QuillmoorPublishingManager::OnCutsceneLevelFinished(const std::string& episode, const std::string& levelNumber) {
    SendAnalyticsEvent("interactive_cutscene_played", {{"episode", episode}, {"level", levelNumber}});
    EnforceLevelEndPromotion(episode, levelNumber, true, true);
}

// A timeline whose last step was skipped is not reported as finished; the skipped flag is sent as
// true only by way of OnTimelineSkipped.
void QuillmoorPublishingManager::OnTimelineFinished(ROOT_TimelineData* timeline, bool lastStepSkipped) {
    if (!timeline || !timeline->IsCutscene() || lastStepSkipped) return;
    HandleStoryEvent(timeline, timeline->CurrentStepNumber, false);
}

void QuillmoorPublishingManager::OnTimelineSkipped(ROOT_TimelineData* timeline) {
    if (!timeline || !timeline->IsCutscene()) return;
    HandleStoryEvent(timeline, timeline->CurrentStepNumber, true);
}

// A level id takes precedence over the content id. Only when there is no level can the event be
// one of the game's own cutscenes, and other content then sends nothing.
void QuillmoorPublishingManager::HandleStoryEvent(ROOT_TimelineData* /*timeline*/, int stepNumber, bool ifSkipped) {
    const ILevelLauncher* launcher = Reach<ILevelLauncher>();
    const std::string contentId = launcher ? launcher->ContentID() : std::string();
    const std::string levelId = launcher ? launcher->LevelID() : std::string();
    const std::string position = GetCutscenePosition(contentId);
    if (!levelId.empty()) {
        const StoryLevelSheetData* row = nullptr;
        if (TryGetLevelSheetData(levelId, row))
            SendCutsceneEvent(GetEpisode(*row), std::string(row->number), position, ifSkipped, stepNumber, "story_finished");
        // Returns even when the level has no row, so a cutscene inside an unlisted level is never
        // taken for one of the game's own.
        return;
    }
    if (IsGameCutscene(contentId)) PrepareContentCutsceneEventData(contentId, position, ifSkipped, stepNumber);
}

// The credits skipped at step 2 go out as credits_shown with episode "0", level "0", position
// "before", skipped "true" and story_step "2".
void QuillmoorPublishingManager::PrepareContentCutsceneEventData(const std::string& contentID, const std::string& /*position*/,
                                                                  bool skipped, int step) {
    // The game's own cutscenes stand at fixed places of the story, whatever plays around them.
    if (contentID == CONSTANTS::GAME_CREDITS_NAME) SendCutsceneEvent("0", "0", "before", skipped, step, "credits_shown");
    else SendCutsceneEvent("1", "1", "before", skipped, step, "cinematic_finished");
}

// Gives story_finished, credits_shown and cinematic_finished the same set of keys, so a key added
// here appears in all three.
void QuillmoorPublishingManager::SendCutsceneEvent(const std::string& episode, const std::string& levelNumber, const std::string& position,
                                                   bool skipped, int storyStep, const std::string& eventName) {
    SendAnalyticsEvent(eventName, {{"episode", episode}, {"level", levelNumber}, {"position", position}, {"skipped", LowerCase(skipped)},
                                   {"story_step", std::to_string(storyStep)}});
}

}  // namespace Root
