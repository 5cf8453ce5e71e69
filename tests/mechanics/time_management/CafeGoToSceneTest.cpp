// The café's go-to minigame as its scene file holds it: it plays on the floor itself, so the
// popup camera, moved to it, must show each of its buttons whole, and each button must be one
// of its elements on the minigame layer that the popup's pointer reaches. One place opens the
// pump, which stands with the café's other minigames.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "OrderScriptFixture.h"
#include "boot/CoreComponents.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneFiles.h"
#include "mechanics/time_management/model/OperativeTarget.h"
#include "mechanics/time_management/shell/GoToMinigame.h"
#include "minigames/MinigameElementButton.h"
#include "story/Node.h"
#include "ui/ClickCallback.h"

using namespace TimeManagement;

namespace {

class CafeGoToSceneTest : public ordertest::OrderScriptFixture {};

TEST_F(CafeGoToSceneTest, EveryPlaceHasAButtonThePopupShowsAndAWorkPlaceOnTheFloor) {
    Root::RegisterCoreComponents();
    engine::SceneFiles::Of(*world).SetSceneFolder(std::string(GAME_TEST_DATA_DIR) + "/scenes");
    engine::SceneFiles::Of(*world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
    ASSERT_NE(engine::SceneFiles::Of(*world).LoadScene("1_cafe"), nullptr);
    Frames(1);
    engine::GameObject* object = world->FindByName("Minigame_GoTo");
    ASSERT_NE(object, nullptr);
    auto* game = object->GetComponent<TM_MinigameGoTo>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Name(), "TM_MinigameGoTo") << "the star times and hint are read under this name";
    EXPECT_FALSE(game->GetMinigameTutorialData().Sprite.Empty());
    EXPECT_EQ(game->GetMinigameTutorialData().TutorialTextId, "minigame_hint_go_to");
    ASSERT_EQ(game->targets.size(), 3u);

    // The popup camera's half view: 1024 x 768 pixels at 100 a unit, around the minigame.
    constexpr float kHalfWidth = 5.12f, kHalfHeight = 3.84f, kMinigameLayer = 9;
    const engine::Vec3 centre = object->GetTransform().Position();
    std::set<const void*> places, buttons;
    int pumps = 0;
    for (const TM_MinigameGoToTarget& target : game->targets) {
        Root::MinigameElementButton* button = target.button.Get();
        OperativeTarget* place = target.operativeTarget.Get();
        ASSERT_NE(button, nullptr);
        ASSERT_NE(place, nullptr);
        const std::string name = button->GetGameObject().Name();
        buttons.insert(button);
        places.insert(place);
        if (Root::ROOT_Minigame* further = target.minigamePopup.Get()) {
            EXPECT_EQ(further->Name(), "MinigamePUMP") << name;
            EXPECT_EQ(further->GetGameObject().Parent()->Name(), "Minigames") << name << ": the registry must know it";
            ++pumps;
        }

        EXPECT_EQ(button->GetGameObject().Layer(), kMinigameLayer) << name;
        EXPECT_NE(button->GetGameObject().GetComponent<Root::ClickCallback>(), nullptr) << name;
        EXPECT_EQ(Root::MinigameElement::GetMinigame(&button->GetTransform()), game) << name;
        auto* box = button->GetGameObject().GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << name;
        const engine::Vec3 at = button->GetTransform().Position();
        EXPECT_LE(std::abs(at.x - centre.x) + box->size.x / 2, kHalfWidth) << name << " is cut by the popup's edge";
        EXPECT_LE(std::abs(at.y - centre.y) + box->size.y / 2, kHalfHeight) << name << " is cut by the popup's edge";

        // The worker walks to a place of the floor the popup shows, as the level's worker.
        EXPECT_EQ(place->operativeRole, TM_Operative::Role::Main) << name;
        Root::Node* node = place->node.Get();
        ASSERT_NE(node, nullptr) << name;
        const engine::Vec3 stand = node->GetTransform().Position();
        EXPECT_LE(std::abs(stand.x - centre.x), kHalfWidth) << name;
        EXPECT_LE(std::abs(stand.y - centre.y), kHalfHeight) << name;
    }
    EXPECT_EQ(buttons.size(), 3u) << "one button per place";
    EXPECT_EQ(places.size(), 3u) << "three places";
    EXPECT_EQ(pumps, 1) << "one place opens the pump";
}

}  // namespace
