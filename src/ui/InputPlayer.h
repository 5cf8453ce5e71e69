#pragma once
#include <string_view>

#include "engine/input/InputMap.h"

namespace Root {

// The game's handle on one player of the engine's input map: the named actions and axes a
// controller reads. The map owns the player; the input manager owns this handle.
class InputPlayer {
public:
    explicit InputPlayer(engine::InputMap::Player& player) : player_(&player) {}

    int Id() const { return player_->Id(); }
    const std::string& Name() const { return player_->Name(); }
    bool GetButton(std::string_view action) const { return player_->GetButton(action); }
    bool GetButtonDown(std::string_view action) const { return player_->GetButtonDown(action); }
    bool GetButtonUp(std::string_view action) const { return player_->GetButtonUp(action); }
    float GetAxis(std::string_view axis) const { return player_->GetAxis(axis); }
    // Names asked for every frame, kept by the caller.
    bool GetButton(const engine::InputMap::ActionRef& action) const { return player_->GetButton(action); }
    bool GetButtonDown(const engine::InputMap::ActionRef& action) const { return player_->GetButtonDown(action); }
    bool GetButtonUp(const engine::InputMap::ActionRef& action) const { return player_->GetButtonUp(action); }
    float GetAxis(const engine::InputMap::AxisRef& axis) const { return player_->GetAxis(axis); }
    bool HasAction(const engine::InputMap::ActionRef& action) const { return player_->HasAction(action); }
    bool HasController() const { return player_->HasController(); }
    engine::InputMap::Player& Engine() const { return *player_; }

private:
    engine::InputMap::Player* player_;
};

}  // namespace Root
