// The shipped templates of the simple action kinds, the colour code and the button sequence:
// each loads without a report and plays to its end twice alike.
#include <functional>

#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Slider.h"
#include "minigames/MinigameButtonSequence.h"
#include "minigames/MinigameQTE.h"
#include "minigames/MinigameWorld.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"
#include "ui/SkinableButton.h"

namespace minigame_test {
namespace {

using Root::ActionButtonEventType;

// Plays shipped minigame templates through their own controls, with no reward passed to the run.
// PlayTwice leads: it instantiates the template once, then for each of two runs calls Run, hands
// the game to the test's moves and steps frames so that the end can come. Both runs share one
// instance, so state left over from the first shows up in the second. The outcomes list gains an
// entry for each end reported and is not cleared between the runs.
class ShippedTemplatesTest : public MinigameWorld {
protected:
    void SetUp() override {
        MinigameWorld::SetUp();
        // Types and folder must both be set before Place instantiates anything from them.
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
    }

    // Gives null when the template cannot be instantiated or carries no minigame; PlayTwice stops
    // on either.
    Root::ROOT_Minigame* Place(const std::string& name) {
        engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(*world, name);
        if (!object) return nullptr;
        object->SetActive(false);  // as the registry leaves it
        Frames(1);
        return object->GetComponent<Root::ROOT_Minigame>();
    }

    void Run(Root::ROOT_Minigame& game) {
        Root::MinigameParameters parameters;
        parameters.OnMinigameFinishFail = [this] { outcomes.push_back("fail"); };
        parameters.OnMinigameFinishSuccess = [this] { outcomes.push_back("success"); };
        game.Init(parameters);
        game.OnStart();
    }

    // A press and its release with no frame between them, both sent straight to the object's click
    // target.
    void Tap(engine::GameObject* object) {
        auto* click = object->GetComponent<Root::ClickCallback>();
        ASSERT_NE(click, nullptr) << object->Name();
        click->Click(ActionButtonEventType::ButtonDown, {});
        click->Click(ActionButtonEventType::ButtonUp, {});
    }
    engine::GameObject* Find(Root::ROOT_Minigame& game, const std::string& path) {
        engine::GameObject* o = game.GetGameObject().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Plays the run, then lets its end come.
    void PlayTwice(const std::string& name, const std::function<void(Root::ROOT_Minigame&)>& play) {
        // Opened before loading, so the last count covers the loading and both runs.
        engine::LogCapture capture;
        Root::ROOT_Minigame* game = Place(name);
        ASSERT_NE(game, nullptr) << name;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << name;
        for (int run = 0; run < 2; ++run) {
            Run(*game);
            play(*game);
            Frames(240);
            EXPECT_TRUE(game->finished) << name << " run " << run;
            EXPECT_FALSE(game->Interrupted()) << name << " run " << run;
        }
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << name;
    }
};

TEST_F(ShippedTemplatesTest, ClickButton) {
    PlayTwice("Minigame_ClickButton", [this](Root::ROOT_Minigame& g) { Tap(Find(g, "Bell")); });
}

TEST_F(ShippedTemplatesTest, PumpFillsAtTheEighthPress) {
    PlayTwice("Minigame_PUMP", [this](Root::ROOT_Minigame& g) {
        // No frame passes between presses, so nothing can drain meanwhile. Eight are enough when a
        // press adds at least 12.5 percent.
        for (int press = 0; press < 8; ++press) Tap(Find(g, "Pump"));
    });
}

TEST_F(ShippedTemplatesTest, QuickTimeEventWinsBothSequences) {
    PlayTwice("Minigame_QTE", [](Root::ROOT_Minigame& g) {
        auto& qte = static_cast<Root::MinigameQTE&>(g);
        // Each pass presses the one button now shown as right; the limit of 200 ends the loop if
        // the bar never fills.
        for (int press = 0; press < 200 && !qte.complete; ++press)
            for (const auto& b : qte.buttons)
                if (b->GetGameObject().ActiveSelf() && b->skinType == qte.rightButtonSkin) {
                    b->onClick.Raise();
                    break;
                }
        EXPECT_TRUE(qte.complete);
    });
    // Two entries, one per run, as PlayTwice keeps the list across both.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success"}));
}

TEST_F(ShippedTemplatesTest, StruggleFillsInThreePulls) {
    PlayTwice("Minigame_STRUGGLE", [this](Root::ROOT_Minigame& g) {
        auto* click = Find(g, "Holder/Handle")->GetComponent<Root::ClickCallback>();
        // A hold adds its distance divided by targetDistance, so three pulls of 2.4 cover 7.2 in
        // all. The template's target may be no longer than that, and its dragRange no shorter than
        // 2.4.
        for (int pull = 0; pull < 3; ++pull) {
            click->Click(ActionButtonEventType::ButtonDown, {0, 0, 0});
            click->Click(ActionButtonEventType::ButtonHold, {2.4f, 0, 0});
            click->Click(ActionButtonEventType::ButtonUp, {2.4f, 0, 0});
        }
    });
}

TEST_F(ShippedTemplatesTest, SlideCountsThreeEnds) {
    PlayTwice("Minigame_Slide", [this](Root::ROOT_Minigame& g) {
        auto* slider = Find(g, "Holder/Slider")->GetComponent<engine::Slider>();
        // The maximum has to come first, since a minimum before it counts nothing.
        for (float v : {1.0f, 0.0f, 1.0f}) slider->SetValue(v);
    });
}

TEST_F(ShippedTemplatesTest, ColourCodeEnteredAtOnce) {
    PlayTwice("Minigame_CorrectColorOrder", [this](Root::ROOT_Minigame& g) {
        for (const char* c : {"Red", "Blue", "Green", "Yellow"}) Tap(Find(g, std::string("Palette/") + c));
    });
    // Counts the ends without asking which kind they were: one per run, none doubled.
    EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(ShippedTemplatesTest, ButtonSequencePressedInOrder) {
    PlayTwice("Minigame_ButtonSequence", [this](Root::ROOT_Minigame& g) {
        auto& sequence = static_cast<Root::MinigameButtonSequence&>(g);
        ASSERT_EQ(sequence.buttonsToPressObjects.size(), 3u);
        // The order is taken from the running game's own list, not from names in the template.
        for (const auto& key : sequence.buttonsToPressObjects) Tap(key.Get());
    });
}

}  // namespace
}  // namespace minigame_test
