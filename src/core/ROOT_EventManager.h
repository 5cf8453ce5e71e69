/*
 * Broadcasts game notifications between systems that need no direct reference to each other. Each
 * public event has an On method that raises it with the arguments it was given, and the hub
 * filters nothing: null pointers, empty strings and repeated calls are all passed on. Subscribers
 * add themselves to an event, as ROOT_HintManager does in Start, and the code where something
 * happens calls the On method. The hub stores none of the payloads and owns none of the objects
 * they point to. The skin event is held by a service, so it is shared between hubs.
 */
#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "core/Services.h"

namespace TimeManagement {
// An opaque declaration: a scoped enum with no stated base uses int, so its size is known here and
// BonusEarned can carry it by value. The full definition has to keep int as its base, or the two
// declarations conflict.
enum class BonusType;
}  // namespace TimeManagement

namespace Root {

// The hub uses pointers alone to the classes declared from here down, so it does not need their
// definitions. A handler that reads members of such a payload has to include the header of that
// class itself.
class Button;
class Popup;
class Menu;
class MenuBackground;
class SelectableMap;
class ROOT_TimelineData;
class TimelineEvent;
class Actor;
class PathWalker;
class ROOT_PathTarget;
class ROOT_Tutorial;
class ROOT_LocationMarker;
class Achievement;
class Collectible;
class ROOT_Objective;
class ROOT_Minigame;
class HiddenObject;

// The game-wide notification hub. Subscribe with Event::Add(owner, handler), passing the
// subscribing component as owner: a destroyed owner's handler is never called. A handler
// that throws is reported and the others still run. Main thread only.
class ROOT_EventManager : public engine::Component {
    // Private by the class default, so outside code reaches this event through UISkinChanged. Its
    // own type also keeps it apart from other services, because Service is asked for it by type.
    struct SkinChange {
        engine::Event<> changed;
    };

public:
    // Whether the hub's own handlers (the CSV log lines and the RefreshUI re-raise on every
    // ContentLoaded) are subscribed; the start-up's HubLog does that once per hub, since the
    // lines name objects of every subsystem.
    bool Initialized() const { return initialized_; }
    // Goes one way: the class has no call that sets the flag back. The flag belongs to the
    // instance, so a new hub starts at false and has to be set up in its turn.
    void MarkInitialized() { initialized_ = true; }

    // The hub's three CSV writers (Gameplay, Root and Default lines).
    static void LogLevelEvent(const std::string& msg, const std::string& paramsNames, const std::vector<std::string>& values);
    // Static like its two neighbours, so a line can be written while no hub exists. The names come
    // as one string and the values as a list, and nothing here checks that the two agree.
    static void LogRootEvent(const std::string& msg, const std::string& paramsNames, const std::vector<std::string>& values);
    static void LogDefaultEvent(const std::string& msg, const std::string& paramsNames, const std::vector<std::string>& values);

