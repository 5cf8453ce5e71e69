#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace Root {

class HackNSlashEnemy;
class MinigameHackNSlash;

// One room of the fight: unlocked when the way reaches it, it closes its entrance, releases
// its waves one after another and opens its exit when the last wave is beaten.
class HackNSlashRoom : public engine::Component {
public:
    struct EnemyWave {
        std::vector<engine::Weak<HackNSlashEnemy>> enemies;
        bool isActive = false;

        // Over once every enemy has died (or is gone).
        bool IsOver();
        void Init(MinigameHackNSlash* minigame, HackNSlashRoom& room, int index);
        void Activate();

        // The enemies as the scene placed them: every run's waves start from them.
        std::vector<engine::Weak<HackNSlashEnemy>> placed;
    };

    engine::Weak<engine::Collider2D> entranceDoor, exitDoor;
    engine::Weak<engine::GameObject> wallsParent;
    float activationDistance = 2;
    std::vector<EnemyWave> enemyWaves;

    bool isActive = false;
    int currentWaveIndex = 0;
    engine::Weak<MinigameHackNSlash> minigame;

    // Every run starts here: doors and walls as at first, every wave full and hidden.
    void Init(MinigameHackNSlash* owner);
    void Unlock();
    void Activate();
    void Complete();
    void HandleWaves();
    void Hide();
    void Show();

    void Update() override;

private:
    bool placedKnown_ = false;
};

}  // namespace Root
