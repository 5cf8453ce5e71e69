/*
 * Declares the factory for tutorial triggers together with the trigger classes it can make. Each
 * nested class carries its lookup key in Name, subscribes to the event hub in AssignEvent and
 * reacts in an On... handler that may end in HandleAction. Kinds with a targeted_ flag have two
 * handlers and pick one when they subscribe, so Init must come before AssignEvent. The rest of the
 * program holds the results through the TutorialTriggerEvent base.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"
#include "story/TutorialTriggerEvent.h"

namespace engine {
class GameObject;
}

namespace Root {

// Forward declarations suffice, since these types appear here only as pointers or inside a weak
// handle.
class Popup;
class ROOT_LocationMarker;
class ROOT_Minigame;
class ROOT_Tutorial;

// The core trigger factory: a new trigger object per known name (exact, case-sensitive),
// none for any other name. A mechanic's factory derives from it, answers its own names and
// hands every other name here.
class ROOT_TutorialTriggerEventManager {
public:
    ROOT_TutorialTriggerEventManager() = default;
    // Virtual, so that a derived factory can be deleted through a pointer to this class.
    virtual ~ROOT_TutorialTriggerEventManager() = default;

    // The caller owns the result and has to check for null. An override should pass names it does
    // not know to this version, or the core triggers become unreachable.
    virtual std::unique_ptr<TutorialTriggerEvent> GetTutorialTriggerEventByName(const std::string& name);
    // Every name the factory knows, in the order of its table.
    static const std::vector<std::string>& KnownNames();

    // "GameplayStarted"
    class GameplayStartTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        // Serves as the table key and as the answer of ToString. Being static inline, it is one
        // shared string defined in the header, and the table stores its address.
        static inline const std::string Name = "GameplayStarted";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // Runs for any level; levelId is accepted only to match the event.
        void OnGameplayStart(const std::string& levelId);
    };

    // "ContentLoaded"
    class ContentLoadedTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "ContentLoaded";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // The handler when no object callback was given.
        void OnContentLoaded(const std::string& contentId);
        using TutorialTriggerEvent::Init;
        // The targeted set-up fires too: the kinds that take an object use it.
        void Init(Action onTrigger, AssignObjectAction assignAction, const TutorialData& data) override;
        // The handler after the targeted Init; it fires without calling the assign callback
        // itself.
        void OnTargetContentLoaded(const std::string& contentId);
        // Tells which handler the next AssignEvent will subscribe.
        bool Targeted() const { return targeted_; }

    private:
        // False until the targeted Init runs; nothing sets it back.
        bool targeted_ = false;
    };

    // "MinigameStarted"
    class MinigameStarted : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "MinigameStarted";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // Does not look at the minigame, so it cannot wait for a particular one.
        void OnMinigameStarted(ROOT_Minigame* minigame);
    };

    // "TutorialFinished"
    class TutorialFinishedTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "TutorialFinished";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // Ignores null and any tutorial whose id differs from finishedTutorialId.
        void OnTutorialEventFinish(ROOT_Tutorial* tutorial);
        using TutorialTriggerEvent::Init;
        // Overridden to read the awaited id as well. The using line above keeps the other base
        // overloads visible, which this declaration would otherwise hide.
        void Init(Action onTrigger, const TutorialData& data) override;
        // Filled by Init from the "tutr" parameter; while it is empty the trigger never fires.
        std::string finishedTutorialId;
    };

    // "MapLoaded"
    class MapContentLoadedTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "MapLoaded";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // The event has no payload, so any map load fires.
        void OnMapLoaded();
    };

    // "LocationMarkerStateShown"
    class LocationMarkerShownTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "LocationMarkerStateShown";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // Used by the untargeted set-up: fires for any marker and hands nothing over.
        void OnLocationMarkerShown(ROOT_LocationMarker* marker);
        using TutorialTriggerEvent::Init;
        // The targeted set-up hands the marker's button over, then fires.
        void Init(Action onTrigger, AssignObjectAction assignAction, const TutorialData& data) override;
        // Does nothing unless the marker's object has the name of the first object to spotlight
        // and a button can be found on it.
        void OnTargetLocationMarkerShown(ROOT_LocationMarker* marker);
        bool Targeted() const { return targeted_; }

    private:
        // Decides between the two marker handlers at the time of subscribing.
        bool targeted_ = false;
    };

    // "CollectiblePurchased"
    class CollectiblePurchasedTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "CollectiblePurchased";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // Takes no arguments because the listener drops the event's payload.
        void OnCollectiblePurchased();
    };

    // "MenuTransitionEnded"
    class MenuTransitionEndedTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        // The lookup key only: the hub event listened to is SceneTransitionEnded.
        static inline const std::string Name = "MenuTransitionEnded";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnMenuTransitionEnded();
    };

    // "MenuShown"
    class MenuShownTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "MenuShown";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // Has no menu parameter, so it cannot tell one menu from another.
        void OnMenuShown();
    };

    // "PopupShow"
    class PopupShowTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "PopupShow";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // Runs on a first show and on a return to the popup, for any popup.
        void OnPopupShow(Popup* popup);
        using TutorialTriggerEvent::Init;
        // Fires only for that popup (nothing sets it up so far).
        void Init(Action onTrigger, Popup* popup, const TutorialData& data);
        // Compares the popup by identity, not by name, and lets any popup through when the
        // tutorial has no objects to spotlight.
        void OnTargetPopupShow(Popup* popup);

    private:
        // May turn null while the trigger waits, after which no popup matches it.
        engine::Weak<Popup> popup_;
        // Set by the Init overload that takes a popup; otherwise any popup fires.
        bool targeted_ = false;
    };

    // "CollectibleUnlocked"
    class CollectibleUnlockedTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "CollectibleUnlocked";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // Fires for whichever collectible was unlocked; the string in the event is not passed on.
        void OnCollectibleUnlocked();
    };

    // "NavbarScoreAnimationEnded"
    class NavbarScoreAnimationEndTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        // Differs from the hub event's name, NavbarScoreAnimationEnd, by its ending.
        static inline const std::string Name = "NavbarScoreAnimationEnded";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnNavbarScoreAnimationEnd();
    };

    // "CollectiblesLoaded"
    class CollectiblesLoadedTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "CollectiblesLoaded";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnCollectiblesLoaded();
    };

    // "TogglableEnabled"
    class TogglableEnabledTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "TogglableEnabled";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // Null is ignored. The object may have been switched off as well as on, since a togglable
        // can report both.
        void OnTogglableEnabled(engine::GameObject* toggled);
    };

    // "StoryAchievementsLoaded"
    class StoryAchievementsLoadedTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "StoryAchievementsLoaded";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnStoryAchievementsLoaded();
    };

    // "PopupClose"
    class PopupHideTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        // The data says "PopupClose" while the class and the hub event say PopupHide.
        static inline const std::string Name = "PopupClose";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        // Matches by the popup object's name against the event parameter and the tutorial's
        // targets.
        void OnPopupHide(Popup* popup);
    };

    // "ObjectiveOpened"
    class ObjectiveOpenTutorialTriggerEvent : public TutorialTriggerEvent {
    public:
        static inline const std::string Name = "ObjectiveOpened";
        void AssignEvent() override;
        std::string ToString() const override { return Name; }
        void OnObjectiveOpen();
    };
};

}  // namespace Root
