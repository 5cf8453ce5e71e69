/*
 * Turns a trigger name into a fresh trigger object, and defines how each kind of trigger listens
 * to ROOT_EventManager and decides to fire. The lookup walks one static table of names and maker
 * functions. A trigger needs its Init before AssignEvent, because some Init overloads set a flag
 * that AssignEvent reads to choose the handler. When the hub raises the event, the listener calls
 * the class's own handler, which either calls HandleAction at once or first checks the payload
 * against tutorialData or a stored parameter.
 */
#include "story/ROOT_TutorialTriggerEventManager.h"

#include "core/ILevelLauncher.h"
#include "core/Extensions.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "story/ROOT_Tutorial.h"
#include "ui/Popup.h"

namespace Root {

using Factory = ROOT_TutorialTriggerEventManager;

namespace {

// Gives each trigger class a plain function with one common signature, so that its address can sit
// in the table.
template <class T>
std::unique_ptr<TutorialTriggerEvent> Make() {
    return std::make_unique<T>();
}

// One table row. The name is a pointer to the class's own static Name, so the key and the answer
// of ToString cannot drift apart.
struct Entry {
    const std::string* name;
    std::unique_ptr<TutorialTriggerEvent> (*make)();
};

const std::vector<Entry>& Table() {
    // Built on the first call and kept until the program ends. A new trigger class needs a row
    // here, or it can be neither created by name nor listed by KnownNames. Names should stay
    // unique, since the first matching row wins.
    static const std::vector<Entry> table = {
        {&Factory::GameplayStartTutorialTriggerEvent::Name, &Make<Factory::GameplayStartTutorialTriggerEvent>},
        {&Factory::ContentLoadedTutorialTriggerEvent::Name, &Make<Factory::ContentLoadedTutorialTriggerEvent>},
        {&Factory::MinigameStarted::Name, &Make<Factory::MinigameStarted>},
        {&Factory::TutorialFinishedTriggerEvent::Name, &Make<Factory::TutorialFinishedTriggerEvent>},
        {&Factory::MapContentLoadedTutorialTriggerEvent::Name, &Make<Factory::MapContentLoadedTutorialTriggerEvent>},
        {&Factory::LocationMarkerShownTutorialTriggerEvent::Name, &Make<Factory::LocationMarkerShownTutorialTriggerEvent>},
        {&Factory::CollectiblePurchasedTutorialTriggerEvent::Name, &Make<Factory::CollectiblePurchasedTutorialTriggerEvent>},
        {&Factory::MenuTransitionEndedTutorialTriggerEvent::Name, &Make<Factory::MenuTransitionEndedTutorialTriggerEvent>},
        {&Factory::MenuShownTutorialTriggerEvent::Name, &Make<Factory::MenuShownTutorialTriggerEvent>},
        {&Factory::PopupShowTutorialTriggerEvent::Name, &Make<Factory::PopupShowTutorialTriggerEvent>},
        {&Factory::CollectibleUnlockedTutorialTriggerEvent::Name, &Make<Factory::CollectibleUnlockedTutorialTriggerEvent>},
        {&Factory::NavbarScoreAnimationEndTutorialTriggerEvent::Name, &Make<Factory::NavbarScoreAnimationEndTutorialTriggerEvent>},
        {&Factory::CollectiblesLoadedTutorialTriggerEvent::Name, &Make<Factory::CollectiblesLoadedTutorialTriggerEvent>},
        {&Factory::TogglableEnabledTutorialTriggerEvent::Name, &Make<Factory::TogglableEnabledTutorialTriggerEvent>},
        {&Factory::StoryAchievementsLoadedTutorialTriggerEvent::Name, &Make<Factory::StoryAchievementsLoadedTutorialTriggerEvent>},
        {&Factory::PopupHideTutorialTriggerEvent::Name, &Make<Factory::PopupHideTutorialTriggerEvent>},
        {&Factory::ObjectiveOpenTutorialTriggerEvent::Name, &Make<Factory::ObjectiveOpenTutorialTriggerEvent>},
    };
    return table;
}

// The object of a component the hub names only by a type this folder cannot see: the
// component at that very address.
engine::GameObject* ObjectOfComponent(const void* component) {
    engine::World* world = engine::World::CurrentOrNull();
    // Without a running world, or for a null component, there is nothing to search.
    if (!world || !component) return nullptr;
    engine::GameObject* found = nullptr;
    world->VisitObjects(true, [&](engine::GameObject& object) {
        // Asking for the base Component type lists the object's components whatever their concrete
        // class, so the unknown type never has to be named.
        for (engine::Component* c : object.GetComponents<engine::Component>()) {
            // Compares bare addresses, because the incoming pointer has lost its type. This relies
            // on the Component part lying at the very start of the concrete object; a class with
            // another non-empty base in front of it would not match.
            if (static_cast<const void*>(c) == component) {
                found = &object;
                // Leaves only the lambda, which is why the result travels out through found.
                return false;
            }
        }
        return true;
    });
    return found;
}

}  // namespace

// The caller owns the new object, and two calls with one name give two independent triggers. For
// example "PopupClose" gives a PopupHideTutorialTriggerEvent, while "popupclose" matches no row
// and gives null.
std::unique_ptr<TutorialTriggerEvent> Factory::GetTutorialTriggerEventByName(const std::string& name) {
    for (const Entry& e : Table())
        if (*e.name == name) return e.make();
    return nullptr;
}

const std::vector<std::string>& Factory::KnownNames() {
    // Filled once by the lambda on the first call, so the returned reference stays valid and later
    // calls cost nothing.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Entry& e : Table()) out.push_back(*e.name);
        return out;
    }();
    return names;
}

