/*
 * Checks that a button hint shows the platform's picture for its button and hides its object when
 * there is none. The hint asks the getter held by the config manager, and the picture ends up in
 * the Image on the hint's own object. The table test covers Init with different getters, and the
 * last test covers the controls event raised through the event manager. In both, the hint's button
 * is set before Init, which does the first lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "ui/ConsoleImageGetter.h"
#include "ui/Image.h"
#include "ui/PlatfromButtonImage.h"
#include "ui/PlatformImageGetter.h"

namespace {

using Root::PlatfromButtonImage;
using Root::PlatfromControllerButton;

// A platform with a picture for the bottom face button only.
class BottomButtonGetter : public Root::PlatformImageGetter {
public:
    // A default sprite with an empty texture is the answer for a button without a picture.
    engine::Sprite GetSprite(PlatfromControllerButton button) const override {
        if (button != PlatfromControllerButton::ActionDown) return {};
        engine::Sprite sprite;
        sprite.texture = "ui/button_a.png";
        return sprite;
    }
};

enum class Getter { None, Console, BottomButton };

struct ImageCase {
    const char* label;
    Getter getter;
    PlatfromControllerButton button;
    bool shown;
};

class PlatformButtonPicture : public ::testing::TestWithParam<ImageCase> {};

TEST_P(PlatformButtonPicture, ShowsTheButtonOnlyWhenThePlatformHasAPictureForIt) {
    const ImageCase& c = GetParam();
    engine::World world;
    auto* config = world.CreateObject("Config")->AddComponent<Root::ROOT_ConfigManager>();
    // With Getter::None neither branch runs and the reference stays unset, which must hide the
    // hint just as a missing picture does.
    if (c.getter == Getter::Console) config->platformImageGetter.Reset(config->GetGameObject().AddComponent<Root::ConsoleImageGetter>());
    if (c.getter == Getter::BottomButton) config->platformImageGetter.Reset(config->GetGameObject().AddComponent<BottomButtonGetter>());
    engine::GameObject* object = world.CreateObject("Hint", nullptr, true);
    auto* image = object->AddComponent<Root::Image>();
    auto* hint = object->AddComponent<PlatfromButtonImage>();
    hint->button = c.button;

    hint->Init();
    // Init alone must decide this: the world is never stepped in this test.
    EXPECT_EQ(object->ActiveSelf(), c.shown) << c.label;
    EXPECT_EQ(image->sprite.texture, c.shown ? "ui/button_a.png" : "") << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, PlatformButtonPicture,
    ::testing::Values(ImageCase{"no getter configured", Getter::None, PlatfromControllerButton::ActionDown, false},
                      ImageCase{"console getter has no pictures", Getter::Console, PlatfromControllerButton::ActionDown, false},
                      ImageCase{"picture for the button", Getter::BottomButton, PlatfromControllerButton::ActionDown, true},
                      ImageCase{"no picture for this button", Getter::BottomButton, PlatfromControllerButton::Menu, false}));

TEST(PlatfromButtonImage, ControlsChangingShowsThePictureAgain) {
    engine::World world;
    auto* hub = world.CreateObject("Events")->AddComponent<Root::ROOT_EventManager>();
    auto* config = world.CreateObject("Config")->AddComponent<Root::ROOT_ConfigManager>();
    engine::GameObject* object = world.CreateObject("Hint", nullptr, true);
    object->AddComponent<Root::Image>();
    auto* hint = object->AddComponent<PlatfromButtonImage>();
    hint->button = PlatfromControllerButton::ActionDown;
    hint->Init();
    // With no getter set yet the hint has to start hidden; otherwise the later check would prove
    // nothing.
    ASSERT_FALSE(object->ActiveSelf());

    // Setting the getter does not notify the hint; the controls event after it is what makes it
    // look again.
    config->platformImageGetter.Reset(config->GetGameObject().AddComponent<BottomButtonGetter>());
    hub->OnControlsUpdated();
    EXPECT_TRUE(object->ActiveSelf());

    // Once destroyed, it no longer listens.
    world.Destroy(hint);
    // Lets the destruction take effect before the event is raised again.
    world.Step(1.0f / 60.0f);
    // With the getter gone, a hint that still listened would hide the object. The object staying
    // active therefore shows that the listener was removed; only the component was destroyed, not
    // its object.
    config->platformImageGetter.Reset();
    hub->OnControlsUpdated();
    EXPECT_TRUE(object->ActiveSelf());
}

}  // namespace
