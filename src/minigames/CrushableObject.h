#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Weak.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Root {

// Raised by the slider with the crackable obstacle that stopped its token.
using OnCrushableCrush = engine::Event<engine::GameObject*>;

// An obstacle of the slider that cracks a number of times; its animation decides what a
// fully cracked one looks like.
class CrushableObject : public engine::Component {
public:
    int ammountOfCrushes = 0;
    int currentStageOfCrush = 0;  // cracks left
    engine::Weak<engine::Animator> crushableObjectAnimator;
    bool hasCrushed = false;

    void Init(int crushes);
    void Crush();
    void ResetObject();
};

}  // namespace Root
