// The shipped drag-and-drop and sort-items templates load without a report and are played
// to their end twice alike through the player's pointer.
#include <functional>
#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "minigames/MinigamePointerWorld.h"
#include "minigames/ROOT_MinigameDragAndDrop.h"

namespace minigame_test {
namespace {

// Loads a template once and plays it twice on the same object, so whatever the first run leaves
// behind has to be put right by the second start.
class ShippedDragAndSortTest : public MinigamePointerWorld {
protected:
    void SetUp() override {
        MinigamePointerWorld::SetUp();
        Root::RegisterCoreComponents();
        engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
    }

    void PlayTwice(const std::string& name, const std::function<void(Root::ROOT_Minigame&)>& play) {
        // Starts before loading, so a report made while the template is read counts too.
        engine::LogCapture capture;
        engine::GameObject* object = engine::SceneLoader::InstantiateTemplate(*world, name);
        // Leaves PlayTwice before the null object is used.
        ASSERT_NE(object, nullptr) << name;
        object->SetActive(false);  // as the registry leaves it
        Step(1);
        auto* game = object->GetComponent<Root::ROOT_Minigame>();
        ASSERT_NE(game, nullptr);
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            TimesFor(*game, 30, 20, 10, 50);
            LaunchRun(*game);
            // One frame passes between the launch and the first gesture.
            Step(1);
            play(*game);
            Step(200);
            EXPECT_TRUE(game->finished);
            // The outcomes are not cleared between runs, so a run that ended twice or not at all
            // shows in the count.
            EXPECT_EQ(outcomes.size(), static_cast<size_t>(run + 1));
        }
        EXPECT_EQ(outcomes, (std::vector<std::string>{"success", "success"}));
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
        // The input manager's note that the test world has no view below the minigame's aside.
        for (const auto& entry : capture.Entries())
            if (entry.level == engine::LogLevel::Warning) {
                // Errors are refused outright, but a warning passes if it names the InputManager;
                // one from elsewhere fails with its text.
                EXPECT_NE(entry.message.find("InputManager"), std::string::npos) << entry.message;
            }
    }
};

TEST_F(ShippedDragAndSortTest, DragAndDropCarriesEachPieceOntoItsPlace) {
    PlayTwice("Minigame_DragAndDrop", [this](Root::ROOT_Minigame& g) {
        auto& game = static_cast<Root::ROOT_MinigameDragAndDrop&>(g);
        // Checked before the drags, which are written for three pieces.
        ASSERT_EQ(game._elements.size(), 3u);
        // Pieces and places share three rows, and a piece moves 6 units to the right within its
        // own. The points repeat the template's layout, so moving a piece there means changing
        // them here.
        for (float y : {1.8f, 0.0f, -1.8f}) DragFromTo({-3.2f, y}, {2.8f, y});
    });
}

TEST_F(ShippedDragAndSortTest, SortItemsTappedFromTheSmallestJar) {
    PlayTwice("Minigame_SortItems", [this](Root::ROOT_Minigame&) {
        // The order goes by size, not by position: counted from the left, the second jar, the
        // fourth, the first and the third.
        for (float x : {-1.2f, 3.0f, -3.6f, 0.9f}) {
            TapAt({x, -2.2f});
            Step(40);
        }
    });
}

}  // namespace
}  // namespace minigame_test
