/*
 * Keeps one goal of the aim game: it shows the recipe, compares a set of items with it and counts
 * down completions until the goal fades out. Init sets the counter, full opacity and pictures for
 * a start or restart. IsCorrect only answers and changes nothing; counting a completion is left to
 * DeacreaseCounter.
 */
#include "minigames/ObjectToCreate.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/AlphaFade.h"
#include "minigames/GunScript.h"

namespace Root {

namespace {

constexpr int kMinigameLayer = 9;
constexpr float kCompleteFadeSeconds = 1;

}  // namespace

void ObjectToCreate::Init(std::function<void()> action) {
    onGoalCompleteAction = std::move(action);
    _currentIngredientsCount = IngredientsCount;
    ShowCurrentIngredientsCount(_currentIngredientsCount);
    SetInitialState();
    ShowSearchedObjects();
}

void ObjectToCreate::SetInitialState() {
    // The old fade has to stop first, or it would go on lowering the alpha restored here.
    StopRoutine(fade_);
    fade_ = {};
    SetMaterialAlpha(GetGameObject(), 1);
}

void ObjectToCreate::ShowSearchedObjects() {
    for (size_t i = 0; i < itemToCreate.size(); ++i) {
        ObjCell* item = itemToCreate[i].Get();
        if (!item) continue;
        const engine::Sprite sprite = item->GetItemSprite();
        if (i >= placeHolders_.size()) {
            engine::GameObject* holder = GetWorld().CreateObject("ItemPlaceHolder", &GetGameObject());
            holder->SetLayer(kMinigameLayer);
            holder->GetTransform().SetLocalPosition({0, 0, -static_cast<float>(i + 1)});
            holder->GetTransform().SetLocalScale({1, 1, 1});
            placeHolders_.emplace_back(holder->AddComponent<engine::SpriteRenderer>());
        }
        if (engine::SpriteRenderer* placeHolder = placeHolders_[i].Get()) placeHolder->sprite = sprite;
        if (i < itemHolders.size())
            if (ObjCell* cell = itemHolders[i].Get()) cell->SetCell(sprite);
    }
}

// Each recipe item strikes one matching picture off the held list, so duplicates count. With
// recipe A, A, B, the cells A, B, A strike out fully, while A, B, B leave a B and fail. A missing
// item or cell counts as an empty picture.
bool ObjectToCreate::IsCorrect(const std::vector<engine::Weak<ObjCell>>& cells) const {
    if (cells.size() != itemToCreate.size()) return false;
    std::vector<engine::Sprite> left;
    for (const engine::Weak<ObjCell>& c : cells) left.push_back(c ? c->GetItemSprite() : engine::Sprite{});
    for (const engine::Weak<ObjCell>& item : itemToCreate) {
        const engine::Sprite wanted = item ? item->GetItemSprite() : engine::Sprite{};
        auto found = std::find_if(left.begin(), left.end(),
                                  [&wanted](const engine::Sprite& s) { return ObjCell::SamePicture(s, wanted); });
        if (found != left.end()) left.erase(found);
    }
    return left.empty();
}

void ObjectToCreate::DeacreaseCounter() {
    // Once at 0, further calls neither fade nor report again.
    if (_currentIngredientsCount > 0) {
        --_currentIngredientsCount;
        if (_currentIngredientsCount == 0) {
            engine::Weak<engine::GameObject> goal(&GetGameObject());
            // The handle is stored before the action runs, so an Init called from the action can
            // stop this fade.
            fade_ = StartRoutine(FadeAlphaRealTime(
                GetWorld(),
                [goal](float a) {
                    if (engine::GameObject* g = goal.Get()) SetMaterialAlpha(*g, a);
                },
                1, 0, kCompleteFadeSeconds));
            if (onGoalCompleteAction) onGoalCompleteAction();
        }
    }
    ShowCurrentIngredientsCount(_currentIngredientsCount);
}

void ObjectToCreate::ShowCurrentIngredientsCount(int count) {
    if (engine::TextRenderer* text = IngredientsCountText.Get()) text->text = std::to_string(count);
}

void ObjectToCreate::SetMaterialAlpha(engine::GameObject& object, float alpha) {
    if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) sprite->color.a = alpha;
    if (auto* mesh = object.GetComponent<engine::MeshRenderer>()) mesh->color.a = alpha;
    // The children include the place holders made by ShowSearchedObjects, so the recipe fades with
    // the goal.
    for (const auto& child : object.Children()) SetMaterialAlpha(*child, alpha);
}

}  // namespace Root