    // --- App, screens and settings ---
    engine::Event<> ApplicationStarted;
    // Raising does not look at initialized_. A notification sent before the hub's own handlers are
    // added still goes to the other subscribers, but leaves no line from those handlers.
    void OnApplicationStarted() { ApplicationStarted.Raise(); }
    engine::Event<> UIInitialized;
    void OnUIInitialized() { UIInitialized.Raise(); }
    engine::Event<> ResourceManagerInitialized;
    void OnResourceManagerInitialized() { ResourceManagerInitialized.Raise(); }
    engine::Event<> MainMenuLoaded;
    void OnMainMenuLoaded() { MainMenuLoaded.Raise(); }
    engine::Event<> MapLoaded;
    void OnMapLoaded() { MapLoaded.Raise(); }
    engine::Event<> CollectiblesLoaded;
    void OnCollectiblesLoaded() { CollectiblesLoaded.Raise(); }
    engine::Event<> StoryAchievementsLoaded;
    void OnStoryAchievementsLoaded() { StoryAchievementsLoaded.Raise(); }
    engine::Event<const std::string&> ContentLoaded;
    // ROOT_HintManager listens to this for autoplay and ignores an empty id, so raising it with an
    // empty string starts no level by that path.
    void OnContentLoaded(const std::string& levelID) { ContentLoaded.Raise(levelID); }
    engine::Event<> RefreshUI;
    void OnRefreshUI() { RefreshUI.Raise(); }
    engine::Event<> ScreenSizeChange;
    // The event and its raiser differ in tense here, as they do for TimeUpdate and
    // CurrentScreenChange, so a search for one name does not find the other.
    void OnScreenSizeChanged() { ScreenSizeChange.Raise(); }
    engine::Event<Menu*> MenuShown;
    void OnMenuShown(Menu* menu) { MenuShown.Raise(menu); }
    engine::Event<MenuBackground*> MenuBackgroundShown;
    void OnMenuBackgroundShown(MenuBackground* background) { MenuBackgroundShown.Raise(background); }
    engine::Event<> SceneTransitionEnded;
    void OnSceneTransitionEnded() { SceneTransitionEnded.Raise(); }
    engine::Event<ROOT_LocationMarker*> LocationMarkerStateShown;
    void OnLocationMarkerStateShown(ROOT_LocationMarker* marker) { LocationMarkerStateShown.Raise(marker); }
    engine::Event<const std::string&> NavbarScoreAnimationEnd;
    void OnNavbarScoreAnimationEnd(const std::string& levelId) { NavbarScoreAnimationEnd.Raise(levelId); }
    engine::Event<const std::string&> EpisodeChanged;
    // Handlers receive a reference to a string that belongs to the caller. One that needs the id
    // after it returns, for example in a routine that waits, has to copy it. The same holds for
    // the other string payloads.
    void OnEpisodeChanged(const std::string& newEpisodeId) { EpisodeChanged.Raise(newEpisodeId); }
    engine::Event<CONSTANTS::SupportedLanguages, CONSTANTS::SupportedLanguages> LanguageChanged;
    // Both arguments have the same type, so a swap compiles unnoticed. The old language comes
    // first: a change from A to B is OnLanguageChanged(A, B).
    void OnLanguageChanged(CONSTANTS::SupportedLanguages oldLanguage, CONSTANTS::SupportedLanguages newLanguage) { LanguageChanged.Raise(oldLanguage, newLanguage); }
    engine::Event<> LanguageSpritesLoaded;
    void OnLanguageSpritesLoaded() { LanguageSpritesLoaded.Raise(); }
    engine::Event<> HowToPlayClicked;
    void OnHowToPlayClicked() { HowToPlayClicked.Raise(); }
    engine::Event<> AllPoliciesAccepted;
    void OnAllPoliciesAccepted() { AllPoliciesAccepted.Raise(); }
    engine::Event<> TimeRefreshed;
    void OnTimeRefreshed() { TimeRefreshed.Raise(); }
    engine::Event<std::chrono::system_clock::time_point> TimeUpdate;
    // The time is passed by value, so a handler may keep it. It is a system_clock time, and that
    // clock can be set backwards, so the difference between two updates is not certain to be
    // positive.
    void OnTimeUpdated(std::chrono::system_clock::time_point dateTime) { TimeUpdate.Raise(dateTime); }
    engine::Event<bool> NewDay;
    // The flag qualifies the notification and does not gate it: false is raised as well, so a
    // handler that cares about a long absence has to test the argument.
    void OnNewDay(bool beenAwayMoreThanResetCap) { NewDay.Raise(beenAwayMoreThanResetCap); }
    engine::Event<> ControlsUpdated;
    void OnControlsUpdated() { ControlsUpdated.Raise(); }
    // The world's, whichever hub is loaded.
    static engine::Event<>& UISkinChanged() { return Service<SkinChange>().changed; }
    // Static because the event lives in the service and not in an instance. A subscription made
    // through UISkinChanged().Add(owner, handler) therefore belongs to no particular hub.
    static void OnUISkinChanged() { UISkinChanged().Raise(); }
    engine::Event<engine::GameObject*, engine::GameObject*> NavigationButtonsToggled;
    void OnNavigationButtonsToggled(engine::GameObject* prevButton, engine::GameObject* nextButton) { NavigationButtonsToggled.Raise(prevButton, nextButton); }
    engine::Event<engine::GameObject*, engine::GameObject*> CurrentScreenChange;
    // Has the same signature as OnNavigationButtonsToggled, down to the parameter names, but
    // raises a separate event. A handler attached to the wrong one of the two still compiles.
    void OnCurrentScreenChanged(engine::GameObject* prevButton, engine::GameObject* nextButton) { CurrentScreenChange.Raise(prevButton, nextButton); }

