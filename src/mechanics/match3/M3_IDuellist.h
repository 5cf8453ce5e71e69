#pragma once

namespace engine {
class GameObject;
}

namespace Match3 {

// The four mana pools, in the order the duel's mana type numbers them.
namespace M3_ManaPool {
inline constexpr int Chaos = 0, Sun = 1, Moon = 2, Star = 3;
}

// What a cleared tile needs of a duellist: the road by which the board reaches the duel's
// characters until they land beside it. The character class implements it.
class M3_IDuellist {
public:
    virtual ~M3_IDuellist() = default;
    virtual M3_IDuellist* Opponent() const = 0;

    virtual void TakeDamage(int amount) = 0;
    virtual void TakeFireDamage(int amount) = 0;
    virtual void TakeIceDamage(int amount) = 0;
    virtual void IncreaseCoinNumber(int amount) = 0;
    virtual void IncreaseDiamondNumber(int amount) = 0;
    virtual void IncreaseManaValue(int pool, int amount) = 0;

    // Where a cleared tile flies on the character's statistics panel; null for none.
    virtual engine::GameObject* HealthBarHandle() const = 0;
    virtual engine::GameObject* CoinCounter() const = 0;
    virtual engine::GameObject* DiamondCounter() const = 0;
    virtual engine::GameObject* ManaBarHandle(int pool) const = 0;
};

}  // namespace Match3