void Factory::GameplayStartTutorialTriggerEvent::AssignEvent() {
    // Drops an earlier subscription first, so that assigning twice does not leave two listeners
    // firing the action twice for one event. The other AssignEvent methods open the same way.
    UnassignEvent();
    // The template arguments have to match the signature of the hub event. The lambda captures
    // this, so the subscription must not outlive the trigger.
    Listen<const std::string&>(&ROOT_EventManager::GameplayStarted, [this](const std::string& a) { OnGameplayStart(a); });
}

// The level id is ignored: the start of any level fires the trigger.
void Factory::GameplayStartTutorialTriggerEvent::OnGameplayStart(const std::string&) { HandleAction(); }

void Factory::MinigameStarted::AssignEvent() {
    UnassignEvent();
    Listen<ROOT_Minigame*>(&ROOT_EventManager::MinigameStarted, [this](ROOT_Minigame* a) { OnMinigameStarted(a); });
}

// Any minigame will do; the pointer is not looked at, so null is harmless here.
void Factory::MinigameStarted::OnMinigameStarted(ROOT_Minigame*) { HandleAction(); }

void Factory::TutorialFinishedTriggerEvent::AssignEvent() {
    UnassignEvent();
    // The finished tutorial is passed on because the handler compares its id.
    Listen<ROOT_Tutorial*>(&ROOT_EventManager::TutorialEventFinished, [this](ROOT_Tutorial* a) { OnTutorialEventFinish(a); });
}

void Factory::MapContentLoadedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    Listen<>(&ROOT_EventManager::MapLoaded, [this]() { OnMapLoaded(); });
}

void Factory::MapContentLoadedTutorialTriggerEvent::OnMapLoaded() { HandleAction(); }

void Factory::CollectiblePurchasedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // The payload is dropped in the lambda, so any purchase event counts, whichever collectible it
    // names and whatever the flag says.
    Listen<Collectible*, bool, const std::string&>(&ROOT_EventManager::CollectiblePurchased, [this](Collectible*, bool, const std::string&) { OnCollectiblePurchased(); });
}

void Factory::CollectiblePurchasedTutorialTriggerEvent::OnCollectiblePurchased() { HandleAction(); }

void Factory::MenuTransitionEndedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // The trigger's name speaks of a menu transition, but the hub event behind it is
    // SceneTransitionEnded.
    Listen<>(&ROOT_EventManager::SceneTransitionEnded, [this]() { OnMenuTransitionEnded(); });
}

void Factory::MenuTransitionEndedTutorialTriggerEvent::OnMenuTransitionEnded() { HandleAction(); }

void Factory::MenuShownTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // Not filtered by menu: the first one shown after assigning already fires.
    Listen<Menu*>(&ROOT_EventManager::MenuShown, [this](Menu*) { OnMenuShown(); });
}

void Factory::MenuShownTutorialTriggerEvent::OnMenuShown() { HandleAction(); }

void Factory::CollectibleUnlockedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    Listen<const std::string&>(&ROOT_EventManager::CollectibleUnlocked, [this](const std::string&) { OnCollectibleUnlocked(); });
}

void Factory::CollectibleUnlockedTutorialTriggerEvent::OnCollectibleUnlocked() { HandleAction(); }

void Factory::NavbarScoreAnimationEndTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // The hub event is NavbarScoreAnimationEnd, while the name used for lookup ends in "Ended";
    // the two must not be mixed up.
    Listen<const std::string&>(&ROOT_EventManager::NavbarScoreAnimationEnd, [this](const std::string&) { OnNavbarScoreAnimationEnd(); });
}

