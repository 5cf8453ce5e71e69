// Which publishing manager a run uses: the config object's first, or the one the command line
// names, which then stands alone on the object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LanguageConfig.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_MainConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/core/World.h"
#include "publishing/QuillmoorPublishingManager.h"
#include "publishing/ROOT_DefaultPublishingManager.h"

namespace {

// Puts both managers on one config object, names the wanted one in PublishingAtLaunch and lets
// ROOT_ConfigManager::Init choose. The name and the log capture have to be in place before Init,
// which makes the choice and reports an unknown name.
TEST(PublishingChoice, TheRunTakesTheNamedManagerAndDropsTheOthersOrKeepsTheScenesOwn) {
    struct Case {
        const char* asked;
        const char* chosen;
        bool defaultLeft;
        bool reported;
    };
    // A known name removes the other manager without a report. An unknown one falls back to the
    // object's first manager, removes nothing and is logged.
    const std::vector<Case> cases = {
        {"", "ROOT_DefaultPublishingManager", true, false},
        {"QuillmoorPublishingManager", "QuillmoorPublishingManager", false, false},
        {"NoSuchManager", "ROOT_DefaultPublishingManager", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        engine::World world;
        engine::GameObject* object = world.CreateObject("MainConfig");
        object->AddComponent<Root::ROOT_MainConfig>();
        // Weak, because the choice may destroy this manager; a raw pointer could not show that.
        engine::Weak<Root::ROOT_DefaultPublishingManager> fallback(object->AddComponent<Root::ROOT_DefaultPublishingManager>());
        auto* publisher = object->AddComponent<Root::QuillmoorPublishingManager>();
        // As the scene holds it: waiting, switched off.
        publisher->SetEnabled(false);
        world.CreateObject("LanguageConfig")->AddComponent<Root::LanguageConfig>();
        auto* manager = world.CreateObject("ConfigManager")->AddComponent<Root::ROOT_ConfigManager>();
        Root::ROOT_ConfigManager::PublishingAtLaunch() = c.asked;
        engine::LogCapture log;
        manager->Init();
        ASSERT_TRUE(manager->PublishingManager);
        EXPECT_EQ(manager->PublishingManager->TypeName(), c.chosen);
        EXPECT_TRUE(manager->PublishingManager->Enabled());
        // Lets a frame pass before the managers are counted, so that a removal put off until then
        // has taken place.
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(object->GetComponents<Root::IPublishingManager>().size(), c.defaultLeft ? 2u : 1u);
        EXPECT_EQ(fallback.Get() != nullptr, c.defaultLeft);
        EXPECT_EQ(log.Contains("No publishing manager NoSuchManager on MainConfig"), c.reported);
    }
}

}  // namespace
