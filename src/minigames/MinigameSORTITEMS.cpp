/*
 * Keeps a record for each usable piece, with its start, its slot and whether it was tapped, and
 * lets one tap through at a time. A tap marks its record, locks the input and starts a tween,
 * whose completion checks the records in list order. The check starts the delayed finish with the
 * input still locked, unlocks for the next tap, or sends the pieces home, where a landing unlocks.
 */
#include "minigames/MinigameSORTITEMS.h"

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/MinigameElementButton.h"

namespace Root {

namespace {

void MovePiece(MinigameElementButton& piece, engine::Vec3 to, std::function<void()> done) {
    engine::Tween::MoveTo(&piece.GetGameObject(),
                          {{"position", to}, {"time", MinigameSORTITEMS::MOVE_TIME}, {"delay", 0.0f}, {"oncomplete", std::move(done)}});
}

}  // namespace

void MinigameSORTITEMS::Init(const MinigameParameters& parameters) {
    ROOT_Minigame::Init(parameters);
    // A launch before this one left its records and its pieces on their slots: the pieces
    // go back to where that launch found them, and the records start afresh.
    for (const Element& old : elements) {
        if (MinigameElementButton* piece = old.button.Get()) {
            engine::Tween::Stop(&piece->GetGameObject());
            piece->GetTransform().SetPosition(old.originPosition);
        }
    }
    elements.clear();
    for (size_t i = 0; i < elementButtons.size(); ++i) {
        MinigameElementButton* piece = elementButtons[i].Get();
        const engine::GameObject* slot = i < slots.size() ? slots[i].Get() : nullptr;
        // A skipped piece gets no record, so it leaves no gap in the order, does not count towards
        // the win, and a tap on it finds nothing.
        if (!piece || !slot) {
            LogError("Piece " + std::to_string(i) + " has no " + (piece ? "slot" : "button") + "! It will not be used.");
            continue;
        }
        const engine::Vec3 target = slot->GetTransform().Position();
        // The 0.01 in z keeps a landed piece from sharing its slot's depth.
        elements.push_back({elementButtons[i], piece->GetTransform().Position(), {target.x, target.y, target.z - 0.01f}, false});
    }
    inputLocked = false;
}

void MinigameSORTITEMS::OnButtonUp(MinigameElementButton* button) {
    if (!button || inputLocked) return;
    for (Element& element : elements) {
        if (element.button.Get() != button) continue;
        if (element.placed) return;
        element.placed = true;
        LockInput(true);
        engine::Weak<MinigameSORTITEMS> self(this);
        MovePiece(*button, element.targetPosition, [self] {
            if (MinigameSORTITEMS* game = self.Get()) game->CheckButtons();
        });
        return;
    }
}

// The placed flags must form an unbroken run from the front. With three pieces, tapping the first
// gives yes, no, no and unlocks; tapping the third next gives yes, no, yes, and the placed piece
// behind a gap resets the game.
void MinigameSORTITEMS::CheckButtons() {
    bool gap = false;
    int placed = 0;
    for (const Element& element : elements) {
        if (!element.placed) {
            gap = true;
            continue;
        }
        if (gap) {
            ResetGame();
            return;
        }
        ++placed;
    }
    if (placed == static_cast<int>(elements.size())) StartRoutine(FinishMinigame());
    else LockInput(false);
}

void MinigameSORTITEMS::OnItemReset() { LockInput(false); }

void MinigameSORTITEMS::ResetGame() {
    engine::Weak<MinigameSORTITEMS> self(this);
    for (Element& element : elements) {
        LockInput(true);
        if (MinigameElementButton* piece = element.button.Get()) {
            // The old tween is stopped first, or it could still pull the piece towards its slot.
            engine::Tween::Stop(&piece->GetGameObject());
            MovePiece(*piece, element.originPosition, [self] {
                if (MinigameSORTITEMS* game = self.Get()) game->OnItemReset();
            });
        }
        element.placed = false;
    }
}

engine::Routine MinigameSORTITEMS::FinishMinigame() {
    co_await engine::WaitSeconds{FINISH_WAIT};
    OnMinigameFinish(false);
}

}  // namespace Root
