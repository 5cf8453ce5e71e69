// The objectives panel wears the game skin: the crown of the player's difficulty, the skin's
// counter-plate colour and progress frames, and the difficulty's crown on a won objective.
#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "core/Switches.h"
#include "engine/ui/Image.h"
#include "mechanics/gameplay/ObjectiveSet.h"
#include "mechanics/gameplay/ROOT_ObjectivesUI.h"
#include "progress/ProgressFixture.h"
#include "progress/ROOT_PlayerProfile.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/ROOT_UIManager.h"
#include "ui/SkinTypes.h"
#include "ui/SkinableImage.h"

namespace {

using Root::Difficulty;
using Root::ImageSkinType;

// Sets only the texture name, which is what the tests compare to tell sprites apart.
engine::Sprite Picture(const std::string& texture) {
    engine::Sprite sprite;
    sprite.texture = texture;
    return sprite;
}

// Builds a panel by hand and wires its references directly. SetCrownSkin reaches the picture
// through two of them, from the panel to its crown and from the crown to its SkinableImage.
class ObjectiveSkinsTest : public progress_test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        profile = StartProfile();
        engine::GameObject* ui = world->CreateObject("UIManager");
        // The UI manager takes the registry on its object when it wakes.
        skins = ui->AddComponent<Root::ROOT_SkinableManager>();
        ui->AddComponent<Root::ROOT_UIManager>();
        skins->diamondHudEasySprite = Picture("hud_easy.png");
        skins->diamondHudNormalSprite = Picture("hud_normal.png");
        skins->diamondHudHardSprite = Picture("hud_hard.png");
        // The tables are built from the public fields, so this comes after the sprites are set,
        // and a test that changes a field calls it again.
        skins->BuildTables();

        engine::GameObject* panelObject = world->CreateObject("Objectives", nullptr, true);
        panel = panelObject->AddComponent<Root::ROOT_ObjectivesUI>();
        plate = world->CreateObject("Plate", panelObject, true)->AddComponent<engine::Image>();
        panel->_iconBackgroundProgressImage.Reset(plate);
        counter = world->CreateObject("Counter", panelObject, true);
        panel->progressTextContainer.Reset(counter);
        engine::GameObject* success = world->CreateObject("Success", panelObject, true);
        successIcon = success->AddComponent<engine::Image>();
        // The panel is given the object, not the image on it; the last test checks that the panel
        // finds that image itself.
        panel->iconSuccess.Reset(success);

        engine::GameObject* crownObject = world->CreateObject("Crown", panelObject, true);
        crown = crownObject->AddComponent<Root::ObjectiveSet>();
        crownPicture = world->CreateObject("Picture", crownObject, true)->AddComponent<Root::SkinableImage>();
        crown->SkinableImage.Reset(crownPicture);
        panel->CrownSet.Reset(crown);
    }
    void TearDown() override {
        // The switch does not belong to this fixture, so it is put back here, where it is reached
        // even after a failed assertion, and later tests do not inherit it.
        Root::Reach<Root::Switches>().runMethodFromDebug = false;
        ProgressFixture::TearDown();
    }

    std::shared_ptr<Root::ROOT_PlayerProfile> profile;
    Root::ROOT_SkinableManager* skins = nullptr;
    Root::ROOT_ObjectivesUI* panel = nullptr;
    engine::Image* plate = nullptr;
    engine::GameObject* counter = nullptr;
    engine::Image* successIcon = nullptr;
    Root::ObjectiveSet* crown = nullptr;
    Root::SkinableImage* crownPicture = nullptr;
};

TEST_F(ObjectiveSkinsTest, TheCrownWearsThePlayersDifficulty) {
    // Medium is the difficulty whose skin goes by another word, PopupCrownNormal.
    struct Case {
        Difficulty difficulty;
        ImageSkinType skin;
    } const cases[] = {
        {Difficulty::Hard, ImageSkinType::PopupCrownHard},
        {Difficulty::Easy, ImageSkinType::PopupCrownEasy},
        {Difficulty::Medium, ImageSkinType::PopupCrownNormal},
    };
    for (const Case& c : cases) {
        // The profile is the only thing that changes between passes, so the skin read below must
        // come from the player's current difficulty.
        profile->SetCurrentDifficulty(c.difficulty);
        panel->SetCrownSkin();
        EXPECT_EQ(crownPicture->skinType, c.skin) << static_cast<int>(c.difficulty);
    }
    // A crown without its picture is left alone.
    crown->SkinableImage.Reset(nullptr);
    // There is nothing to compare here: the call only has to return with the reference empty.
    panel->SetCrownSkin();
}

// Goals up to the list's length minus one show as their own frame, larger ones as frame 1 with
// the count; the skin's frames win over the panel's own, which serve when the skin has none.
TEST_F(ObjectiveSkinsTest, ThePlateTakesTheSkinsColourAndFrames) {
    // Five skin frames give indices 0 to 4 and the panel's own three give 0 to 2, so the limit
    // differs with the list in use. Goal 3 is a picture with the skin's list (s3) but exceeds the
    // panel's list, where it becomes own1 with the count.
    const std::vector<engine::Sprite> skinFrames = {Picture("s0.png"), Picture("s1.png"), Picture("s2.png"),
                                                    Picture("s3.png"), Picture("s4.png")};
    panel->progressBarCounterFrames = {Picture("own0.png"), Picture("own1.png"), Picture("own2.png")};
    struct Case {
        bool skinHasFrames;
        int goal;
        const char* shown;
        bool counterShown;
    } const cases[] = {
        {true, 3, "s3.png", false},
        {true, 7, "s1.png", true},
        {false, 2, "own2.png", false},
        {false, 3, "own1.png", true},
    };
    for (const Case& c : cases) {
        // An empty list is how a skin without frames looks to the panel.
        skins->objectiveProgressFrames = c.skinHasFrames ? skinFrames : std::vector<engine::Sprite>{};
        skins->BuildTables();
        // Red and a hidden counter undo the previous pass, so that the checks below cannot succeed
        // on leftovers.
        plate->color = engine::Color{1, 0, 0, 1};
        counter->SetActive(false);
        panel->HandleProgressFrame(c.goal);
        EXPECT_EQ(plate->sprite.texture, c.shown) << c.goal;
        EXPECT_EQ(counter->ActiveSelf(), c.counterShown) << c.goal;
        // The colour comes from the skin in every case, even where the frames are the panel's own.
        EXPECT_EQ(plate->color, skins->GetColor(ImageSkinType::ObjectiveCounterPlateIn)) << c.goal;
    }
}

TEST_F(ObjectiveSkinsTest, AWonObjectiveShowsTheCrownOfThePlayedDifficulty) {
    Root::Reach<Root::Switches>().runMethodFromDebug = true;  // no crown flight
    // The panel is initialised without an objective, which is enough for it to show a result.
    panel->Init(nullptr, true, true);
    ASSERT_EQ(panel->successImage.Get(), successIcon) << "the success icon's image is the success image";
    // The fixture's profile plays no part in the expected picture: this crown depends on the
    // gameplay being played, whereas SetCrownSkin reads the profile.
    panel->SetCompleted(true);
    // No main gameplay plays: the easy crown.
    EXPECT_EQ(successIcon->sprite.texture, "hud_easy.png");
    EXPECT_TRUE(successIcon->GetGameObject().ActiveSelf());
}

}  // namespace
