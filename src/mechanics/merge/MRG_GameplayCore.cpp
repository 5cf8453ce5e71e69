/*
 * Keeps the score of the running merge level and shows every gain to the player. AddScore raises
 * the total first, then sends the coin towards the counter, then tells the event hub, so whatever
 * those two steps set off already finds the new total. Clear brings the level state back to its
 * start, and DebugLevelCompletion forces a three-star result through the objectives manager.
 */
#include "mechanics/merge/MRG_GameplayCore.h"

#include <string>

#include "core/ROOT_DebugManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/merge/MRG_ClickableNode.h"
#include "mechanics/merge/MRG_CoinCounter.h"
#include "mechanics/merge/MRG_ObjectivesManager.h"
#include "ui/ROOT_FlyingCanvas.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinableImage.h"

namespace Merge {

namespace {

// The source piece's picture flies to the counter's icon, which refreshes on arrival; without a
// canvas, an icon or a picture the counter refreshes at once.
void FlyCoinToCounter(engine::GameObject* source) {
    MRG_CoinCounter* counter = Root::Reach<MRG_CoinCounter>();
    if (!counter) return;
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    Root::ROOT_FlyingCanvas* canvas = ui ? ui->flyingCanvas.Get() : nullptr;
    const MRG_ClickableNode* visual = source ? source->GetComponent<MRG_ClickableNode>() : nullptr;
    const engine::SpriteRenderer* picture = visual ? visual->_spriteRenderer.Get() : nullptr;
    const Root::SkinableImage* icon = counter->CoinsCounterIcon();
    if (!canvas || !picture || !icon) {
        counter->Refresh();
        return;
    }
    engine::Vec3 from = source->GetTransform().Position();
    // The flight starts at depth 0 whatever depth the piece is drawn at; the target keeps the
    // icon's own.
    from.z = 0;
    const engine::Vec3 to = icon->GetGameObject().GetTransform().Position();
    // The flight may land after the counter is gone, so the callback holds it weakly and then does
    // nothing.
    engine::Weak<MRG_CoinCounter> arrival(counter);
    canvas->FlyItem(canvas->_template.Get(), Root::FlyingObjectType::Coin, from, to, picture->sprite,
                    [arrival] {
                        if (MRG_CoinCounter* c = arrival.Get()) c->Refresh();
                    },
                    Root::ROOT_FlyingObject::FadeType::None, true, false, true);
}

}  // namespace

void MRG_GameplayCore::AddScore(int amount, engine::GameObject* source, bool /*showLabel*/, bool /*showOnBubble*/) {
    score += amount;
    Root::ROOT_DebugManager::Log("Added " + std::to_string(amount) + " earnedScore. Total earnedScore is " +
                                 std::to_string(score));
    FlyCoinToCounter(source);
    // The hub gets this gain, not the total: with 20 gathered and 5 added, score is 25 and
    // listeners receive 5.
    if (Root::ROOT_EventManager* hub = Root::Reach<Root::ROOT_EventManager>()) hub->OnScoreAdded(amount);
}

void MRG_GameplayCore::Clear() {
    // The base clears first, so the values set below are the ones that stand.
    BaseGameplayCore::Clear();
    score = 0;
    starsReached = 0;
    _interrupted = false;
    IsActive = false;
    if (Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>()) ui->HideAllHints();
}

void MRG_GameplayCore::DebugLevelCompletion(const std::string& levelID) {
    SetCurrentDifficulty(Root::Difficulty::Medium);
    // Set before the objectives finish, and kept even when there is no objectives manager.
    starsReached = 3;
    if (MRG_ObjectivesManager* objectives = Root::Reach<MRG_ObjectivesManager>()) objectives->DebugLoadAndFinishObjectives(levelID);
}

}  // namespace Merge