    // --- Buttons, popups and downloads ---
    engine::Event<Button*> ButtonClick;
    void OnButtonClicked(Button* btn) { ButtonClick.Raise(btn); }
    engine::Event<Popup*> PopupShow;
    // PopupShow and PopupOpened are separate events, as are PopupHide and PopupClosed, and raising
    // one does not raise its counterpart. Code that reports both stages has to make both calls.
    void OnPopupShow(Popup* popup) { PopupShow.Raise(popup); }
    engine::Event<Popup*> PopupHide;
    void OnPopupHide(Popup* popup) { PopupHide.Raise(popup); }
    engine::Event<Popup*> ReturnToPopupView;
    void OnReturnView(Popup* popup) { ReturnToPopupView.Raise(popup); }
    engine::Event<Popup*> PopupOpened;
    void OnPopupOpened(Popup* popup) { PopupOpened.Raise(popup); }
    engine::Event<Popup*> PopupClosed;
    void OnPopupClosed(Popup* popup) { PopupClosed.Raise(popup); }
    engine::Event<bool> ConfirmationPopupSetTop;
    // The event speaks of the top and the parameter of being last. The hub passes the value on as
    // it is, and raises for false too, so the handler decides what each value does.
    void OnConfirmationPopupSetTop(bool setLast) { ConfirmationPopupSetTop.Raise(setLast); }
    engine::Event<> ConfirmationPopupClose;
    void OnConfirmationPopupClose() { ConfirmationPopupClose.Raise(); }
    engine::Event<const std::string&> BriefingPopupOpen;
    void OnBriefingPopupOpen(const std::string& levelID) { BriefingPopupOpen.Raise(levelID); }
    engine::Event<> SummaryPopupClosed;
    void OnSummaryPopupClosed() { SummaryPopupClosed.Raise(); }
    engine::Event<const std::string&, const std::string&, bool> DownloadPopupClosed;
    // Two strings stand side by side, popup type first and connection type second, and the
    // compiler cannot catch a swap. A cancelled popup uses this event too, with canceled true, so
    // handlers test the flag before going on.
    void OnDownloadPopupClosed(const std::string& popupType, const std::string& connectionType, bool canceled) { DownloadPopupClosed.Raise(popupType, connectionType, canceled); }
    engine::Event<bool> ConnectionChanged;
    void OnConnectionChanged(bool available) { ConnectionChanged.Raise(available); }

    // --- Level lifecycle ---
    engine::Event<const std::string&> LevelStarted;
    void OnLevelStarted(const std::string& levelID) { LevelStarted.Raise(levelID); }
    engine::Event<const std::string&> GameplayStarted;
    // Written with a capital P, unlike the event it raises. It does not raise LevelStarted: a
    // caller that means both notifications calls both methods.
    void OnGamePlayStarted(const std::string& levelID) { GameplayStarted.Raise(levelID); }
    engine::Event<const std::string&> GameplayFinished;
    void OnGameplayFinished(const std::string& levelID) { GameplayFinished.Raise(levelID); }
    engine::Event<> LevelGameplayClear;
    void OnLevelGameplayClear() { LevelGameplayClear.Raise(); }
    engine::Event<bool, bool> LevelStateSkipped;
    // Both arguments are bools, so their order matters. OnLevelStateSkipped(true, false) reports
    // gameplay skipped in a level without cutscenes, and (false, true) reports another state
    // skipped in a level that has them.
    void OnLevelStateSkipped(bool isGameplay, bool levelWithCutscenes) { LevelStateSkipped.Raise(isGameplay, levelWithCutscenes); }
    engine::Event<const std::string&, bool, const std::vector<bool>&> LevelComplete;
    // The coin list is a reference to the caller's vector, so a handler that keeps it makes a
    // copy. Its length is not fixed by the type and may be zero, so check the size before
    // indexing.
    void OnLevelComplete(const std::string& levelID, bool firstComplete, const std::vector<bool>& coinsEarned) { LevelComplete.Raise(levelID, firstComplete, coinsEarned); }
    engine::Event<const std::string&> LevelFailed;
    void OnLevelFailed(const std::string& levelID) { LevelFailed.Raise(levelID); }
    engine::Event<const std::string&> LevelKeepPlayingAfterFail;
    void OnLevelKeepPlayingAfterFail(const std::string& levelID) { LevelKeepPlayingAfterFail.Raise(levelID); }
    engine::Event<const std::string&> LevelRestarted;
    void OnLevelRestarted(const std::string& levelID) { LevelRestarted.Raise(levelID); }
    engine::Event<const std::string&> LevelFinished;
    void OnLevelFinished(const std::string& levelID) { LevelFinished.Raise(levelID); }
    engine::Event<const std::string&> LevelEnded;
    // LevelComplete, LevelFailed, LevelFinished and LevelEnded have no link inside the hub:
    // raising one neither implies nor triggers another. Of these four, LevelComplete alone carries
    // the coin results.
    void OnLevelEnded(const std::string& levelID) { LevelEnded.Raise(levelID); }
    engine::Event<> AllEventsFinished;
    void OnAllEventsFinished() { AllEventsFinished.Raise(); }
    engine::Event<> ClockFinished;
    void OnClockFinished() { ClockFinished.Raise(); }

