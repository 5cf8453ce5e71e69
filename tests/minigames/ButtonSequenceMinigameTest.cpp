// The button sequence: buttons made from templates are scattered over the spawn area and
// pressed in numbered order, in any order or one at a time; ticks, crosses and the end.
#include <cmath>
#include <filesystem>
#include <fstream>

#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/Text.h"
#include "minigames/MinigameButtonSequence.h"
#include "minigames/MinigameWorld.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"

namespace minigame_test {
namespace {

using Root::ActionButtonEventType;
using Root::MinigameSettingsMode;

// Templates of a numbered button and of the two marks, in a folder of the test's own.
std::filesystem::path WriteTemplates() {
    const std::filesystem::path folder = std::filesystem::path(GAME_TEST_ARTEFACTS_DIR) / "button_sequence_templates";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Key.json") << R"({"name": "Key",
      "components": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": "ClickCallback"},
                     {"type": "MinigameElementButton"}],
      "children": [{"name": "Number", "rect": {"sizeDelta": [1, 1]}, "components": [{"type": "Text", "text": ""}]}]})";
    std::ofstream(folder / "Plain.json") << R"({"name": "Plain", "components": [{"type": "ClickCallback"},
                     {"type": "MinigameElementButton"}]})";
    std::ofstream(folder / "Tick.json") << R"({"name": "Tick"})";
    std::ofstream(folder / "Cross.json") << R"({"name": "Cross"})";
    return folder;
}

class ButtonSequenceTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(*world).SetTemplateFolder(WriteTemplates());
        engine::GameObject* object = world->CreateObject("Keys");
        area = object->AddComponent<engine::BoxCollider2D>();
        area->size = {12, 8};
        engine::GameObject* field = world->CreateObject("Field", object, true);
        field->GetRectTransform()->SetSizeDelta({12, 8});
        auto* image = field->AddComponent<engine::Image>();
        sequence = object->AddComponent<Root::MinigameButtonSequence>();
        sequence->minigameBackground.Reset(image);
        sequence->checkMarkPrefab = "Tick";
        sequence->failMarkPrefab = "Cross";
        sequence->validButtonToPressColor = {0, 1, 0, 1};
        sequence->nonValidButtonToPressColor = {0.5f, 0.5f, 0.5f, 1};
        for (int i = 0; i < 3; ++i) Entry("Key", 1);
        engine::Random::Of(engine::World::Current()).Seed(7);
    }

    void Entry(const std::string& templateName, int amount) {
        Root::ObjectsData entry;
        entry.buttonPrefab = templateName;
        entry.buttonAmount = amount;
        engine::GameObject* spawn = world->CreateObject("Marks" + std::to_string(sequence->buttonsToSpawn.size()),
                                                        &sequence->GetGameObject());
        spawn->GetTransform().SetPosition({7, 3 - static_cast<float>(sequence->buttonsToSpawn.size()), 0});
        entry.correctClickIconSpawn.Reset(&spawn->GetTransform());
        sequence->buttonsToSpawn.push_back(entry);
    }

    void Run() {
        Frames(1);  // set up in the scene: the spawn area is read
        Root::MinigameParameters parameters;
        parameters.minigameReward = reward;
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        sequence->Init(parameters);
        sequence->OnStart();
    }

    engine::GameObject* Button(size_t i) const { return sequence->buttonsToPressObjects[i].Get(); }
    void PressButton(size_t i) {
        auto* click = Button(i)->GetComponent<Root::ClickCallback>();
        click->Click(ActionButtonEventType::ButtonDown, {});
        click->Click(ActionButtonEventType::ButtonUp, {});
    }
    bool ColliderOn(size_t i) const { return Button(i)->GetComponent<engine::BoxCollider2D>()->Enabled(); }
    bool Tick(size_t entry) const { return sequence->buttonsToSpawn[entry].correctCheckmark->ActiveSelf(); }
    bool Cross(size_t entry) const { return sequence->buttonsToSpawn[entry].failCheckmark->ActiveSelf(); }
    std::vector<bool> Ticks() const {
        std::vector<bool> out;
        for (size_t e = 0; e < sequence->buttonsToSpawn.size(); ++e) out.push_back(Tick(e));
        return out;
    }

    engine::BoxCollider2D* area = nullptr;
    Root::MinigameButtonSequence* sequence = nullptr;
};

