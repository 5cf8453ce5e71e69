/*
 * Binds a station's interactions to buttons, decides whether the station can be selected, and
 * places the button hints for the selecting player. Start must run first, as it collects the
 * interactions and conditions that the other methods walk through. An override object, while in
 * use, takes the place of the interactions in the scene object lookup and the hints, and the
 * station is then active only while that object is.
 */
#include "ui/SelectableStation.h"

#include <cmath>

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/ISelectableActivationCondition.h"
#include "ui/InputEnums.h"
#include "ui/SelectableHints.h"

namespace Root {

namespace {

bool ActiveObject(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

}  // namespace

bool SelectableStation::Interaction::IsActive() const { return ActiveObject(interactionObject.Get()); }

// The first result is kept, a zero one included, so later changes to the object's size or scale do
// not move the hint.
engine::Vec2 SelectableStation::Interaction::HintOffset() {
    if (_cornerFound) return _bottomRightCorner;
    _cornerFound = true;
    _bottomRightCorner = {};
    engine::GameObject* object = interactionObject.Get();
    if (!object) return _bottomRightCorner;
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
        // The absolute value keeps a sprite mirrored by a negative scale from throwing its hint to
        // the left: width 2 at scale -1.5 gives 3, so the offset is 1.5.
        const float width = sprite->LocalBounds().width * std::fabs(object->GetTransform().LossyScale().x);
        _bottomRightCorner = {width / 2, 0};
    } else if (auto* box = object->GetComponent<engine::BoxCollider2D>()) {
        _bottomRightCorner = {box->Bounds().width / 2, 0};
    }
    return _bottomRightCorner;
}

void SelectableStation::Start() {
    // Both lists are rebuilt from empty, so a repeated Start does not double the entries. The
    // interaction pointers lead into this object's own members and hold only while it stays at its
    // address.
    _interactions.clear();
    for (Interaction* interaction : {&interaction1, &interaction2, &interaction3, &interaction4}) {
        if (interaction->interactionObject.Get()) _interactions.push_back(interaction);
    }
    _conditions.clear();
    for (const auto& component : GetGameObject().Components()) {
        // The cast finds the interface whatever component class implements it. The weak owner
        // stored beside the raw pointer tells AllConditionsAreMet when that pointer must no longer
        // be used.
        if (auto* condition = dynamic_cast<const ISelectableActivationCondition*>(component.get()))
            _conditions.push_back({engine::Weak<engine::Component>(component.get()), condition});
    }
    AssignButtons();
}

void SelectableStation::AssignButtons() {
    using B = ActionButtonType;
    const size_t n = _interactions.size();
    if (n == 0) {
        ROOT_DebugManager::PromptWarning("SelectableStation: " + GetGameObject().Name() + " has no interactions");
        return;
    }
    if (n == 1) {
        // One thing to do: any face button does it.
        _interactOnAnyButton = true;
        // This may be None, as the default table has no row for a single interaction; the lookup
        // ignores the button once the flag above is set.
        _interactions[0]->interactionButton = _interactions[0]->customInteractionButton;
        return;
    }
    static const std::vector<B> defaults[] = {
        {B::ButtonLeft, B::ButtonRight},
        {B::ButtonLeft, B::ButtonUp, B::ButtonRight},
        {B::ButtonLeft, B::ButtonUp, B::ButtonRight, B::ButtonDown},
    };
    // Row n - 2 serves n interactions, so three take the left, up, right row. Start collects at
    // most four, which keeps the index within the table.
    const auto& order = defaults[n - 2];
    for (size_t i = 0; i < n; ++i) {
        Interaction& interaction = *_interactions[i];
        // A custom button replaces the default of its own place and shifts no other: with three
        // interactions and the second set to down, the result is left, down, right.
        interaction.interactionButton =
            interaction.customInteractionButton != B::None ? interaction.customInteractionButton : order[i];
    }
}

bool SelectableStation::CheckIfActive() const {
    return SelectableObject::CheckIfActive() && AnyObjectActive() && KeyObjectActive() && AllConditionsAreMet();
}

bool SelectableStation::AnyObjectActive() const {
    for (const Interaction* interaction : _interactions) {
        if (interaction->IsActive()) return true;
    }
    // The override only passes this test here; KeyObjectActive looks at the object itself.
    if (useOverrideSceneObject) return true;
    return toDeselectFlag;
}

const SelectableStation::Interaction* SelectableStation::KeyInteraction() const {
    switch (keyObjectType) {
        case ObjectType::Interaction1: return &interaction1;
        case ObjectType::Interaction2: return &interaction2;
        case ObjectType::Interaction3: return &interaction3;
        case ObjectType::Interaction4: return &interaction4;
        case ObjectType::None: break;
    }
    return nullptr;
}

bool SelectableStation::KeyObjectActive() const {
    if (keyObjectType == ObjectType::None && !useOverrideSceneObject) return true;
    // The object is checked afresh because it may have been deactivated since it was set as the
    // override.
    if (useOverrideSceneObject) return ActiveObject(overrideSceneObject.Get());
    const Interaction* key = KeyInteraction();
    return key && key->IsActive();
}

bool SelectableStation::AllConditionsAreMet() const {
    for (const Condition& c : _conditions) {
        // A condition whose component is gone no longer holds the station back.
        if (c.owner.Get() && !c.condition->ConditionIsMet()) return false;
    }
    return true;
}

engine::GameObject* SelectableStation::GetInteractionSceneObject(ActionButtonType button) {
    if (useOverrideSceneObject) return overrideSceneObject.Get();
    // The first active match wins when two interactions share a button. With no match the
    // station's own object is returned, not null.
    for (Interaction* interaction : _interactions) {
        if (!interaction->IsActive()) continue;
        if (_interactOnAnyButton || interaction->interactionButton == button) return interaction->interactionObject.Get();
    }
    return gameObject();
}

void SelectableStation::Select(int playerId) {
    if (useOverrideSceneObject) {
        DisplayControllerHint(playerId, nullptr, overrideSceneObject.Get(), ActionButtonType::None);
        return;
    }
    for (Interaction* interaction : _interactions)
        DisplayControllerHint(playerId, interaction, interaction->interactionObject.Get(), interaction->interactionButton);
}

void SelectableStation::DisplayControllerHint(int playerId, Interaction* interaction, engine::GameObject* object,
                                              ActionButtonType button) {
    engine::RectTransform* marker = SelectableHints::Marker(playerId, button);
    if (!marker) return;
    engine::Transform* overridePlace = overrideControllerHintPlaceTransform.Get();
    // An override hint has no interaction to derive a position from, so it counts as usable only
    // with a place of its own.
    const bool usable = interaction ? ActiveObject(object) : (object && overridePlace);
    SelectableHints::Show(*marker, usable ? SelectableHints::PlayerColor(playerId) : SelectableHints::Grey(0.7f));
    if (!interaction) {
        if (overridePlace) marker->SetPosition(overridePlace->Position());
        return;
    }
    // A set place wins over the object: without one, an object at x 5 and 3 wide puts the marker
    // at 6.5. With neither, the marker stays where it was.
    if (engine::Transform* place = interaction->controllerHintPlaceTransform.Get()) {
        marker->SetPosition(place->Position());
    } else if (object) {
        marker->SetPosition(object->GetTransform().Position() + engine::Vec3(interaction->HintOffset()));
    }
}

void SelectableStation::OnDeselect(int playerId) {
    if (auto* sprite = spriteRenderer.Get()) sprite->color = engine::Color::White();
    toDeselectFlag = false;
    HideControllerHints(playerId);
}

void SelectableStation::HideControllerHints(int playerId) { SelectableHints::HideAllForPlayer(playerId); }

void SelectableStation::SetOverrideSceneObject(engine::GameObject* object) {
    overrideSceneObject.Reset(object);
    useOverrideSceneObject = ActiveObject(object);
}

void SelectableStation::ResetOverrideSceneObject() {
    SetOverrideSceneObject(nullptr);
    // Without the flag, a station whose interactions are all inactive would turn inactive at once,
    // before its deselection. The key object and the conditions still have their say.
    toDeselectFlag = true;
}

ActionButtonType SelectableStation::GetDefaultActionButton(int i) {
    using B = ActionButtonType;
    // AssignButtons uses its own tables and not this order; an index outside 0 to 3 gives None.
    static const B order[] = {B::ButtonDown, B::ButtonUp, B::ButtonLeft, B::ButtonRight};
    return i >= 0 && i < 4 ? order[i] : B::None;
}

}  // namespace Root