    // --- Cutscenes and timelines ---
    engine::Event<ROOT_TimelineData*> TimelineStarted;
    // With autoplay on, ROOT_HintManager answers a cutscene here by waiting and then skipping it,
    // and holds the timeline through a weak reference meanwhile. Other handlers that keep the
    // pointer beyond the call need similar care, as the hub does nothing to keep the object alive.
    void OnTimelineStarted(ROOT_TimelineData* tl) { TimelineStarted.Raise(tl); }
    engine::Event<ROOT_TimelineData*, bool> TimelineFinished;
    void OnTimelineFinished(ROOT_TimelineData* tl, bool lastStepSkipped) { TimelineFinished.Raise(tl, lastStepSkipped); }
    engine::Event<ROOT_TimelineData*> TimelineSkipped;
    void OnTimelineSkipped(ROOT_TimelineData* tl) { TimelineSkipped.Raise(tl); }
    engine::Event<TimelineEvent*> TimelineEventStarted;
    void OnTimelineEventStarted(TimelineEvent* te) { TimelineEventStarted.Raise(te); }
    engine::Event<const std::string&> CutsceneStarted;
    void OnCutsceneStarted(const std::string& contentID) { CutsceneStarted.Raise(contentID); }
    engine::Event<const std::string&> CutsceneFinished;
    void OnCutsceneFinished(const std::string& contentID) { CutsceneFinished.Raise(contentID); }
    engine::Event<const std::string&, ROOT_TimelineData*, int, int> CutsceneWatched;
    // The state and the last step number are adjacent ints, so a swap compiles unnoticed. The
    // state is a plain int that is not range-checked here, so handlers have to allow for values
    // they do not know.
    void OnCutsceneWatched(const std::string& levelName, ROOT_TimelineData* timeline, int state, int lastStepNumber) { CutsceneWatched.Raise(levelName, timeline, state, lastStepNumber); }
    engine::Event<const std::string&, const std::string&> CutsceneWatchedFirstTime;
    void OnCutsceneWatchedFirstTime(const std::string& levelName, const std::string& levelType) { CutsceneWatchedFirstTime.Raise(levelName, levelType); }
    engine::Event<const std::string&> GameCutsceneWatchedFirstTime;
    // The overload is chosen by the number of arguments: one string raises
    // GameCutsceneWatchedFirstTime, two raise CutsceneWatchedFirstTime. Dropping the second
    // argument from a call still compiles but notifies a different set of subscribers.
    void OnCutsceneWatchedFirstTime(const std::string& gameCutsceneName) { GameCutsceneWatchedFirstTime.Raise(gameCutsceneName); }
    engine::Event<const std::string&, ROOT_TimelineData*> PlayingCutsceneIsolated;
    void OnPlayingCutsceneIsolated(const std::string& levelName, ROOT_TimelineData* timeline) { PlayingCutsceneIsolated.Raise(levelName, timeline); }
    engine::Event<bool, bool> CreditsStarted;
    // CreditsFinished carries the standalone flag but not onGameEnd, so a handler that needs the
    // latter when the credits finish has to remember it from this event.
    void OnCreditsStarted(bool onGameEnd, bool standalone) { CreditsStarted.Raise(onGameEnd, standalone); }
    engine::Event<bool> CreditsFinished;
    void OnCreditsFinished(bool standalone) { CreditsFinished.Raise(standalone); }

