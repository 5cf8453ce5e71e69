/*
 * Lets the base class set up the run, then hides the candidates and draws random ones until enough
 * are shown or none remain. A draw shows its candidate and hides it again if its bounds overlap
 * those of one already kept. The kept ones make up differencesCount, which the base's win check
 * compares with the points.
 */
#include "minigames/MinigameSearch.h"

#include "core/ROOT_DebugManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "minigames/HiddenDifference.h"

namespace Root {

namespace {

// Touching edges do not overlap: spans 0 to 2 and 2 to 4 fail the strict comparison.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

void MinigameSearch::OnStart() {
    MinigameSearchDifferences::OnStart();
    if (BadList()) return;
    ToggleRestartPad(true);
    HideAllDifferences();
    RandomizeDifferencesToBeHidden();
    // The draws count up from the value they find, so it goes back to zero for the next start.
    shownCount = 0;
    // The base has shown the length of the whole list; this puts the number kept in its place.
    ShowCounter();
}

void MinigameSearch::OnMinigameRestart() { MinigameSearchDifferences::OnMinigameRestart(); }

void MinigameSearch::OnButtonDown(MinigameElementButton* button) { MinigameSearchDifferences::OnButtonDown(button); }

void MinigameSearch::HideAllDifferences() {
    for (const engine::Weak<HiddenDifference>& entry : differencesToHide)
        if (HiddenDifference* difference = entry.Get()) {
            difference->isActive = false;
            difference->GetGameObject().SetActive(false);
        }
    differencesCount = 0;
}

// Each draw removes its candidate from the list, kept or not, so the loop ends after at most one
// draw per candidate. Fewer than shownDifferencesCount are shown when the rest overlap.
void MinigameSearch::RandomizeDifferencesToBeHidden() {
    std::vector<HiddenDifference*> remaining;
    for (const engine::Weak<HiddenDifference>& entry : differencesToHide)
        if (HiddenDifference* difference = entry.Get()) remaining.push_back(difference);
    const size_t draws = remaining.size();
    engine::Random& random = engine::Random::Of(engine::World::Current());
    for (size_t draw = 0; draw < draws && shownCount < shownDifferencesCount; ++draw) {
        const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(remaining.size())));
        HiddenDifference* candidate = remaining[pick];
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
        if (IsColliding(*candidate)) {
            candidate->GetGameObject().SetActive(false);
            continue;
        }
        candidate->isActive = true;
        ++differencesCount;
        ++shownCount;
    }
}

bool MinigameSearch::IsColliding(HiddenDifference& candidate) {
    candidate.GetGameObject().SetActive(true);
    const engine::Collider2D* own = candidate.GetComponent<engine::Collider2D>();
    // With no collider there is nothing to compare, so the candidate is kept.
    if (!own) return false;
    const engine::Rect bounds = own->Bounds();
    for (const engine::Weak<HiddenDifference>& entry : differencesToHide) {
        const HiddenDifference* other = entry.Get();
        if (!other || other == &candidate || !other->isActive) continue;
        const engine::Collider2D* collider = other->GetComponent<engine::Collider2D>();
        if (collider && Overlap(bounds, collider->Bounds())) {
            ROOT_DebugManager::Log("Colide");
            return true;
        }
    }
    return false;
}

}  // namespace Root
