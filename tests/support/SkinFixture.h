#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/CONSTANTS.h"
#include "core/ROOT_EventManager.h"
#include "core/Switches.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/Image.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"
#include "ui/Text.h"

// The objects skins live among: the hub, the UI manager with its skin registry, and the
// configuration object holding the game skin. Templates and widgets are added by each test.
class SkinFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Root::Reach<Root::Switches>().DebugMode(true);  // reports reach the log in debug mode
        hub_ = world_.CreateObject("EventManager")->AddComponent<Root::ROOT_EventManager>();
        engine::GameObject* ui = world_.CreateObject("UIManager");
        uiManager_ = ui->AddComponent<Root::ROOT_UIManager>();
        skins_ = ui->AddComponent<Root::ROOT_SkinableManager>();
        config_ = world_.CreateObject("UIConfig")->AddComponent<Root::ROOT_UIConfig>();
    }

    static engine::Sprite SpriteOf(const std::string& texture) {
        engine::Sprite s;
        s.texture = texture;
        return s;
    }

    // An image child with its own sprite and colour.
    Root::Image* AddImage(engine::GameObject* parent, const std::string& name, const std::string& texture,
                          engine::Color color = engine::Color::White()) {
        auto* image = world_.CreateObject(name, parent, true)->AddComponent<Root::Image>();
        if (!texture.empty()) image->sprite = SpriteOf(texture);
        image->color = color;
        return image;
    }

    Root::Text* AddText(engine::GameObject* parent, const std::string& name) {
        return world_.CreateObject(name, parent, true)->AddComponent<Root::Text>();
    }

    engine::World world_;
    Root::ROOT_EventManager* hub_ = nullptr;
    Root::ROOT_UIManager* uiManager_ = nullptr;
    Root::ROOT_SkinableManager* skins_ = nullptr;
    Root::ROOT_UIConfig* config_ = nullptr;
};