    // --- Actors and scene objects ---
    engine::Event<Actor*, const std::string&> AnimationStarted;
    void OnAnimationStarted(Actor* actor, const std::string& animationName) { AnimationStarted.Raise(actor, animationName); }
    engine::Event<Actor*, const std::string&> AnimationEnded;
    void OnAnimationEnded(Actor* actor, const std::string& animationName) { AnimationEnded.Raise(actor, animationName); }
    engine::Event<Actor*, const std::string&> AnimationMissing;
    void OnAnimationMissing(Actor* actor, const std::string& animationName) { AnimationMissing.Raise(actor, animationName); }
    engine::Event<PathWalker*, ROOT_PathTarget*> PathWalkerReachedTarget;
    void OnPathWalkerReachedTarget(PathWalker* pw, ROOT_PathTarget* pt) { PathWalkerReachedTarget.Raise(pw, pt); }
    engine::Event<engine::Component*, ROOT_PathTarget*> ClickableActorReachedTarget;  // the actor: a TimeManagement::ClickableActor
    // The actor travels as its Component base, so a handler has to cast down to reach its own
    // members. With dynamic_cast the result is null if some other component was passed.
    void OnClickableActorReachedTarget(engine::Component* ca, ROOT_PathTarget* pt) { ClickableActorReachedTarget.Raise(ca, pt); }
    engine::Event<engine::GameObject*> TogglableEnabled;
    void OnTogglableEnabled(engine::GameObject* obj) { TogglableEnabled.Raise(obj); }
    engine::Event<HiddenObject*> HiddenObjectFound;
    void OnHiddenObjectFound(HiddenObject* ho) { HiddenObjectFound.Raise(ho); }
    engine::Event<engine::GameObject*> AutoplayTargetFound;
    void OnAutoplayTargetFound(engine::GameObject* target) { AutoplayTargetFound.Raise(target); }
    engine::Event<engine::GameObject*> TutorialClickForced;
    void OnTutorialClickForced(engine::GameObject* target) { TutorialClickForced.Raise(target); }
    engine::Event<SelectableMap*> SelectableMapEnabled;
    void OnSelectableMapEnabled(SelectableMap* map) { SelectableMapEnabled.Raise(map); }
    engine::Event<SelectableMap*> SelectableMapDisabled;
    void OnSelectableMapDisabled(SelectableMap* map) { SelectableMapDisabled.Raise(map); }
    engine::Event<SelectableMap*> SelectableMapActivated;
    // The hub tracks no map state. It does not tie activating to enabling, and it does not
    // suppress a second activation of the same map, so a handler that counts active maps has to
    // cope with repeats.
    void OnSelectableMapActivated(SelectableMap* map) { SelectableMapActivated.Raise(map); }
    engine::Event<SelectableMap*> SelectableMapDeactivated;
    void OnSelectableMapDeactivated(SelectableMap* map) { SelectableMapDeactivated.Raise(map); }