TEST_F(ButtonSequenceTest, TheButtonsAreMadeOnceNamedAndNumberedByTheirEntry) {
    Run();
    ASSERT_EQ(sequence->buttonsToPressObjects.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Button(i)->Name(), "Key 1");
        EXPECT_EQ(Button(i)->Parent(), &sequence->minigameBackground->GetGameObject());
        EXPECT_EQ(std::string(sequence->numberIndicators[i]->text), std::to_string(i + 1));
    }
    EXPECT_EQ(sequence->numberIndicators[0]->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(sequence->numberIndicators[1]->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(area->Enabled());
    sequence->OnMinigameFinish(true);
    Run();
    EXPECT_EQ(sequence->buttonsToPressObjects.size(), 3u);
}

TEST_F(ButtonSequenceTest, InOrderOnlyTheButtonDueTakesPressesAndTheThirdTickEndsTheRun) {
    Times(60, 40, 20, 10);
    reward->ConnectMinigame(*sequence);
    Run();
    EXPECT_EQ((std::vector<bool>{ColliderOn(0), ColliderOn(1), ColliderOn(2)}), (std::vector<bool>{true, false, false}));
    PressButton(0);
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ((std::vector<bool>{ColliderOn(0), ColliderOn(1), ColliderOn(2)}), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(sequence->numberIndicators[0]->GetGameObject().ActiveSelf());
    EXPECT_EQ(sequence->numberIndicators[1]->color, (engine::Color{0, 1, 0, 1}));
    PressButton(1);
    PressButton(2);
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(sequence->sliderStop);
    Frames(85);
    EXPECT_FALSE(sequence->finished);
    Frames(10);
    EXPECT_TRUE(sequence->finished);
    EXPECT_FALSE(sequence->Interrupted());
    EXPECT_EQ(outcomes, std::vector<std::string>{"success"});
}

TEST_F(ButtonSequenceTest, AWrongPressShowsTheDueEntrysCrossForOneAndAHalfSeconds) {
    Run();
    PressButton(0);
    PressButton(2);  // entry 2 is not due yet
    EXPECT_TRUE(Cross(1));
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false}));
    Frames(80);
    EXPECT_TRUE(Cross(1));
    Frames(15);
    EXPECT_FALSE(Cross(1));

    // A right press within the time hides it at once.
    PressButton(0);
    EXPECT_TRUE(Cross(1));
    PressButton(1);
    EXPECT_FALSE(Cross(1));
    EXPECT_TRUE(Tick(1));
}

TEST_F(ButtonSequenceTest, WithoutOrderAnyButtonTicksTheNextEntryTheSameOneAsWell) {
    sequence->minigameMode = MinigameSettingsMode::noClickOrder;
    Run();
    EXPECT_TRUE(sequence->numberIndicators.empty());
    PressButton(2);
    PressButton(2);
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, false}));
    PressButton(0);
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, true}));
}

TEST_F(ButtonSequenceTest, APressAfterTheLastTickIsIgnored) {
    sequence->minigameMode = MinigameSettingsMode::noClickOrder;
    Run();
    int clicks = 0;
    sequence->onClickEvent.Add([&clicks](engine::GameObject*) { ++clicks; });
    for (size_t i = 0; i < 3; ++i) PressButton(i);
    EXPECT_EQ(clicks, 3);
    PressButton(0);
    EXPECT_EQ(clicks, 3);
    for (size_t e = 0; e < 3; ++e) EXPECT_FALSE(Cross(e));
    EXPECT_EQ(sequence->buttonsPressedCount, 2);
    Frames(95);
    EXPECT_TRUE(sequence->finished);
}

TEST_F(ButtonSequenceTest, OneAtATimeOnlyTheFirstShowsUntilTheSceneShowsTheNext) {
    sequence->minigameMode = MinigameSettingsMode::ClickAndShowNextMode;
    Run();
    EXPECT_EQ((std::vector<bool>{Button(0)->ActiveSelf(), Button(1)->ActiveSelf(), Button(2)->ActiveSelf()}),
              (std::vector<bool>{true, false, false}));
    PressButton(0);
    sequence->ShowNextButton();
    EXPECT_TRUE(Button(1)->ActiveSelf());
    EXPECT_FALSE(Button(2)->ActiveSelf());
}

TEST_F(ButtonSequenceTest, ButtonsLieAtLeastTheSpacingApartInsideTheAreaAndInFrontOfEarlierOnes) {
    sequence->buttonsToSpawn.clear();
    Entry("Key", 4);
    for (int run = 0; run < 5; ++run) {
        Run();
        for (size_t i = 0; i < 4; ++i) {
            const engine::Vec3 a = Button(i)->GetTransform().LocalPosition();
            EXPECT_LE(std::abs(a.x), 6 - 0.5f + 1e-4f);
            EXPECT_LE(std::abs(a.y), 4 - 0.5f + 1e-4f);
            EXPECT_FLOAT_EQ(Button(i)->GetTransform().Position().z, static_cast<float>(i) - 4);
            for (size_t j = 0; j < i; ++j) {
                const engine::Vec3 b = Button(j)->GetTransform().LocalPosition();
                EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 2.4f - 1e-4f) << i << " " << j;
            }
        }
        sequence->OnMinigameFinish(true);
    }
}

TEST_F(ButtonSequenceTest, ANextButtonWithoutAColliderIsReportedAndPlayGoesOn) {
    sequence->buttonsToSpawn.clear();
    Entry("Key", 1);
    Entry("Plain", 1);
    engine::LogCapture capture;
    Run();
    PressButton(0);
    EXPECT_TRUE(capture.Contains("Minigame button sequencer -object Plain 1 don't have collider 2D component!",
                                 engine::LogLevel::Error));
    EXPECT_TRUE(Tick(0));
    EXPECT_FALSE(sequence->finished);
}

TEST_F(ButtonSequenceTest, ASecondRunPlaysLikeTheFirst) {
    for (int run = 0; run < 2; ++run) {
        Run();
        EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false})) << run;
        EXPECT_EQ((std::vector<bool>{ColliderOn(0), ColliderOn(1), ColliderOn(2)}), (std::vector<bool>{true, false, false}))
            << run;
        for (size_t i = 0; i < 3; ++i) PressButton(i);
        EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, true})) << run;
        Frames(95);
        EXPECT_TRUE(sequence->finished) << run;
    }
}

}  // namespace
}  // namespace minigame_test
