#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "story/ROOT_Tutorial.h"
#include "story/TutorialData.h"

namespace engine {
class GameObject;
}

namespace Mechanics {
class ITutorialManager;
}

namespace Root {

class ROOT_TutorialTriggerEventManager;
class TutorialsSheet;

// The one tutorial engine: turns every row of the main Tutorials sheet and of each
// mechanic's Tutorials sheet into a tutorial, activates it when its trigger fires, blocks
// gameplay input while it waits, keeps chains, and stores finished tutorials as seen.
class ROOT_TutorialManager : public engine::Component {
public:
    static inline const std::string TUT_SHOW_SCENE_OBJECT = "tut_ShowSceneObject";
    static inline const std::string TUT_SHOW_MARKER = "tut_ShowMarker";
    static inline const std::string TUT_SHOW_ON_POPUP = "tut_ShowOnPopup";
    static inline const std::string TUT_SHOW_UI_ELEMENT = "tut_ShowUIElement";
    static inline const std::string TUT_DUMMY = "tut_TutorialDummy";
    static inline const std::string TUT_POINT_ON_EXACT_ELEMENT = "tut_PointOnExactElement";
    static inline const std::string TUT_POINT_ON_ELEMENT = "tut_PointOnElement";
    static inline const std::string TUT_BUTTON_BLOCK = "tut_TutorialButtonBlock";
    static inline const std::string TUT_CLOSE_POPUP = "tut_ClosePopup";
    static inline const std::string TUT_MINIGAME = "tut_Minigame";

    ROOT_TutorialManager();
    ~ROOT_TutorialManager() override;

    // Set in the scene.
    engine::Weak<engine::GameObject> dummyObject;  // the only clickable target while input is blocked
    engine::Weak<engine::GameObject> SpotLight;    // the dimming overlay
    engine::Weak<engine::GameObject> SearchLight;  // the highlight marker template

    std::vector<std::shared_ptr<ROOT_Tutorial>> tutorials;
    ROOT_Tutorial* CurrentTutorial = nullptr;
    bool TutorialChainActive = false;
    std::vector<std::string> FinishedTutorialsOnLevel;
    bool AllowTutorials = true;
    std::vector<engine::Weak<engine::GameObject>> AvailableSpotLights;
    std::unique_ptr<ROOT_TutorialTriggerEventManager> TriggerEventManager;

    engine::GameObject* DummyObject() const { return dummyObject.Get(); }

    // Once, at start-up: hub subscriptions, the show-tutorials setting, the spotlight's home.
    virtual void Init();
    virtual void InitTriggerEventManager();
    // A new tutorial of the kind named by the type id; none (reported) for any other id.
    virtual std::shared_ptr<ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialID);
    // The reload: drops every tutorial and builds them again from the sheets.
    void ResetTutorials();
    // The main sheet, then each mechanic's.
    void InitTutorials();
    // One sheet; mechanic may be null (a core sheet).
    void InitTutorials(const TutorialsSheet& sheet, Mechanics::ITutorialManager* mechanic);

    // --- Cell parsers ---
    static std::vector<std::string> GetTutorialActions(const std::string& tutorialIdCell);
    static std::vector<TutorialObjectToSpotlight> PrepareTutorialSpotlightsData(const std::vector<std::string>& objectsToSelect);
    static TutorialObjectToSpotlight CreateTutorialObjectSpotlight(const std::string& text);
    static std::string ExtractObjectToSelect(const std::string& text);
    static std::vector<std::shared_ptr<TutorialCondition>> GetTutorialConditions(const std::vector<std::string>& texts);
    static std::vector<TutorialBubble> GetTutorialBubbles(const std::vector<std::string>& texts);
    static std::string GetBubbleIDFromBubbleInfo(const std::string& text);
    static std::string GetMessageLangKeyFromBubbleInfo(const std::string& text);
    static std::string ExtractStringFromValue(const std::string& text);
    static std::string ExtractValueFromMainString(const std::string& text);

    // One-shot extra actions per tutorial id; a second one for the same id runs after the first.
    void AddSpecificEvent(const std::string& tutorialName, std::function<void()> action);
    // While it answers true after a specific event ran, the activation waits a frame more.
    std::function<bool()> SpecificEventRunning;
    void CallSpecificEvent(const std::string& tutorialName);

    void ToggleTutorials(bool value) { AllowTutorials = value; }
    // An activation is pending or a tutorial is current.
    bool IsTutorialActive() const;
    bool ActivationPending() const;
    // Tutorials whose trigger fired while another was pending or shown, in the order they fired.
    const std::vector<ROOT_Tutorial*>& WaitingTutorials() const { return waiting_; }

    // The activation handed to every tutorial.
    void OnActivateTutorialEvent(ROOT_Tutorial* tutorial);
    void OnLevelFinished(const std::string& levelID);
    // Closes the current tutorial and stops a pending activation; nothing is stored as seen.
    void ForceFinishCurrentTutorial();
    void OnTutorialEventFinished(ROOT_Tutorial* tutorial);
    void Refresh();
    void TutorialClosed(ROOT_Tutorial* tutorial);

    // --- Spotlights ---
    void SetSpotlightOnTop(bool setLast);
    void ResetSpotlight();
    engine::GameObject* CreateSearchLight();
    void ResetSpotlights();

    // The core object handlers: a click on the highlighted object finishes the step.
    ROOT_Tutorial::ObjectAction ObjectActionHandler() const { return &HandleObjectAction; }
    ROOT_Tutorial::ObjectAction ObjectClearHandler() const { return &HandleObjectClear; }
    static void HandleObjectAction(ROOT_Tutorial* tutorial, engine::GameObject* object);
    static void HandleObjectClear(ROOT_Tutorial* tutorial, engine::GameObject* object);

    void OnDestroy() override;

private:
    engine::Routine ActivationRoutine(ROOT_Tutorial* tutorial, uint64_t token);
    void StartActivation(ROOT_Tutorial* tutorial);
    // A tutorial is being activated or shows its step.
    bool Busy() const;
    // Each frame, the first waiting tutorial still prepared takes its turn once none is busy.
    engine::Routine WaitingTurnRoutine();
    void DropWaiting();
    void Unsubscribe();

    engine::Weak<engine::GameObject> _spotlightDefaultParent;
    std::map<std::string, std::vector<std::function<void()>>> _specificActionsForTutorials;
    engine::RoutineHandle currentTutorialActivationRoutine;
    bool activationPending_ = false;
    uint64_t activationToken_ = 0;  // the newest activation owns the pending flag
    std::vector<ROOT_Tutorial*> waiting_;
    engine::RoutineHandle waitingRoutine_;
    bool waitingRoutineRunning_ = false;
    engine::Subscription levelFinished_, tutorialFinished_;
    engine::Weak<engine::Component> hub_;
};

}  // namespace Root
