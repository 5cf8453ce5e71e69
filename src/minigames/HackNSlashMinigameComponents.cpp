/*
 * Makes the hack-and-slash minigame, its rooms and its fighters known to the component registry by
 * name, along with the fields that scene data may set. A room's waves are a nested structure, so a
 * codec specialisation reads and writes one wave as JSON, and the room's enemyWaves field relies
 * on it. Both directions handle just the enemies and the active flag, so a wave's placed list
 * stays out of the data.
 */
#include "minigames/HackNSlashMinigameComponents.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCodec.h"
#include "minigames/HackNSlashCharacter.h"
#include "minigames/HackNSlashRoom.h"
#include "minigames/MinigameHackNSlash.h"

namespace engine {

// {"enemies": [<enemy>, ..], "isActive": false}
template <>
struct FieldCodec<Root::HackNSlashRoom::EnemyWave> {
    // Fills v key by key, so a key left out keeps the value v came with and an empty object is
    // accepted. On failure v may be half filled, since fields read before the bad one are already
    // stored.
    static bool Read(const nlohmann::json& j, Root::HackNSlashRoom::EnemyWave& v, LoadContext& ctx) {
        if (!j.is_object()) {
            ctx.Error("a wave is {\"enemies\": [..], \"isActive\": ..}");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            // Stays false for an unknown key too, so a misspelt name fails the whole wave just as
            // an unreadable value does.
            bool read = false;
            if (it.key() == "enemies") read = FieldCodec<std::vector<Weak<Root::HackNSlashEnemy>>>::Read(it.value(), v.enemies, ctx);
            else if (it.key() == "isActive") read = FieldCodec<bool>::Read(it.value(), v.isActive, ctx);
            else ctx.Error("unknown wave field " + it.key());
            if (!read) return false;
        }
        return true;
    }
    static nlohmann::json Write(const Root::HackNSlashRoom::EnemyWave& v, SaveContext& ctx) {
        return {{"enemies", FieldCodec<std::vector<Weak<Root::HackNSlashEnemy>>>::Write(v.enemies, ctx)}, {"isActive", v.isActive}};
    }
};

}  // namespace engine

namespace Root {

void RegisterHackNSlashMinigameComponents() {
    auto& r = engine::ComponentRegistry::Global();
    // One name stands for the whole set: once it is registered, a repeated call adds nothing.
    if (r.Find("MinigameHackNSlash")) return;
    r.Register<MinigameHackNSlash>("MinigameHackNSlash").Base<ROOT_Minigame>().Field("cameraSpeed", &MinigameHackNSlash::cameraSpeed);
    r.Register<HackNSlashRoom>("HackNSlashRoom")
        .Field("entranceDoor", &HackNSlashRoom::entranceDoor)
        .Field("exitDoor", &HackNSlashRoom::exitDoor)
        .Field("wallsParent", &HackNSlashRoom::wallsParent)
        .Field("activationDistance", &HackNSlashRoom::activationDistance)
        .Field("enemyWaves", &HackNSlashRoom::enemyWaves);
    r.Register<HackNSlashCharacter>("HackNSlashCharacter")
        .Field("movementSpeed", &HackNSlashCharacter::movementSpeed)
        .Field("health", &HackNSlashCharacter::health)
        .Field("damage", &HackNSlashCharacter::damage)
        .Field("attackTime", &HackNSlashCharacter::attackTime)
        .Field("attackCooldown", &HackNSlashCharacter::attackCooldown)
        .Field("takeDamageTime", &HackNSlashCharacter::takeDamageTime)
        .Field("attackAnimation", &HackNSlashCharacter::attackAnimation)
        .Field("walkAnimation", &HackNSlashCharacter::walkAnimation)
        .Field("takeDamageAnimation", &HackNSlashCharacter::takeDamageAnimation);
    r.Register<HackNSlashOperative>("HackNSlashOperative").Base<HackNSlashCharacter>().Field("playerId", &HackNSlashOperative::playerId);
    r.Register<HackNSlashEnemy>("HackNSlashEnemy").Base<HackNSlashCharacter>();
}

}  // namespace Root