    // --- Score, objectives, minigames, economy and achievements ---
    engine::Event<int> ScoreAdded;
    void OnScoreAdded(int score) { ScoreAdded.Raise(score); }
    engine::Event<TimeManagement::BonusType, int, int> BonusEarned;
    // The series size comes before the score: a series of 3 worth 50 points is OnBonusEarned(bt,
    // 3, 50). ScoreAdded is not raised from here, so a handler that totals points from both events
    // relies on how the callers use them.
    void OnBonusEarned(TimeManagement::BonusType bt, int seriesSize, int score) { BonusEarned.Raise(bt, seriesSize, score); }
    engine::Event<> ObjectiveOpened;
    // Carries no objective, so a handler that needs to know which one was opened has to find it by
    // other means.
    void OnObjectiveOpen() { ObjectiveOpened.Raise(); }
    engine::Event<ROOT_Objective*, int, int> SideObjectiveProgress;
    // Progress comes first and the target second, so 2 of 5 is passed as (so, 2, 5). Nothing
    // clamps the pair: a handler that divides them has to guard against a target of 0. Reaching
    // the target does not raise SideObjectiveComplete by itself.
    void OnSideObjectiveProgress(ROOT_Objective* so, int currentProgress, int targetProgress) { SideObjectiveProgress.Raise(so, currentProgress, targetProgress); }
    engine::Event<ROOT_Objective*, bool> SideObjectiveComplete;
    void OnSideObjectiveComplete(ROOT_Objective* so, bool success) { SideObjectiveComplete.Raise(so, success); }
    engine::Event<ROOT_Minigame*> MinigameStarted;
    void OnMinigameStart(ROOT_Minigame* minigame) { MinigameStarted.Raise(minigame); }
    engine::Event<ROOT_Minigame*> MinigameFinished;
    void OnMinigameFinish(ROOT_Minigame* minigame) { MinigameFinished.Raise(minigame); }
    engine::Event<int, const std::string&, const std::string&> VirtualCurrencyEarned;
    void OnVirtualCurrencyEarned(int amount, const std::string& sourceType, const std::string& source) { VirtualCurrencyEarned.Raise(amount, sourceType, source); }
    engine::Event<int, const std::string&, const std::string&> VirtualCurrencySpent;
    // No sign is applied: spending 50 with OnVirtualCurrencySpent(50, ...) delivers 50 and not
    // -50. The direction lies in the choice of event, so a handler that keeps a balance adds on
    // one and subtracts on the other.
    void OnVirtualCurrencySpent(int amount, const std::string& targetType, const std::string& target) { VirtualCurrencySpent.Raise(amount, targetType, target); }
    engine::Event<int, const std::string&, const std::string&> PremiumCurrencyEarned;
    void OnPremiumCurrencyEarned(int amount, const std::string& sourceType, const std::string& source) { PremiumCurrencyEarned.Raise(amount, sourceType, source); }
    engine::Event<int, const std::string&, const std::string&> PremiumCurrencySpent;
    // The premium events repeat the signatures of the virtual currency pair. A handler that
    // follows both currencies needs all four subscriptions, and the payload does not tell it which
    // currency it was.
    void OnPremiumCurrencySpent(int amount, const std::string& targetType, const std::string& target) { PremiumCurrencySpent.Raise(amount, targetType, target); }
    engine::Event<const std::string&> BoosterActivated;
    void OnBoosterActivated(const std::string& boosterName) { BoosterActivated.Raise(boosterName); }
    engine::Event<const std::string&, const std::string&> BoosterClaimed;
    void OnBoosterClaimed(const std::string& boosterName, const std::string& source) { BoosterClaimed.Raise(boosterName, source); }
    engine::Event<Collectible*, bool, const std::string&> CollectiblePurchased;
    void OnCollectiblePurchased(Collectible* collectible, bool allCollectiblesPurchased, const std::string& locationName) { CollectiblePurchased.Raise(collectible, allCollectiblesPurchased, locationName); }
    engine::Event<const std::string&> CollectibleUnlocked;
    void OnCollectibleUnlocked(const std::string& collectibleName) { CollectibleUnlocked.Raise(collectibleName); }
    engine::Event<Achievement*> AchievementUnlocked;
    void OnAchievementUnlocked(Achievement* achievement) { AchievementUnlocked.Raise(achievement); }
    engine::Event<const std::string&> StoryAchievementUnlocked;
    // Identifies the achievement by its title and not by a pointer, and is separate from
    // AchievementUnlocked, whose handlers do not hear of it from this call.
    void OnStoryAchievementUnlocked(const std::string& title) { StoryAchievementUnlocked.Raise(title); }
    engine::Event<Achievement*> AchievementReset;
    void OnAchievementReset(Achievement* achievement) { AchievementReset.Raise(achievement); }

    // --- Tutorials, profile and platform ---
    engine::Event<ROOT_Tutorial*> TutorialEventFinished;
    void OnTutorialEventFinished(ROOT_Tutorial* tutorial) { TutorialEventFinished.Raise(tutorial); }
    engine::Event<bool> TutorialFinished;
    // A skipped tutorial arrives here as well, with true, so handlers that count completed
    // tutorials have to test the flag.
    void OnTutorialFinished(bool skipped) { TutorialFinished.Raise(skipped); }
    engine::Event<const std::string&> UITutorialSequenceFinished;
    void OnUITutorialSequenceFinished(const std::string& sequenceID) { UITutorialSequenceFinished.Raise(sequenceID); }
    engine::Event<const std::string&> PlayerProfileSelected;
    void OnPlayerProfileSelected(const std::string& profileName) { PlayerProfileSelected.Raise(profileName); }
    engine::Event<> PlayerProfileChanged;
    void OnPlayerProfileChanged() { PlayerProfileChanged.Raise(); }
    engine::Event<std::function<void()>, const std::string&> UserOptToWatchAd;
    // The hub only hands the reward action over and never runs it. Without a subscriber that calls
    // it nothing is granted through here, and two subscribers that both call it would run it
    // twice.
    void OnUserOptToWatchAd(std::function<void()> rewardAction, const std::string& description) { UserOptToWatchAd.Raise(rewardAction, description); }
    engine::Event<std::function<void()>, std::function<void()>> LogOut;
    // Both callbacks have the same type, so the order matters: success first, failure second. The
    // hub calls neither, which leaves reporting the outcome to the subscriber that does the
    // logging out.
    void OnLogOut(std::function<void()> onSuccess, std::function<void()> onFailed) { LogOut.Raise(onSuccess, onFailed); }

private:
    bool initialized_ = false;
};

}  // namespace Root
