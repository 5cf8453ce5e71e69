// The minigame popups and the element components that carry input to their minigame.
#include "core/ROOT_CameraManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "minigames/MinigameCompletePopup.h"
#include "minigames/MinigameElementSlider.h"
#include "minigames/MinigameTutorialPopup.h"
#include "minigames/MinigameWorld.h"
#include "ui/ClickCallback.h"
#include "ui/InputEnums.h"

namespace minigame_test {
namespace {

// Plays short runs on the fixture's shared minigame and looks at what surrounds them: the popups,
// their camera and hint button, and the elements that pass clicks and slider moves on. Launch puts
// a run on show and OnMinigameFinish ends it, so loops can launch again on the same objects and
// catch state left by the run before. The hint tests change the tutorial data first and then
// launch or open, because that is when the popup is expected to read it. The element tests rest on
// the object tree: an element belongs to the nearest minigame at or above it.
class MinigamePopupTest : public MinigameWorld {};

// A slider minigame: it notes which of its slider operations the element reached.
class SliderGame : public TestMinigame {
public:
    // Each override ignores its argument and adds one word, so a test that compares the whole list
    // also catches a second report from the same change.
    void OnSliderMaxValue(Root::MinigameElementSlider*) override { heard.push_back("max"); }
    void OnSliderMinValue(Root::MinigameElementSlider*) override { heard.push_back("min"); }
    void OnSliderValueChanged(Root::MinigameElementSlider*) override { heard.push_back("moved"); }
};

// The texture name is what the tests compare afterwards, while the rect gives the picture its size
// and so its aspect in the layout test.
engine::Sprite Picture(const std::string& file, float width, float height) {
    engine::Sprite sprite;
    sprite.texture = file;
    sprite.rect = {0, 0, width, height};
    return sprite;
}

// Escape answers through its reference argument. Both popups refuse the key: they report it as not
// handled and stay open.
TEST_F(MinigamePopupTest, TheBackKeyLeavesTheMinigameAndCompletionPopupsOpen) {
    auto* complete = world->CreateObject("Complete", nullptr, true);
    complete->AddComponent<engine::Canvas>();
    auto* completePopup = complete->AddComponent<Root::MinigameCompletePopup>();
    completePopup->Init();
    Launch();
    completePopup->Open();
    for (Root::Popup* p : std::vector<Root::Popup*>{popup, completePopup}) {
        // Starts as true so that the false expected below has to be written by Escape itself.
        bool handled = true;
        p->Escape(handled);
        EXPECT_FALSE(handled);
        EXPECT_TRUE(p->IsOpen());
    }
}

// The popup camera draws over the middle of the level: it is on exactly while a run shows,
// run after run.
TEST_F(MinigamePopupTest, ThePopupCameraIsOnOnlyWhileThePopupIsOpen) {
    engine::GameObject* cam = world->CreateObject("Popup Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    // Switched off before the first run, so finding it on after Launch shows that opening the
    // popup did it.
    cam->SetActive(false);
    world->CreateObject("Cameras")->AddComponent<Root::ROOT_CameraManager>()->minigamePopupCamera1024x768.Reset(camera);
    // The second pass fails if closing the popup leaves the camera on, or if opening works just
    // once.
    for (int run = 0; run < 2; ++run) {
        Launch();
        EXPECT_TRUE(popup->IsOpen()) << run;
        EXPECT_TRUE(cam->ActiveSelf()) << run;
        minigame->OnMinigameFinish(true);
        EXPECT_FALSE(popup->IsOpen()) << run;
        EXPECT_FALSE(cam->ActiveSelf()) << run;
    }
}

// The button needs both halves of the hint. A key of nothing but spaces counts as no key, so the
// last case hides the button although its string is not empty.
TEST_F(MinigamePopupTest, TheHintButtonShowsOnlyForAPictureWithATextKey) {
    popup->HintButton.Reset(MakeButton("Hint", &popup->GetGameObject()));
    struct Case {
        bool picture;
        const char* key;
        bool shown;
    } cases[] = {{true, "darts_hint", true}, {false, "darts_hint", false}, {true, "", false}, {true, "  ", false}};
    for (const Case& c : cases) {
        minigame->_minigameTutorialData = {c.picture ? Picture("darts.png", 10, 10) : engine::Sprite{}, c.key};
        Launch();
        EXPECT_EQ(popup->HintButton->GetGameObject().ActiveSelf(), c.shown) << c.picture << "'" << c.key << "'";
        // Ends the run so that the next case opens the popup anew with its own data.
        minigame->OnMinigameFinish(true);
    }
}

// The hint popup is not told which minigame it serves; it has to follow the level's current
// gameplay, which is the launched run and not the level's core.
TEST_F(MinigamePopupTest, TheHintOverANestedMinigameShowsTheNestedMinigamesPictureAndText) {
    StartLevel();
    auto* hintObject = world->CreateObject("Hint", nullptr, true);
    hintObject->AddComponent<engine::Canvas>();
    auto* hint = hintObject->AddComponent<Root::MinigameTutorialPopup>();
    hint->_tutorialImage.Reset(world->CreateObject("Picture", hintObject, true)->AddComponent<engine::Image>());
    hint->_tutorialText.Reset(world->CreateObject("Text", hintObject, true)->AddComponent<engine::Text>());
    hint->Init();
    // The core gets a complete hint of its own, so a popup that read the level instead of the run
    // would show workshop.png and fail, not merely stay blank.
    core->_minigameTutorialData = {Picture("workshop.png", 10, 10), "workshop_hint"};
    minigame->_minigameTutorialData = {Picture("darts.png", 10, 10), "darts_hint"};
    Launch();
    // A precondition for the rest: if the run had not become the current gameplay, the checks on
    // the popup would say nothing about nesting.
    ASSERT_EQ(levelManager->CurrGameplay(), minigame);
    hint->Open();
    EXPECT_EQ(hint->_tutorialImage->sprite.texture, "darts.png");
    EXPECT_EQ(hint->_tutorialText->text, "darts_hint");

    // A blank key keeps the text the popup shows.
    minigame->_minigameTutorialData.TutorialTextId = " ";
    // Set by hand to differ from both the old key and the blank one, so an Open that wrote either
    // of them would be noticed.
    hint->_tutorialText->text = "Aim well";
    hint->Open();
    EXPECT_EQ(hint->_tutorialText->text, "Aim well");
}

// The content is 800 x 400 and each half gets at most 400 x 400. The picture is scaled by the
// smaller of the two ratios: 100 x 200 gives min(400/100, 400/200) = 2, so 200 x 400. In the last
// case the box is 400 - 20 - 30 = 350 wide and 400 - 40 = 360 high, the scale is min(3.5, 1.8) =
// 1.8, and the picture becomes 180 x 360. The text keeps the whole box whatever the picture's
// shape.
TEST_F(MinigamePopupTest, TheHintPictureKeepsItsAspectBesideTheTextBox) {
    struct Case {
        float sw, sh;  // 0: no picture
        engine::RectOffset padding;
        float spacing;
        engine::Vec2 image, text;
    } cases[] = {
        {100, 200, {}, 0, {200, 400}, {400, 400}},
        {200, 100, {}, 0, {400, 200}, {400, 400}},
        {0, 0, {}, 0, {400, 400}, {400, 400}},
        {100, 200, {10, 10, 20, 20}, 30, {180, 360}, {350, 360}},
    };
    for (const Case& c : cases) {
        auto* hintObject = world->CreateObject("Hint", nullptr, true);
        auto* hint = hintObject->AddComponent<Root::MinigameTutorialPopup>();
        engine::GameObject* content = world->CreateObject("Content", hintObject, true);
        content->GetRectTransform()->SetSizeDelta({800, 400});
        auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
        layout->padding = c.padding;
        layout->spacing = c.spacing;
        hint->_contentRect.Reset(content->GetRectTransform());
        hint->_horizontalLayoutGroup.Reset(layout);
        auto* image = world->CreateObject("Picture", content, true)->AddComponent<engine::Image>();
        auto* text = world->CreateObject("Text", content, true)->AddComponent<engine::Text>();
        hint->_tutorialImage.Reset(image);
        hint->_tutorialText.Reset(text);
        // A width of 0 leaves the image with its default sprite; with no aspect to keep, it is
        // expected to fill its box.
        if (c.sw > 0) image->sprite = Picture("hint.png", c.sw, c.sh);
        hint->SetTutorialContentSize();
        const engine::Vec2 imageSize = image->GetGameObject().GetRectTransform()->Size();
        const engine::Vec2 textSize = text->GetGameObject().GetRectTransform()->Size();
        EXPECT_NEAR(imageSize.x, c.image.x, 1e-3f) << c.sw << "x" << c.sh;
        EXPECT_NEAR(imageSize.y, c.image.y, 1e-3f) << c.sw << "x" << c.sh;
        EXPECT_NEAR(textSize.x, c.text.x, 1e-3f) << c.sw << "x" << c.sh;
        EXPECT_NEAR(textSize.y, c.text.y, 1e-3f) << c.sw << "x" << c.sh;
        // Each case builds a complete popup of its own, so the old one goes before the next is
        // made.
        world->Destroy(hintObject);
    }
}

// The minigame's record is not cleared between runs, so the expected count equals the run number.
// If every Launch connected the element once more, the second run would add two reports and the
// count would be 3 instead of 2.
TEST_F(MinigamePopupTest, AButtonElementReportsEachPressOncePerRun) {
    engine::GameObject* piece = world->CreateObject("Piece", &minigame->GetGameObject());
    auto* click = piece->AddComponent<Root::ClickCallback>();
    piece->AddComponent<Root::MinigameElementButton>();
    for (int run = 1; run <= 3; ++run) {
        Launch();
        click->Click(Root::ActionButtonEventType::ButtonDown, {});
        click->Click(Root::ActionButtonEventType::ButtonUp, {});
        EXPECT_EQ(minigame->Count("down Piece"), run);
        EXPECT_EQ(minigame->Count("up Piece"), run);
        minigame->OnMinigameFinish(false);
    }
}

// The search starts at the given transform itself and climbs through parents: Piece passes Board
// to reach the minigame, the minigame finds itself, and Stray, which has no parent, gives null.
TEST_F(MinigamePopupTest, AnElementFindsTheNearestMinigameAboveItOrNone) {
    engine::GameObject* board = world->CreateObject("Board", &minigame->GetGameObject());
    engine::GameObject* piece = world->CreateObject("Piece", board);
    engine::GameObject* stray = world->CreateObject("Stray");
    EXPECT_EQ(Root::MinigameElement::GetMinigame(&piece->GetTransform()), minigame);
    EXPECT_EQ(Root::MinigameElement::GetMinigame(&minigame->GetTransform()), minigame);
    EXPECT_EQ(Root::MinigameElement::GetMinigame(&stray->GetTransform()), nullptr);

    // Input on an element without a minigame goes nowhere.
    auto* click = stray->AddComponent<Root::ClickCallback>();
    auto* element = stray->AddComponent<Root::MinigameElementButton>();
    // Init has to accept an element with no minigame above it, and the click that follows must
    // cope with the null it leaves.
    element->Init();
    click->Click(Root::ActionButtonEventType::ButtonDown, {});
    EXPECT_EQ(element->minigame.Get(), nullptr);
    EXPECT_TRUE(minigame->heard.empty());
}

// The maximum is tested before the minimum. With a range of 0.5 to 0.5 the value 0.5 is at both
// ends, and the expected answer is a single "max"; swapping the two checks would turn it into
// "min".
TEST_F(MinigamePopupTest, ASliderElementReportsTheMaximumWhenMinimumAndMaximumMeet) {
    auto* game = world->CreateObject("Balance")->AddComponent<SliderGame>();
    engine::GameObject* holder = world->CreateObject("Holder", &game->GetGameObject(), true);
    engine::GameObject* handle = world->CreateObject("Handle", holder, true);
    engine::GameObject* sliderObject = world->CreateObject("Slider", holder, true);
    auto* bar = sliderObject->AddComponent<engine::Slider>();
    auto* element = sliderObject->AddComponent<Root::MinigameElementSlider>();
    element->handle.Reset(handle);
    element->Init();
    ASSERT_EQ(element->minigame.Get(), game);
    struct Case {
        float min, max, value;
        const char* heard;
    } cases[] = {{0, 1, 1, "max"}, {0, 1, 0, "min"}, {0, 1, 0.4f, "moved"}, {0.5f, 0.5f, 0.5f, "max"}};
    for (const Case& c : cases) {
        bar->minValue = c.min;
        bar->maxValue = c.max;
        // Set without notifying, so that the direct OnValueChanged call below is the one source of
        // a report.
        bar->SetValueWithoutNotify(c.value);
        game->heard.clear();
        element->OnValueChanged();
        EXPECT_EQ(game->heard, std::vector<std::string>{c.heard}) << c.min << " " << c.max << " " << c.value;
    }
}

}  // namespace
}  // namespace minigame_test
