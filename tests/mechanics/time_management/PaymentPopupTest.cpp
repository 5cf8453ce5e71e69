/*
 * Runs the payment popup through openings with different goals and checks what its critter and
 * objective displays then show. The fixture builds a world with a skin, a popup under a canvas and
 * two displays, and wires them together before the popup's Init. A test passes a map from goal to
 * won or missed into the popup, then turns each display back into a short string to compare. A
 * goal missing from the map hides its display, while a goal mapped to false shows a cross without
 * an icon.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mechanics/time_management/guidance/TM_PaymentPopup.h"
#include "mechanics/time_management/guidance/TM_UIManager.h"
#include "screens/ROOT_ContentBonus.h"
#include "support/GameplayWorld.h"
#include "ui/ImageSkin.h"
#include "ui/SkinTypes.h"
#include "ui/ROOT_SkinableManager.h"
#include "ui/ROOT_UIConfig.h"
#include "ui/ROOT_UIManager.h"

namespace {

using Goal = Root::ROOT_COMMON_PaymentPopup::Goal;
using TimeManagement::TM_PaymentPopup;

// The out-of-chances popup with its two goal displays, among a skin that gives every crown and
// critter picture a texture of its own name.
class TMPaymentPopupTest : public testsupport::GameplayWorld {
protected:
    void SetUp() override {
        GameplayWorld::SetUp();
        world->CreateObject("Mechanic_TM")->AddComponent<TimeManagement::TM_UIManager>();
        engine::GameObject* uiObject = world->CreateObject("UIManager");
        auto* skins = uiObject->AddComponent<Root::ROOT_SkinableManager>();
        uiObject->AddComponent<Root::ROOT_UIManager>();
        auto* skin = world->CreateObject("UIConfig")->AddComponent<Root::ROOT_UIConfig>();
        skins->gameSkin.Reset(skin);
        // The easy and HUD variants are there as wrong answers. Since a texture carries the name
        // of its type, a popup that picked the easy crown would read "PopupCrownEasy tick" instead
        // of the expected "PopupCrownNormal tick".
        for (Root::ImageSkinType type : {Root::ImageSkinType::PopupCrownEasy, Root::ImageSkinType::PopupCrownNormal,
                                         Root::ImageSkinType::HudCrownNormal, Root::ImageSkinType::PopupCritterEasy,
                                         Root::ImageSkinType::PopupCritterNormal, Root::ImageSkinType::HudCritterNormal}) {
            std::shared_ptr<Root::ImageSkin> record = skin->GetImageSkin(type, true);
            record->changeSprite = true;
            record->sprite.texture = std::string(Root::SkinTypeName(type));
        }
        engine::GameObject* object = Ui("PaymentPopup", nullptr);
        object->AddComponent<engine::Canvas>();
        popup = object->AddComponent<TM_PaymentPopup>();
        popup->titleText.Reset(Ui("Title", object)->AddComponent<engine::Text>());
        popup->critterGoal.Reset(Display("CritterGoal", object));
        popup->objectiveGoal.Reset(Display("ObjectiveGoal", object));
        popup->Init();
        Frames(1);
    }
    engine::GameObject* Ui(const std::string& name, engine::GameObject* parent) { return world->CreateObject(name, parent, true); }
    // Fills all the references that Shown reads without a null check: the icon, the tick and the
    // cross.
    Root::ROOT_ContentBonus* Display(const std::string& name, engine::GameObject* parent) {
        engine::GameObject* object = Ui(name, parent);
        auto* display = object->AddComponent<Root::ROOT_ContentBonus>();
        display->_icon.Reset(Ui("Icon", object)->AddComponent<engine::Image>());
        display->_tickObject.Reset(Ui("Tick", object));
        display->_crossObject.Reset(Ui("Cross", object));
        return display;
    }
    // Only the goals vary between calls, so a difference between two openings comes from the map
    // or from state the popup kept.
    void Open(const std::map<Goal, bool>& goals) {
        Root::ROOT_COMMON_PaymentPopup::PaymentButtonData cancel;
        cancel.message = "ui_no";
        popup->Open("ui_outOfChancesHeader", "", cancel, nullptr, "120", engine::Sprite{}, goals);
    }
    // "hidden", or the icon's texture (or "no icon") and "tick" or "cross".
    static std::string Shown(const Root::ROOT_ContentBonus* display) {
        // ActiveSelf reads the display's own flag, not its parents', so "hidden" means the display
        // itself was switched off and not merely that the popup around it was.
        if (!display->gameObject()->ActiveSelf()) return "hidden";
        const engine::Image* icon = display->BonusIcon();
        std::string text = icon->Enabled() ? icon->sprite.texture.str() : "no icon";
        const bool tick = display->BonusTickObject()->ActiveSelf(), cross = display->BonusCrossObject()->ActiveSelf();
        // Tick and cross are appended independently, so a display with both on reads "tick cross"
        // and one with neither has no suffix. Neither matches an expected string.
        return text + (tick ? " tick" : "") + (cross ? " cross" : "");
    }

    TM_PaymentPopup* popup = nullptr;
};

struct GoalsCase {
    std::string name;
    // Holds the goals on offer; an absent key and a key set to false lead to different displays.
    std::map<Goal, bool> goals;
    std::string critter, objective;
};

TEST_F(TMPaymentPopupTest, EachGoalShowsItsDisplayWithTheMediumPopupIconOnlyWhenAchievedAndATickOrACross) {
    // The order matters: "no goals" comes right after "both won", so a display left on by the
    // earlier opening would fail there.
    const std::vector<GoalsCase> cases = {
        {"crown won, critter missed", {{Goal::Critter, false}, {Goal::Objective, true}}, "no icon cross", "PopupCrownNormal tick"},
        {"both won", {{Goal::Critter, true}, {Goal::Objective, true}}, "PopupCritterNormal tick", "PopupCrownNormal tick"},
        {"no goals", {}, "hidden", "hidden"},
        {"critter only", {{Goal::Critter, true}}, "PopupCritterNormal tick", "hidden"},
        {"an empty goal is ignored", {{Goal::None, true}, {Goal::Objective, false}}, "hidden", "no icon cross"},
        {"only an empty goal", {{Goal::None, false}}, "hidden", "hidden"},
    };
    // One popup, opened case after case: nothing of an earlier opening stays.
    for (const GoalsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.goals);
        EXPECT_EQ(Shown(popup->critterGoal.Get()), c.critter);
        EXPECT_EQ(Shown(popup->objectiveGoal.Get()), c.objective);
        EXPECT_EQ(popup->titleText.Get()->text, "ui_outOfChancesHeader");
        EXPECT_TRUE(popup->IsOpen());
        // Closes before the next case opens the same popup, so IsOpen above is true because of
        // that case's own opening.
        popup->Close(true);
    }
}

TEST_F(TMPaymentPopupTest, AnOfferWithoutGoalsAfterTheOutOfChancesOneShowsNone) {
    Open({{Goal::Critter, true}, {Goal::Objective, false}});
    popup->Close();
    // The displays are already hidden by closing, before another offer opens.
    EXPECT_EQ(Shown(popup->critterGoal.Get()), "hidden");
    EXPECT_EQ(Shown(popup->objectiveGoal.Get()), "hidden");
    // A purchase offer of the collectibles uses the same popup.
    Root::ROOT_COMMON_PaymentPopup::PaymentButtonData cancel;
    // This way of opening takes no goals, so a display showing here could only come from the
    // earlier opening.
    popup->OpenExchangeOperation("ui_exchange", "", "", engine::Sprite{}, 5, cancel, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(Shown(popup->critterGoal.Get()), "hidden");
    EXPECT_EQ(Shown(popup->objectiveGoal.Get()), "hidden");
}

// Both displays are optional: Open is given goals for them and still has to open when the
// references are null.
TEST_F(TMPaymentPopupTest, WithoutGoalDisplaysTheOfferStillOpens) {
    popup->critterGoal.Reset(nullptr);
    popup->objectiveGoal.Reset(nullptr);
    Open({{Goal::Critter, true}, {Goal::Objective, false}});
    EXPECT_TRUE(popup->IsOpen());
}

}  // namespace
