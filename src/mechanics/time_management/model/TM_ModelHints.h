#pragma once

namespace engine {
class World;
}  // namespace engine

namespace Root {
class ROOT_MinigameReward;
}  // namespace Root

namespace TimeManagement {

class Item;
class OperativeTarget;
class TM_Order;

// What the model asks of the mechanic's guidance: its hints and minigame rewards. Part of the level context (TM_LevelContext.h).
class TM_ModelHints {
public:
    virtual ~TM_ModelHints() = default;
    // The worker target the mechanic's hints would use to bring item to order; priority and
    // top are in and out. Null when the hints name none or the game's hints are not set up.
    virtual OperativeTarget* HintOperativeTarget(TM_Order& order, Item& item, int& priority, bool& top) = 0;
    // The reward turns a minigame's stars into items its maker restocks.
    virtual bool IsRestockReward(const Root::ROOT_MinigameReward* reward) = 0;
};

// The world's part of its level context (see LevelContext).
TM_ModelHints& ModelHints(engine::World& world);

}  // namespace TimeManagement
