#pragma once
#include <vector>

#include "ui/SelectableObject.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Root {

class ISelectableActivationCondition;

// A world object with up to four interactions (the parts of a machine, say), each bound to a
// face button and marked by that button's hint while the station is selected.
class SelectableStation : public SelectableObject {
public:
    enum class ObjectType : int { None = 0, Interaction1 = 1, Interaction2 = 2, Interaction3 = 3, Interaction4 = 4 };

    class Interaction {
    public:
        engine::Weak<engine::GameObject> interactionObject;
        // Where its hint goes; null: right of the object by half its width.
        engine::Weak<engine::Transform> controllerHintPlaceTransform;
        // Assigned at start.
        ActionButtonType interactionButton{};
        // Set in the scene; None takes the default of the interaction's place.
        ActionButtonType customInteractionButton{};

        // The object exists and is active in the hierarchy.
        bool IsActive() const;
        // Half the width of the object's sprite (or box collider) bounds, computed once.
        engine::Vec2 HintOffset();

    private:
        bool _cornerFound = false;
        engine::Vec2 _bottomRightCorner{};
    };

    // Which interaction must be active for the station to be; None: any.
    ObjectType keyObjectType = ObjectType::None;
    Interaction interaction1, interaction2, interaction3, interaction4;
    // Reset to white on deselection.
    engine::Weak<engine::SpriteRenderer> spriteRenderer;
    bool useOverrideSceneObject = false;
    engine::Weak<engine::GameObject> overrideSceneObject;
    engine::Weak<engine::Transform> overrideControllerHintPlaceTransform;
    // A station whose override was just reset stays active until it is deselected.
    bool toDeselectFlag = false;

    // Takes the configured interactions and the conditions, then assigns the buttons.
    void Start() override;
    engine::GameObject* GetInteractionSceneObject(ActionButtonType button) override;
    bool CheckIfActive() const override;
    // Shows the hints of the interactions (or the override's one any-button hint).
    void Select(int playerId) override;
    void OnDeselect(int playerId) override;

    void AssignButtons();
    bool AnyObjectActive() const;
    bool KeyObjectActive() const;
    bool AllConditionsAreMet() const;
    // The override is in use when the object exists and is active at the moment it is set.
    void SetOverrideSceneObject(engine::GameObject* object);
    void ResetOverrideSceneObject();
    static ActionButtonType GetDefaultActionButton(int i);

    const std::vector<Interaction*>& Interactions() const { return _interactions; }
    bool InteractOnAnyButton() const { return _interactOnAnyButton; }

private:
    struct Condition {
        engine::Weak<engine::Component> owner;
        const ISelectableActivationCondition* condition = nullptr;
    };
    void DisplayControllerHint(int playerId, Interaction* interaction, engine::GameObject* object,
                               ActionButtonType button);
    void HideControllerHints(int playerId);
    const Interaction* KeyInteraction() const;

    std::vector<Interaction*> _interactions;
    bool _interactOnAnyButton = false;
    std::vector<Condition> _conditions;
};

}  // namespace Root
