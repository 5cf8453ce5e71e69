#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "progress/ROOT_PlayerProfile.h"
#include "support/GameplayWorld.h"

namespace tmtest {

// A gameplay world with a player: StartPlayer makes a profile of one slot ("Player") current
// until the world ends. Screens are built of UI objects (objects with a rectangle).
class PlayerWorld : public testsupport::GameplayWorld {
protected:
    void StartPlayer() {
        profile = std::make_shared<Root::ROOT_PlayerProfile>();
        profile->AddSlot("Player");
        Root::ROOT_PlayerProfile::SetCurrent(profile);
    }
    engine::GameObject* UiObject(const std::string& name, engine::GameObject* parent = nullptr, bool active = true) {
        engine::GameObject* o = world->CreateObject(name, parent, true);
        o->SetActive(active);
        return o;
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
};

}  // namespace tmtest
