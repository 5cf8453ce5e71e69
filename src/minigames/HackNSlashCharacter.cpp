/*
 * Runs the melee fighters of the minigame, the player's operative and the enemies, through one
 * shared frame step. While a character is active, Update calls Step, which picks an attack, a move
 * or idling in that order; subclasses supply the direction, the conditions and what death means.
 * Attacks and hits set isBusy, which blocks further actions, and a single routine in action_
 * clears it after a wait, so code that stops that routine has to settle isBusy itself. Trigger
 * events keep the list of opponents in range, and Activate must come before Update has an effect.
 */
#include "minigames/HackNSlashCharacter.h"

#include <cmath>

#include "core/IAppRoot.h"
#include "core/ROOT_CameraManager.h"
#include "core/Reach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "minigames/HackNSlashRoom.h"
#include "minigames/MinigameHackNSlash.h"
#include "story/Actor.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_UIManager.h"

namespace Root {

namespace {

engine::Vec3 Normalised(engine::Vec3 v) {
    // A zero vector comes back as zero instead of being divided by its length.
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0 ? engine::Vec3{v.x / length, v.y / length, v.z / length} : engine::Vec3{};
}

}  // namespace

// --- Character -----------------------------------------------------------------------------

void HackNSlashCharacter::Init() {
    // The starting health may be recorded only once: running this again after a fight would store
    // the reduced health as the new start.
    if (initialised_) return;
    initialised_ = true;
    startHealth_ = health;
    actor_.Reset(GetComponent<Actor>());
    if (Actor* actor = actor_.Get()) actor->Init("", "");
}

double HackNSlashCharacter::Now() const { return GetWorld().GetTime().GameTime(); }

void HackNSlashCharacter::Update() {
    if (active) Step(GetWorld().GetTime().DeltaTime());
}

void HackNSlashCharacter::Step(float deltaTime) {
    const engine::Vec3 direction = GetMovementDirection();
    HackNSlashCharacter* target = GetCharacterInRange();
    // The target may be null here. Whether that prevents an attack is left to CanAttack: an enemy
    // needs a target, while the operative may swing at nothing.
    if (CanAttack(target)) Attack(target);
    else if (CanMove(direction)) Move(direction, deltaTime);
    else if (!isBusy) Idle();
}

bool HackNSlashCharacter::PositionIsValid(engine::Vec2 /*position*/) const { return true; }

engine::Vec3 HackNSlashCharacter::GetMovementDirection() const { return {}; }

bool HackNSlashCharacter::CanMove(engine::Vec3 direction) const { return !isBusy && (direction.x != 0 || direction.y != 0); }

bool HackNSlashCharacter::CanAttack(const HackNSlashCharacter* /*target*/) const {
    // Measured from the start of the last attack: with a cooldown of 1 and an attack at time 10,
    // the next is allowed from 11.
    return !isBusy && Now() - lastAttackTime >= attackCooldown;
}

void HackNSlashCharacter::Activate() {
    Init();
    // Every run fights from the health the scene gave it.
    health = startHealth_;
    isBusy = false;
    // Far enough in the past that the cooldown has run out and the first attack is ready at once.
    lastAttackTime = -1e9;
    StopRoutine(action_);
    active = true;
}

void HackNSlashCharacter::Deactivate() {
    active = false;
    // The stopped routine never reaches its own last line, so isBusy has to be cleared here or the
    // character would stay blocked.
    StopRoutine(action_);
    isBusy = false;
}

void HackNSlashCharacter::Move(engine::Vec3 direction, float deltaTime) {
    const engine::Vec3 unit = Normalised(direction);
    // The z part counts towards the length: a direction of (0, 1, 1) becomes about (0, 0.71,
    // 0.71), so y advances at 0.71 of movementSpeed, while (1, 0, 0) moves x at full speed.
    const engine::Vec3 step{unit.x * movementSpeed * deltaTime, unit.y * movementSpeed * deltaTime,
                            unit.z * movementSpeed * deltaTime};
    if (step.x == 0 && step.y == 0 && step.z == 0) return;
    engine::Transform& transform = GetTransform();
    const engine::Vec3 at = transform.Position();
    const engine::Vec3 next{at.x + step.x, at.y + step.y, at.z + step.z};
    // The step is refused as a whole, with no sliding along the border; facing and animation stay
    // as they were.
    if (!PositionIsValid({next.x, next.y})) return;
    // A purely vertical step changes neither case, so the character keeps facing the way it last
    // went.
    if (step.x > 0) currentDirection = Node::Dir::E;
    else if (step.x < 0) currentDirection = Node::Dir::W;
    if (Actor* actor = actor_.Get()) {
        bool flip = false;
        const Actor::SkeletonType skeleton = Actor::DirectionToSkeletonType(static_cast<int>(currentDirection), flip);
        // The playback rate follows the walking speed: a movementSpeed of 2 plays the walk at its
        // normal rate, 4 at double.
        actor->PlayAnimation(skeleton, walkAnimation, true, flip, movementSpeed * 0.5f, false);
    }
    transform.SetPosition(next);
}

void HackNSlashCharacter::Idle() {
    if (Actor* actor = actor_.Get())
        actor->PlayAnimation(Actor::SkeletonType::Default, Actor::IdleAnimationName, false, false, 1, false);
}

void HackNSlashCharacter::Attack(HackNSlashCharacter* target) {
    // An older routine left running would clear isBusy in the middle of the new attack.
    StopRoutine(action_);
    action_ = StartRoutine(AttackRoutine(engine::Weak<HackNSlashCharacter>(target)));
}

engine::Routine HackNSlashCharacter::AttackRoutine(engine::Weak<HackNSlashCharacter> target) {
    isBusy = true;
    if (Actor* actor = actor_.Get()) {
        bool flip = false;
        const Actor::SkeletonType skeleton = Actor::DirectionToSkeletonType(static_cast<int>(currentDirection), flip);
        const float length = actor->GetAnimationDuration(attackAnimation);
        // Fits the clip to the attack: a clip of 1.2 seconds with an attackTime of 0.6 plays at
        // rate 2 and ends as the character becomes free. A missing length or time falls back to
        // rate 1.
        actor->PlayAnimation(skeleton, attackAnimation, false, flip, length > 0 && attackTime > 0 ? length / attackTime : 1, true);
    }
    lastAttackTime = Now();
    // The hit may end this character's own run (the last enemy, the operative's death).
    if (HackNSlashCharacter* struck = target.Get()) struck->TakeDamage(damage);
    // The damage is already dealt, so this wait is only recovery. If the character is hit
    // meanwhile, TakeDamage stops this routine and its own wait clears isBusy instead.
    co_await engine::WaitSeconds{attackTime};
    isBusy = false;
}

void HackNSlashCharacter::TakeDamage(int amount) {
    // A hit interrupts an attack in progress and restarts the stagger from an earlier hit, so
    // quick hits keep the character busy until takeDamageTime has passed since the last one.
    StopRoutine(action_);
    isBusy = true;
    if (Actor* actor = actor_.Get()) {
        const float length = actor->GetAnimationDuration(takeDamageAnimation);
        actor->PlayAnimation(Actor::SkeletonType::Default, takeDamageAnimation, false, false,
                             length > 0 && takeDamageTime > 0 ? length / takeDamageTime : 1, true);
    }
    health -= amount;
    // No recovery routine is started on death. Unless Die clears it, isBusy stays set, which keeps
    // a dead operative from moving, attacking or idling.
    if (health <= 0) {
        Die();
        return;
    }
    action_ = StartRoutine(BusyFor(takeDamageTime));
}

engine::Routine HackNSlashCharacter::BusyFor(float seconds) {
    co_await engine::WaitSeconds{seconds};
    isBusy = false;
}

void HackNSlashCharacter::Die() { GetWorld().Destroy(gameObject()); }

HackNSlashCharacter* HackNSlashCharacter::GetCharacterInRange() {
    // Drops entries whose character has been destroyed. FirstInRange skips them too, so the const
    // callers can use it without this clean-up.
    std::erase_if(charactersInRange, [](const engine::Weak<HackNSlashCharacter>& c) { return !c.Get(); });
    return FirstInRange();
}

HackNSlashCharacter* HackNSlashCharacter::FirstInRange() const {
    for (const engine::Weak<HackNSlashCharacter>& entry : charactersInRange) {
        HackNSlashCharacter* character = entry.Get();
        // Entries are in order of arrival, so the opponent longest in range is chosen. One that is
        // inactive stays listed but is passed over.
        if (character && character->active && character->GetGameObject().ActiveInHierarchy()) return character;
    }
    return nullptr;
}

Node::Dir HackNSlashCharacter::VectorToDir(engine::Vec2 vector) const {
    if (vector.x > 0) return Node::Dir::E;
    if (vector.x < 0) return Node::Dir::W;
    return currentDirection;
}

HackNSlashCharacter* HackNSlashCharacter::CharacterOf(engine::Collider2D& collider) {
    return collider.GetGameObject().GetComponentInParent<HackNSlashCharacter>(true);
}

// Only the other side counts: enemies standing together would otherwise stop and strike
// each other instead of the operative.
void HackNSlashCharacter::OnTriggerEnter2D(engine::Collider2D& other) {
    HackNSlashCharacter* character = CharacterOf(other);
    if (!character || character == this || !Opposes(*character)) return;
    // Several colliders of one character can each raise an enter event; it is listed once.
    for (const engine::Weak<HackNSlashCharacter>& entry : charactersInRange)
        if (entry.Get() == character) return;
    charactersInRange.emplace_back(character);
}

void HackNSlashCharacter::OnTriggerExit2D(engine::Collider2D& other) {
    HackNSlashCharacter* character = CharacterOf(other);
    // When the collider belongs to no character, the null matches entries whose character is gone,
    // so those are removed as well.
    std::erase_if(charactersInRange, [character](const engine::Weak<HackNSlashCharacter>& c) { return c.Get() == character; });
}

// --- Operative -----------------------------------------------------------------------------

void HackNSlashOperative::Init() {
    // Read before the base call, which sets initialised_; afterwards the first call could not be
    // told from a later one.
    const bool first = !initialised_;
    HackNSlashCharacter::Init();
    if (first) player_ = engine::InputMap::Of(GetWorld()).GetPlayer(playerId);
}

bool HackNSlashOperative::PositionIsValid(engine::Vec2 position) const {
    const MinigameHackNSlash* game = minigame.Get();
    engine::Camera* camera = game ? game->camera.Get() : nullptr;
    const ROOT_CameraManager* cameras = Reach<ROOT_CameraManager>();
    // With no game camera or camera manager there are no limits, and any position is accepted.
    if (!camera || !cameras) return true;
    const std::array<float, 4> c = cameras->GetCameraConstraints(camera);
    // The limits are exclusive: with {-5, 5, -3, 3}, an x of 4.9 is allowed and an x of 5 is not.
    return position.x > c[0] && position.x < c[1] && position.y > c[2] && position.y < c[3];
}

void HackNSlashOperative::Die() {
    // Hits may still land after death; the flag keeps them from opening the popup again. Unlike
    // the base version, the operative's object is not destroyed.
    if (dead_) return;
    dead_ = true;
    ROOT_UIManager* ui = Reach<ROOT_UIManager>();
    if (!ui) return;
    if (!ui->confirmationPopup.Get()) ui->confirmationPopup.Reset(ConfirmationPopup::Create());
    ConfirmationPopup* popup = ui->confirmationPopup.Get();
    if (!popup) return;
    // The two actions capture nothing and look up the app when they are chosen, so they do not
    // depend on this operative still existing.
    popup->Open(
        [] {
            if (IAppRoot* app = Reach<IAppRoot>()) app->ReplayContent();
        },
        [] {
            if (IAppRoot* app = Reach<IAppRoot>()) app->LoadMap();
        },
        ROOT_LangManager::Translate("ui_level_failed"), ROOT_LangManager::Translate("ui_try_again"),
        ROOT_LangManager::Translate("ui_yes"), ROOT_LangManager::Translate("ui_no"), engine::Sprite{}, engine::Sprite{},
        ButtonSkinType::confirmation, ButtonSkinType::cancel, true, true);
}

engine::Vec3 HackNSlashOperative::GetMovementDirection() const {
    if (!player_) return {};
    const float vertical = player_->GetAxis("Move Vertical");
    // The vertical input drives y and z alike, so depth changes together with height.
    return {player_->GetAxis("Move Horizontal"), vertical, vertical};
}

bool HackNSlashOperative::CanAttack(const HackNSlashCharacter* target) const {
    return HackNSlashCharacter::CanAttack(target) && player_ && player_->GetButton("Attack");
}

bool HackNSlashOperative::Opposes(const HackNSlashCharacter& other) const {
    return dynamic_cast<const HackNSlashEnemy*>(&other) != nullptr;
}

// --- Enemy ---------------------------------------------------------------------------------

// Put away rather than destroyed: a later run of the same scene fights the same waves.
void HackNSlashEnemy::Die() {
    // The wave index is checked before use, so an enemy without a room or a valid wave is simply
    // put away.
    if (HackNSlashRoom* r = room.Get(); r && wave >= 0 && wave < static_cast<int>(r->enemyWaves.size()))
        std::erase_if(r->enemyWaves[static_cast<size_t>(wave)].enemies,
                      [this](const engine::Weak<HackNSlashEnemy>& e) { return e.Get() == this; });
    // Called from TakeDamage, which has set isBusy; this clears it, so the enemy is not left
    // blocked.
    Deactivate();
    gameObject()->SetActive(false);
}

engine::Vec3 HackNSlashEnemy::GetMovementDirection() const {
    const MinigameHackNSlash* game = minigame.Get();
    const HackNSlashOperative* target = game ? game->operative.Get() : nullptr;
    if (!target) return {};
    const engine::Vec3 from = GetTransform().Position(), to = target->GetTransform().Position();
    const engine::Vec2 d{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // An enemy standing exactly on the operative has no direction to go, and dividing by zero is
    // avoided.
    if (length <= 0) return {};
    // An offset of (3, 4) has length 5 and gives (0.6, 0.8, 0.8). Only x and y are scaled to
    // length 1 here; Move normalises again with z included.
    return {d.x / length, d.y / length, d.y / length};
}

bool HackNSlashEnemy::CanMove(engine::Vec3 direction) const {
    // An enemy stops once the operative is in range and waits out its cooldown there instead of
    // pushing on into it.
    return HackNSlashCharacter::CanMove(direction) && FirstInRange() == nullptr;
}

bool HackNSlashEnemy::CanAttack(const HackNSlashCharacter* target) const {
    // The base check ignores the target, so without this test an enemy would strike at nothing
    // whenever its cooldown ran out, and never get to walk while it could.
    return HackNSlashCharacter::CanAttack(target) && target != nullptr;
}

bool HackNSlashEnemy::Opposes(const HackNSlashCharacter& other) const {
    return dynamic_cast<const HackNSlashOperative*>(&other) != nullptr;
}

}  // namespace Root
