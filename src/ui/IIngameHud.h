#pragma once

namespace Root {

// The in-game menu's current HUD as the UI manager reaches it (screens' ROOT_IngameMenu
// implements it): score gains and the clock of the running gameplay script.
class IIngameHud {
public:
    virtual ~IIngameHud() = default;
    // Counts the gain up on the connected HUD while its object is active; nothing otherwise.
    virtual void AddScore(int score) = 0;
    // The current HUD's clock, when it has one, prepares, runs or halts its countdown.
    virtual void InitClock() = 0;
    virtual void StartClock() = 0;
    virtual void StopClock() = 0;
};

}  // namespace Root
