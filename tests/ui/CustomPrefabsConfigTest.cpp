/*
 * Checks the configuration that swaps a framework screen for a copy of a project template, and the
 * lookup of component types by name. Screen and holder types made for the test are entered in the
 * global registry, and a template is written to a temporary folder. Init then places the copy
 * beside the original, switches the original off and points the holder's fields at the copy.
 * Faulty entries must produce an error and change nothing, which is checked on the list of
 * children, the original's active state and the holder's field.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/CustomPrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFiles.h"
#include "support/TempFolder.h"
#include "ui/UiComponents.h"

namespace {

using Root::CustomPrefab;
using Root::CustomPrefabsConfig;

// A screen class, a holder of two fields of it (as the UI manager holds its popups) and a
// holder with none.
struct PrefabTestScreen : engine::Component {
    // Tells the two screens apart: the original keeps this value, while the template sets it to
    // "project".
    std::string look = "framework";
};
struct PrefabTestHolder : engine::Component {
    engine::Weak<PrefabTestScreen> first, second;
};
// Registered like the other holder but given no screen field, which is what the case "no field of
// that type" needs.
struct PrefabTestPlainHolder : engine::Component {};

// The registry is global and outlives a test, while SetUp runs before each one. Finding the screen
// type means that an earlier call has registered everything, so the early return prevents double
// entries.
void RegisterTestTypes() {
    auto& r = engine::ComponentRegistry::Global();
    if (r.Find("PrefabTestScreen")) return;
    r.Register<PrefabTestScreen>("PrefabTestScreen").Field("look", &PrefabTestScreen::look);
    r.Register<PrefabTestHolder>("PrefabTestHolder");
    r.Register<PrefabTestPlainHolder>("PrefabTestPlainHolder");
    // Registers one setter per field. The lambda captures the member pointer by value, because it
    // is called long after this loop has ended.
    for (auto member : {&PrefabTestHolder::first, &PrefabTestHolder::second}) {
        const std::string name = member == &PrefabTestHolder::first ? "first" : "second";
        CustomPrefabsConfig::RegisterScreenField({"PrefabTestHolder", "PrefabTestScreen", name, [member](engine::GameObject& copy) {
            // The holder is looked up when the setter runs, not when it is registered: each test
            // has a world of its own, and a stored pointer would refer to a holder from a world
            // already gone.
            auto* holder = engine::World::Current().FindObjectOfType<PrefabTestHolder>();
            auto* screen = copy.GetComponent<PrefabTestScreen>();
            // Returning false tells the caller that the field was not set, either for want of a
            // holder or because the copy carries no screen component.
            if (!holder || !screen) return false;
            (holder->*member).Reset(screen);
            return true;
        }});
    }
}

// The screens' parent holds A, the framework's screen and B; the holder points at the
// screen twice; the project's template sits in a template folder of its own.
class CustomPrefabsConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        {
            // The braces around the stream close it at their end, so the template is completely
            // written before Init reads it.
            std::ofstream out(folder_.Path() / "ProjectScreen.json");
            out << R"({"name": "ProjectScreen", "components": [{"type": "PrefabTestScreen", "look": "project"}]})";
        }
        engine::SceneFiles::Of(world_).SetTemplateFolder(folder_.Path());
        screens_ = world_.CreateObject("Screens", nullptr, true);
        world_.CreateObject("A", screens_, true);
        original_ = world_.CreateObject("Screen", screens_, true)->AddComponent<PrefabTestScreen>();
        world_.CreateObject("B", screens_, true);
        holder_ = world_.CreateObject("UI")->AddComponent<PrefabTestHolder>();
        holder_->first.Reset(original_);
        holder_->second.Reset(original_);
        config_ = world_.CreateObject("Config")->AddComponent<CustomPrefabsConfig>();
    }

    // Gives the names in sibling order. Destroyed children that are still listed are left out, but
    // inactive ones stay in, so a replaced original still shows up.
    std::vector<std::string> LiveChildren() const {
        std::vector<std::string> names;
        for (const auto& child : screens_->Children())
            if (child->IsAlive()) names.push_back(child->Name());
        return names;
    }

    // Declared before the world and therefore destroyed after it, so the template folder exists
    // for as long as the world does.
    testsupport::TempFolder folder_{"custom-prefabs"};
    engine::World world_;
    engine::GameObject* screens_ = nullptr;
    PrefabTestScreen* original_ = nullptr;
    PrefabTestHolder* holder_ = nullptr;
    CustomPrefabsConfig* config_ = nullptr;
};

TEST_F(CustomPrefabsConfigTest, TheCopyTakesTheScreensPlaceAndEveryFieldOfItsType) {
    // An entry names the template, the holder's class and the screen's class, in that order.
    config_->_customPrefabs = {{"ProjectScreen", "PrefabTestHolder", "PrefabTestScreen"}};
    engine::LogCapture log;
    config_->Init();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The copy goes directly before the original, which is kept but switched off, and the
    // neighbours A and B keep their places.
    EXPECT_EQ(LiveChildren(), (std::vector<std::string>{"A", "Screen_Custom", "Screen", "B"}));
    EXPECT_FALSE(original_->gameObject()->ActiveSelf());
    ASSERT_NE(holder_->first.Get(), nullptr);
    EXPECT_EQ(holder_->first->look, "project");
    // One entry serves both fields: they must share a single copy, not receive one each.
    EXPECT_EQ(holder_->second.Get(), holder_->first.Get());
    EXPECT_EQ(holder_->first->gameObject()->Name(), "Screen_Custom");
}

// Each bad entry is reported, skipped, and leaves the scene as it was; a later good entry
// still runs.
TEST_F(CustomPrefabsConfigTest, BadEntriesAreReportedAndLeaveTheSceneAsItWas) {
    struct Case {
        const char* what;
        CustomPrefab entry;
        bool screenActive;
        const char* error;
    };
    const Case cases[] = {
        {"no template", {"", "PrefabTestHolder", "PrefabTestScreen"}, true, "Reference to NewPrefab is empty"},
        {"no parent", {"ProjectScreen", "", "PrefabTestScreen"}, true, "CustomPrefabsConfig: Reference to ParentScript is empty!"},
        {"no screen class", {"ProjectScreen", "PrefabTestHolder", ""}, true, "CustomPrefabsConfig: Reference to OryginalScript is empty!"},
        {"part of a class name", {"ProjectScreen", "PrefabTestHolder", "PrefabTestScr"}, true, "No class named PrefabTestScr"},
        {"parent by part of its name", {"ProjectScreen", "PrefabTestHold", "PrefabTestScreen"}, true, "No class named PrefabTestHold"},
        {"no active screen", {"ProjectScreen", "PrefabTestHolder", "PrefabTestScreen"}, false, "Cannot find object of type PrefabTestScreen"},
        {"no field of that type", {"ProjectScreen", "PrefabTestPlainHolder", "PrefabTestScreen"}, true,
         "CustomPrefabsConfig: Cannot find field of type PrefabTestScreen (Oryginal Script) in script PrefabTestPlainHolder (Parent Script)!"},
        {"a missing template", {"NoSuchScreen", "PrefabTestHolder", "PrefabTestScreen"}, true, "NoSuchScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, since the cases share one scene. Only "no active screen" turns
        // the screen off, and the check at the end of the loop expects that state to be untouched.
        original_->gameObject()->SetActive(c.screenActive);
        config_->_customPrefabs = {c.entry};
        engine::LogCapture log;
        config_->Init();
        world_.Step(0.1f);
        const std::string* reported = nullptr;
        // Looks for the expected text anywhere in an error, so other messages and extra wording
        // around it do not matter.
        for (const auto& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error && entry.message.find(c.error) != std::string::npos) reported = &entry.message;
        ASSERT_NE(reported, nullptr) << c.error;
        EXPECT_NE(reported->find("(Config)"), std::string::npos) << "names the configuration's object: " << *reported;
        EXPECT_EQ(LiveChildren(), (std::vector<std::string>{"A", "Screen", "B"}));
        EXPECT_EQ(original_->gameObject()->ActiveSelf(), c.screenActive);
        EXPECT_EQ(holder_->first.Get(), original_);
    }
    // The replacement finds only an active screen, so it must be on before the good entry runs.
    // The bad entry comes first to show that it does not stop the list.
    original_->gameObject()->SetActive(true);
    config_->_customPrefabs = {{"", "PrefabTestHolder", "PrefabTestScreen"}, {"ProjectScreen", "PrefabTestHolder", "PrefabTestScreen"}};
    config_->Init();
    EXPECT_EQ(LiveChildren(), (std::vector<std::string>{"A", "Screen_Custom", "Screen", "B"}));
}

TEST(CustomPrefabsConfig, TypeByNameTakesOnlyARegisteredNameExactly) {
    // Fills the global registry with the UI types; without it the lookup below would have no
    // ConfirmationPopup to find.
    Root::RegisterUiComponents();
    const engine::ComponentType* confirmation = engine::ComponentRegistry::Global().Find("ConfirmationPopup");
    ASSERT_NE(confirmation, nullptr);
    const std::pair<const char*, const engine::ComponentType*> cases[] = {
        {"ConfirmationPopup", confirmation},
        {"Confirmation", nullptr},        // part of a registered name
        {"onfirmationPopu", nullptr},     // inside a registered name
        {"confirmationpopup", nullptr},   // case counts
        {"Root::ConfirmationPopup", nullptr},
        {"ConfirmationPopup ", nullptr},
        {"", nullptr},
    };
    // Compares addresses, so the exact name must give the registry's own record and not merely a
    // similar one. Near misses must give null, including the one with a trailing space, and so
    // must the empty name.
    for (const auto& [name, type] : cases) EXPECT_EQ(CustomPrefabsConfig::TypeByName(name), type) << '"' << name << '"';
}

}  // namespace
