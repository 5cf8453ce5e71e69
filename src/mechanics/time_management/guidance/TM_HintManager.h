#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
}

namespace Root {
class Popup;
}

namespace TimeManagement {

class Critter;
class Item;
class ItemMaker;
class OperativeTarget;
class TM_Operative;

// The mechanic's hint manager, found through the registry. Its choice of what to point at
// is not built yet: it points at nothing.
class TM_HintManager : public engine::Component {
public:
    // --- Debug autoplay: taps what the hint would show. Every step acts only while the
    // debug manager's autoplay is on; the serve cooldowns are kept in every mode. ---
    static bool AutoplayOn();

    bool isMainOperativeServeCooldown = false;
    bool isHelperServeCooldown = false;
    float cooldownAfterServe = 1.5f;
    engine::Weak<engine::GameObject> hitObject;
    engine::Weak<engine::GameObject> tmpHitTarget;

    // The object is what a tap at its position reaches: some 2D collider's object has its
    // name. With serveItem, nothing is clickable while no customer is chosen.
    bool GetObjectIsClickable(engine::GameObject* object, bool serveItem);

    void OnStartOrderService(TM_Operative* operative);
    // The summary popup of a finished level: next level, a repeat of the range, or the map.
    void OnPopupShow(Root::Popup* popup);
    void OnCritterShowed(Critter* critter);
    void BackToMenu();

    // Steps of the per-frame choice.
    // While a tutorial blocks input.
    void AutoplayForceTutorialClick();
    // Before the customer choice: a cleaning step while the main worker is free (the
    // hidden objects of the scene are found on the way); null when none.
    engine::Component* AutoplayPreChoice();
    engine::Component* SearchTablesToClean();
    void FindHiddenObjects();
    // After the customer choice: a progress point when nothing else, tutorials cleared, and
    // the target's clickability. False ends the frame.
    bool AutoplayBeforeHint(engine::Component*& target);
    // The first progress point of the scene whose bar is not full; null when none.
    engine::Component* GetProgressPoint() const;
    // The target found on hitObject goes to the worker of its role (or the main worker when
    // the level has no helper), unless that worker is busy or cooling down after a serve.
    void AutoplaySchedule(OperativeTarget* operativeTarget);
    // First-step walk: with several makers of the item, a maker without a stocker qualifies
    // too when its object is not named after the item.
    bool AutoplayMakerQualifies(const ItemMaker* maker, const Item* item) const;
    // A stocked maker waits for another maker's chain: the main worker gets its first target.
    void AutoplayGiveRestockTarget(OperativeTarget* target);

private:
    // Autoplay of the story levels numbered first to last (1-based), starting with the first.
    void AutoplayLevels(int firstNumber, int lastNumber);
    engine::Routine ServeCooldown(bool helper);
    engine::RoutineHandle mainServeCooldown_, helperServeCooldown_;
};

}  // namespace TimeManagement