void Factory::NavbarScoreAnimationEndTutorialTriggerEvent::OnNavbarScoreAnimationEnd() { HandleAction(); }

void Factory::CollectiblesLoadedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    Listen<>(&ROOT_EventManager::CollectiblesLoaded, [this]() { OnCollectiblesLoaded(); });
}

void Factory::CollectiblesLoadedTutorialTriggerEvent::OnCollectiblesLoaded() { HandleAction(); }

void Factory::TogglableEnabledTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // The toggled object is forwarded, since the handler searches it for the tutorial's targets.
    Listen<engine::GameObject*>(&ROOT_EventManager::TogglableEnabled, [this](engine::GameObject* a) { OnTogglableEnabled(a); });
}

void Factory::StoryAchievementsLoadedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    Listen<>(&ROOT_EventManager::StoryAchievementsLoaded, [this]() { OnStoryAchievementsLoaded(); });
}

void Factory::StoryAchievementsLoadedTutorialTriggerEvent::OnStoryAchievementsLoaded() { HandleAction(); }

void Factory::PopupHideTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // The popup is forwarded because the handler filters by its name.
    Listen<Popup*>(&ROOT_EventManager::PopupHide, [this](Popup* a) { OnPopupHide(a); });
}

void Factory::ObjectiveOpenTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    Listen<>(&ROOT_EventManager::ObjectiveOpened, [this]() { OnObjectiveOpen(); });
}

void Factory::ObjectiveOpenTutorialTriggerEvent::OnObjectiveOpen() { HandleAction(); }

// --- ContentLoaded: both set-ups fire on every content load.

void Factory::ContentLoadedTutorialTriggerEvent::Init(Action onTrigger, AssignObjectAction assignAction, const TutorialData& data) {
    TutorialTriggerEvent::Init(std::move(onTrigger), std::move(assignAction), data);
    // Set only by this overload and never cleared, so a trigger once set up with an object
    // callback stays targeted.
    targeted_ = true;
}

void Factory::ContentLoadedTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // The choice is made when subscribing: calling the targeted Init after AssignEvent changes
    // nothing until AssignEvent runs again.
    if (targeted_)
        Listen<const std::string&>(&ROOT_EventManager::ContentLoaded, [this](const std::string& id) { OnTargetContentLoaded(id); });
    else
        Listen<const std::string&>(&ROOT_EventManager::ContentLoaded, [this](const std::string& id) { OnContentLoaded(id); });
}

// The content id is not compared with anything, so no particular content can be waited for here.
void Factory::ContentLoadedTutorialTriggerEvent::OnContentLoaded(const std::string&) { HandleAction(); }

// The kinds that take their object from a trigger find it themselves on this one.
void Factory::ContentLoadedTutorialTriggerEvent::OnTargetContentLoaded(const std::string&) { HandleAction(); }

// --- TutorialFinished

void Factory::TutorialFinishedTriggerEvent::Init(Action onTrigger, const TutorialData& data) {
    // The base set-up comes first, so the data is in place before the parameter is read from it.
    TutorialTriggerEvent::Init(std::move(onTrigger), data);
    // The id to wait for comes from the "tutr" parameter of the trigger.
    finishedTutorialId = GetTriggerEventParam("tutr");
}

void Factory::TutorialFinishedTriggerEvent::OnTutorialEventFinish(ROOT_Tutorial* tutorial) {
    // An empty id never matches, not even a tutorial whose own id is empty, so a trigger without
    // the parameter stays silent. With the id "intro", finishing "map" does nothing and finishing
    // "intro" fires.
    if (tutorial && !finishedTutorialId.empty() && tutorial->ID() == finishedTutorialId) HandleAction();
}

// --- LocationMarkerStateShown

void Factory::LocationMarkerShownTutorialTriggerEvent::Init(Action onTrigger, AssignObjectAction assignAction,
                                                            const TutorialData& data) {
    TutorialTriggerEvent::Init(std::move(onTrigger), std::move(assignAction), data);
    // Makes AssignEvent subscribe the handler that checks the marker and hands over its button.
    targeted_ = true;
}

void Factory::LocationMarkerShownTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // One event, two handlers: the untargeted one fires for any marker, the targeted one only for
    // the marker named by the tutorial.
    if (targeted_)
        Listen<ROOT_LocationMarker*>(&ROOT_EventManager::LocationMarkerStateShown,
                                     [this](ROOT_LocationMarker* m) { OnTargetLocationMarkerShown(m); });
    else
        Listen<ROOT_LocationMarker*>(&ROOT_EventManager::LocationMarkerStateShown,
                                     [this](ROOT_LocationMarker* m) { OnLocationMarkerShown(m); });
}

