/*
 * Gives states default routines that end after one frame, and links them to their manager.
 */
#include "core/State.h"

#include "core/StateManager.h"

namespace Root {

engine::Routine State::Init() { co_await engine::NextFrame{}; }

engine::Routine State::Run() { co_await engine::NextFrame{}; }

void State::Connect(StateManager* manager) { stateManager.Reset(manager); }

}  // namespace Root
