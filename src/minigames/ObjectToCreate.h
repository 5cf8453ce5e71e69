#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace Root {

class ObjCell;

// A goal of the aim game: a recipe of item pictures to be completed IngredientsCount times.
class ObjectToCreate : public engine::Component {
public:
    int IngredientsCount = 1;
    engine::Weak<engine::TextRenderer> IngredientsCountText;
    int _currentIngredientsCount = 0;
    std::function<void()> onGoalCompleteAction;
    std::vector<engine::Weak<ObjCell>> itemToCreate;  // the recipe
    std::vector<engine::Weak<ObjCell>> itemHolders;   // display cells, one per recipe item

    void Init(std::function<void()> action);
    // The held items equal the recipe as a multiset of pictures, in any order.
    bool IsCorrect(const std::vector<engine::Weak<ObjCell>>& cells) const;
    void DeacreaseCounter();
    void ShowCurrentIngredientsCount(int count);
    void SetInitialState();
    void ShowSearchedObjects();
    static void SetMaterialAlpha(engine::GameObject& object, float alpha);

private:
    engine::RoutineHandle fade_;
    // Made at the first start and reused: each start would otherwise stack another set.
    std::vector<engine::Weak<engine::SpriteRenderer>> placeHolders_;
};

}  // namespace Root
