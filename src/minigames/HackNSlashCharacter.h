#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/input/InputMap.h"
#include "engine/physics/Collider2D.h"
#include "story/Node.h"

namespace Root {

class Actor;
class HackNSlashRoom;
class MinigameHackNSlash;

// A fighter of the side-scrolling fight: it drives its actor, walks, strikes what is in its
// trigger and takes hits until its health runs out.
class HackNSlashCharacter : public engine::Component, public engine::Contact2DListener {
public:
    float movementSpeed = 5;  // units per second
    int health = 3;
    int damage = 1;
    float attackTime = 0.5f;      // seconds an attack keeps it busy
    float attackCooldown = 3;     // seconds between attacks
    float takeDamageTime = 0.5f;  // seconds a hit keeps it busy
    std::string attackAnimation, walkAnimation = "walk", takeDamageAnimation;
    engine::Weak<MinigameHackNSlash> minigame;

    bool active = false;
    bool isBusy = false;
    double lastAttackTime = -1e9;  // game time of the last attack
    Node::Dir currentDirection = Node::Dir::E;
    std::vector<engine::Weak<HackNSlashCharacter>> charactersInRange;

    virtual void Init();
    virtual bool PositionIsValid(engine::Vec2 position) const;
    virtual void TakeDamage(int amount);
    virtual void Die();
    virtual void Attack(HackNSlashCharacter* target);
    virtual engine::Vec3 GetMovementDirection() const;
    virtual bool CanMove(engine::Vec3 direction) const;
    virtual bool CanAttack(const HackNSlashCharacter* target) const;
    // One frame's choice: strike, else walk, else stand.
    virtual void Step(float deltaTime);

    void Activate();
    void Deactivate();
    void Move(engine::Vec3 direction, float deltaTime);
    void Idle();
    HackNSlashCharacter* GetCharacterInRange();
    Node::Dir VectorToDir(engine::Vec2 vector) const;

    // Whether a character of that kind is one this one fights.
    virtual bool Opposes(const HackNSlashCharacter& /*other*/) const { return false; }

    Actor* GetActor() const { return actor_.Get(); }
    // The health it was set up with, given back at every activation.
    int StartHealth() const { return startHealth_; }

    void Start() override { Init(); }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    static HackNSlashCharacter* CharacterOf(engine::Collider2D& collider);
    // The first still active character in range, dropping nothing.
    HackNSlashCharacter* FirstInRange() const;
    double Now() const;

    engine::Weak<Actor> actor_;
    bool initialised_ = false;
    int startHealth_ = 3;

private:
    engine::Routine AttackRoutine(engine::Weak<HackNSlashCharacter> target);
    engine::Routine BusyFor(float seconds);

    engine::RoutineHandle action_;
};

// The character the player steers with the input map's move axes and "Attack".
class HackNSlashOperative : public HackNSlashCharacter {
public:
    int playerId = 0;

    void Init() override;
    bool PositionIsValid(engine::Vec2 position) const override;
    void Die() override;
    engine::Vec3 GetMovementDirection() const override;
    bool CanAttack(const HackNSlashCharacter* target) const override;
    bool Opposes(const HackNSlashCharacter& other) const override;

    // The retry question is asked once a run, however often the dead are struck again.
    bool Dead() const { return dead_; }
    void Revive() { dead_ = false; }

private:
    const engine::InputMap::Player* player_ = nullptr;
    bool dead_ = false;
};

// An enemy of a room's wave: it walks at the operative and strikes it once in range.
class HackNSlashEnemy : public HackNSlashCharacter {
public:
    engine::Weak<HackNSlashRoom> room;  // the wave's room
    int wave = -1;                      // the wave's index in it

    void Die() override;
    engine::Vec3 GetMovementDirection() const override;
    bool CanMove(engine::Vec3 direction) const override;
    bool CanAttack(const HackNSlashCharacter* target) const override;
    bool Opposes(const HackNSlashCharacter& other) const override;
};

}  // namespace Root
