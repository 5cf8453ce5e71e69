#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"
#include "minigames/ROOT_Minigame.h"

namespace Root {

// The sort-items minigame: the pieces must be tapped in their configured order; each flies to
// its slot, and a tap out of turn sends every piece back to its start.
class MinigameSORTITEMS : public ROOT_Minigame {
public:
    struct Element {
        engine::Weak<MinigameElementButton> button;
        engine::Vec3 originPosition;
        engine::Vec3 targetPosition;
        bool placed = false;
    };

    static constexpr float MOVE_TIME = 0.4f;
    static constexpr float FINISH_WAIT = 1.0f;

    // --- Scene fields ---
    std::vector<engine::Weak<MinigameElementButton>> elementButtons;  // in tapping order
    std::vector<engine::Weak<engine::GameObject>> slots;              // slot i is piece i's place
    bool inputLocked = false;
    std::vector<Element> elements;

    void Init(const MinigameParameters& parameters) override;
    void OnButtonUp(MinigameElementButton* button) override;

    void CheckButtons();
    void OnItemReset();
    void ResetGame();
    void LockInput(bool locked) { inputLocked = locked; }
    engine::Routine FinishMinigame();
};

}  // namespace Root