void Factory::LocationMarkerShownTutorialTriggerEvent::OnLocationMarkerShown(ROOT_LocationMarker*) { HandleAction(); }

// Hands the marker's button to the tutorial, then fires it: the marker is what it points at.
void Factory::LocationMarkerShownTutorialTriggerEvent::OnTargetLocationMarkerShown(ROOT_LocationMarker* marker) {
    // Both a target name and a callback to receive the button are needed; lacking either, the
    // event is ignored.
    if (tutorialData.ObjectsToSpotlight.empty() || !AssignAction) return;
    engine::GameObject* markerObject = ObjectOfComponent(marker);
    if (!markerObject) return;
    // Only the first object to spotlight is considered; further entries play no part in this
    // trigger.
    const std::string& target = tutorialData.ObjectsToSpotlight.front().ObjectToSelect;
    // Another marker being shown is no error: the trigger does not fire and its subscription stays
    // as it was.
    if (markerObject->Name() != target) return;
    // The button may sit below the marker object, so its children are searched too. A marker
    // without one does not fire the trigger.
    auto* button = markerObject->GetComponentInChildren<engine::Button>(true);
    if (!button) return;
    // The object is filed under the target name, not under the button's own name. This has to
    // precede HandleAction, so that the tutorial already has its object when the action runs.
    AssignAction(AssignableObject{target, button->gameObject()});
    HandleAction();
}

// --- PopupShow

void Factory::PopupShowTutorialTriggerEvent::Init(Action onTrigger, Popup* popup, const TutorialData& data) {
    TutorialTriggerEvent::Init(std::move(onTrigger), data);
    // Held weakly, so the trigger does not keep the popup alive while it waits.
    popup_ = popup;
    targeted_ = true;
}

void Factory::PopupShowTutorialTriggerEvent::AssignEvent() {
    UnassignEvent();
    // Coming back to a popup counts as showing it, so both events get the same handler. A popup
    // that raises both would reach the handler twice.
    for (auto event : {&ROOT_EventManager::PopupShow, &ROOT_EventManager::ReturnToPopupView}) {
        if (targeted_)
            Listen<Popup*>(event, [this](Popup* p) { OnTargetPopupShow(p); });
        else
            Listen<Popup*>(event, [this](Popup* p) { OnPopupShow(p); });
    }
}

void Factory::PopupShowTutorialTriggerEvent::OnPopupShow(Popup*) { HandleAction(); }

void Factory::PopupShowTutorialTriggerEvent::OnTargetPopupShow(Popup* popup) {
    // With no objects to spotlight, any popup fires the trigger. Otherwise it must be the stored
    // one; the null test keeps an empty event from matching a stored popup that has gone.
    if (tutorialData.ObjectsToSpotlight.empty() || (popup && popup == popup_.Get())) HandleAction();
}

// --- TogglableEnabled: fires when the toggled object holds one of the tutorial's targets.

void Factory::TogglableEnabledTutorialTriggerEvent::OnTogglableEnabled(engine::GameObject* toggled) {
    if (!toggled) return;
    ILevelLauncher* launcher = Reach<ILevelLauncher>();
    // Read once, as it is the same for all targets. Without a launcher the game counts as not
    // playing.
    const bool playing = launcher && launcher->IsPlayingGameplay();
    for (const TutorialObjectToSpotlight& target : tutorialData.ObjectsToSpotlight) {
        // During gameplay, a toggled object that itself bears the target's name does not fire for
        // that target; the remaining targets are still tried. Outside gameplay this test is
        // skipped and only the search below decides.
        if (playing && toggled->Name() == target.ObjectToSelect) {
            engine::Log::Info("ITEM START ");
            continue;
        }
        if (Extensions::FindObjectByName(*toggled, target.ObjectToSelect)) {
            HandleAction();
            // One toggle fires at most once, even when the object holds several targets.
            return;
        }
    }
}

// --- PopupClose: fires when the closing popup is the "param" popup or one of the targets.

void Factory::PopupHideTutorialTriggerEvent::OnPopupHide(Popup* popup) {
    if (!popup) return;
    const std::string& name = popup->GetGameObject().Name();
    for (const TutorialObjectToSpotlight& target : tutorialData.ObjectsToSpotlight) {
        // Names are compared exactly. With the parameter "Shop" and one target "Map", closing
        // either popup fires, and closing "Bag" does not.
        if (name == eventParam || name == target.ObjectToSelect) {
            HandleAction();
            // Stops at the first match, because the parameter test would succeed again for each
            // further target.
            return;
        }
    }
}

}  // namespace Root
