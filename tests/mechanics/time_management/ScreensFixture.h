#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayerWorld.h"
#include "core/Difficulty.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "mechanics/time_management/shell/TM_EventManager.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ImageSkin.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"

namespace tmtest {

// The mechanic's screens among what they read: the mechanic's bus and UI manager, the UI
// manager with a game skin giving each critter picture a texture of its own name, and a
// player profile on one slot.
class ScreensFixture : public PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        events = world->CreateObject("Mechanic_TM")->AddComponent<TimeManagement::TM_EventManager>();
        tmUi = events->GetGameObject().AddComponent<TimeManagement::TM_UIManager>();
        engine::GameObject* uiObject = world->CreateObject("UIManager");
        // The UI manager takes the skin registry beside it when it wakes.
        skins = uiObject->AddComponent<Root::ROOT_SkinableManager>();
        ui = uiObject->AddComponent<Root::ROOT_UIManager>();
        skin = world->CreateObject("UIConfig")->AddComponent<Root::ROOT_UIConfig>();
        skins->gameSkin.Reset(skin);
        for (Root::ImageSkinType type :
             {Root::ImageSkinType::PopupCritterEasy, Root::ImageSkinType::PopupCritterNormal,
              Root::ImageSkinType::PopupCritterHard, Root::ImageSkinType::HudCritterEasy,
              Root::ImageSkinType::HudCritterNormal, Root::ImageSkinType::HudCritterHard}) {
            std::shared_ptr<Root::ImageSkin> record = skin->GetImageSkin(type, true);
            record->changeSprite = true;
            record->sprite.texture = std::string(Root::SkinTypeName(type));
        }
        StartPlayer();
    }

    TimeManagement::TM_EventManager* events = nullptr;
    TimeManagement::TM_UIManager* tmUi = nullptr;
    Root::ROOT_SkinableManager* skins = nullptr;
    Root::ROOT_UIManager* ui = nullptr;
    Root::ROOT_UIConfig* skin = nullptr;
};

}  // namespace tmtest
