/*
 * Runs a room's fight from Update: while the room is active, each frame looks at the current wave,
 * releases it, waits for it to empty and moves on, and past the last wave the room completes. Init
 * must come first, since it records the placed enemies and resets doors, walls and waves. Activate
 * then closes the entrance and lets the waves begin. Complete reports to the minigame that Init
 * was given.
 */
#include "minigames/HackNSlashRoom.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "minigames/HackNSlashCharacter.h"
#include "minigames/MinigameHackNSlash.h"

namespace Root {

namespace {

void EnableCollider(const engine::Weak<engine::Collider2D>& collider, bool enabled) {
    if (engine::Collider2D* c = collider.Get()) c->SetEnabled(enabled);
}

}  // namespace

// --- Waves ---------------------------------------------------------------------------------

bool HackNSlashRoom::EnemyWave::IsOver() {
    // Asking also prunes: handles that no longer resolve are dropped from enemies, while placed is
    // left alone. A wave without enemies is over at once.
    std::erase_if(enemies, [](const engine::Weak<HackNSlashEnemy>& e) { return !e.Get(); });
    return enemies.empty();
}

void HackNSlashRoom::EnemyWave::Init(MinigameHackNSlash* owner, HackNSlashRoom& room, int index) {
    // IsOver thins enemies during a run, so each run begins again from the untouched copy.
    enemies = placed;
    isActive = false;
    for (const engine::Weak<HackNSlashEnemy>& entry : enemies) {
        HackNSlashEnemy* enemy = entry.Get();
        if (!enemy) continue;
        enemy->room.Reset(&room);
        enemy->wave = index;
        enemy->minigame.Reset(owner);
        enemy->Deactivate();
        enemy->charactersInRange.clear();
        enemy->GetGameObject().SetActive(false);
    }
}

void HackNSlashRoom::EnemyWave::Activate() {
    isActive = true;
    for (const engine::Weak<HackNSlashEnemy>& entry : enemies)
        if (HackNSlashEnemy* enemy = entry.Get()) {
            enemy->GetGameObject().SetActive(true);
            enemy->Activate();
        }
}

// --- Room ----------------------------------------------------------------------------------

void HackNSlashRoom::Init(MinigameHackNSlash* owner) {
    minigame.Reset(owner);
    // Copied on the first Init only. By a later run the lists have been thinned, and copying them
    // then would lose the missing entries for good.
    if (!placedKnown_) {
        placedKnown_ = true;
        for (EnemyWave& wave : enemyWaves) wave.placed = wave.enemies;
    }
    Show();
    EnableCollider(entranceDoor, false);
    EnableCollider(exitDoor, true);
    if (engine::GameObject* walls = wallsParent.Get()) walls->SetActive(false);
    isActive = false;
    currentWaveIndex = 0;
    for (size_t i = 0; i < enemyWaves.size(); ++i) enemyWaves[i].Init(owner, *this, static_cast<int>(i));
}

void HackNSlashRoom::Unlock() {
    if (engine::GameObject* walls = wallsParent.Get()) walls->SetActive(true);
}

void HackNSlashRoom::Activate() {
    EnableCollider(entranceDoor, true);
    isActive = true;
}

void HackNSlashRoom::Complete() {
    EnableCollider(exitDoor, false);
    isActive = false;
    if (MinigameHackNSlash* owner = minigame.Get()) owner->OnRoomComplete(this);
}

void HackNSlashRoom::HandleWaves() {
    if (enemyWaves.empty()) {
        Complete();
        return;
    }
    EnemyWave& wave = enemyWaves[static_cast<size_t>(currentWaveIndex)];
    // Reached for the first wave of a run; later waves are released below, in the same frame their
    // predecessor empties.
    if (!wave.isActive) {
        wave.Activate();
        return;
    }
    if (!wave.IsOver()) return;
    // With three waves the index goes 0, 1, 2. At 3 Complete clears isActive, which keeps Update
    // from indexing past the end.
    ++currentWaveIndex;
    if (currentWaveIndex < static_cast<int>(enemyWaves.size())) enemyWaves[static_cast<size_t>(currentWaveIndex)].Activate();
    else Complete();
}

void HackNSlashRoom::Hide() { gameObject()->SetActive(false); }
void HackNSlashRoom::Show() { gameObject()->SetActive(true); }

void HackNSlashRoom::Update() {
    if (isActive) HandleWaves();
}

}  // namespace Root
