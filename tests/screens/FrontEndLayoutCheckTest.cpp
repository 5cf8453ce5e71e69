// The layout check itself: each kind of fault it names is found, its named exceptions hold only
// as named, and a clean screen has none.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneLoader.h"
#include "support/LayoutCheck.h"
#include "ui/Popup.h"

namespace {

// Each object is one case, placed by its numbers. OffScreen is 200 wide around x 700, so it spans
// 600 to 800 and crosses the canvas edge at 640. Spill is 300 wide in a mask of 200. Left spans
// -100 to 100 and Right 50 to 250, so they share 50. HitArea and LockedFace are transparent but
// take hits, which excuses them; Ghost takes none and is blank. Hidden is inactive and is passed
// over.
const char* kScreen = R"({"objects": [{"name": "Canvas", "rect": {},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720]}],
  "children": [
    {"name": "Fine", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [0, 200]},
     "components": [{"type": "Image", "color": "#336699FF"}, {"type": "Button"}]},
    {"name": "Empty", "rect": {"sizeDelta": [200, 50], "anchoredPosition": [0, 100]},
     "components": [{"type": "Text", "text": "  "}]},
    {"name": "Invisible", "rect": {"sizeDelta": [50, 50], "anchoredPosition": [-300, 100]},
     "components": [{"type": "Image", "color": "#FFFFFF00"}]},
    {"name": "OffScreen", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [700, 0]},
     "components": [{"type": "Image", "color": "#FFFFFFFF"}]},
    {"name": "Masked", "rect": {"sizeDelta": [200, 200], "anchoredPosition": [-400, -200]},
     "components": [{"type": "RectMask"}],
     "children": [{"name": "Spill", "rect": {"sizeDelta": [300, 40]}, "components": [{"type": "Image", "color": "#FFFFFFFF"}]}]},
    {"name": "Left", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [0, -100]},
     "components": [{"type": "Image", "color": "#FFFFFFFF"}, {"type": "Button"}]},
    {"name": "Right", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [150, -100]},
     "components": [{"type": "Image", "color": "#FFFFFFFF"}, {"type": "Button"}]},
    {"name": "Hidden", "active": false, "rect": {"sizeDelta": [10, 10]}, "components": [{"type": "Text", "text": ""}]},
    {"name": "HitArea", "rect": {"sizeDelta": [100, 60], "anchoredPosition": [-500, 300]},
     "components": [{"type": "Image", "color": "#00000000", "raycastTarget": true}, {"type": "Button"}]},
    {"name": "LockedFace", "rect": {"sizeDelta": [100, 60], "anchoredPosition": [-350, 300]},
     "components": [{"type": "Image", "color": "#00000000", "raycastTarget": true}, {"type": "Button", "enabled": false}]},
    {"name": "Ghost", "rect": {"sizeDelta": [100, 60], "anchoredPosition": [-500, 200]},
     "components": [{"type": "Image", "color": "#00000000", "raycastTarget": false}, {"type": "Button"}]},
    {"name": "Fader", "rect": {"sizeDelta": [300, 100], "anchoredPosition": [400, 250]},
     "children": [
       {"name": "Fading", "rect": {"sizeDelta": [100, 60], "anchoredPosition": [-80, 0]}, "components": [{"type": "Image", "color": "#FFFFFF00"}]},
       {"name": "Held", "rect": {"sizeDelta": [100, 60], "anchoredPosition": [80, 0]}, "components": [{"type": "Image", "color": "#FFFFFF00"}]}]},
    {"name": "Messages", "rect": {"sizeDelta": [300, 100], "anchoredPosition": [400, -250]},
     "children": [{"name": "Line", "rect": {"sizeDelta": [280, 40]}, "components": [{"type": "Text", "text": ""}]}]}
  ]}]})";

// A clip that fades "Fading" in and out again and holds "Held" invisible all along.
const char* kFader = R"({"parameters": [], "clips": {"Pulse": {"length": 1.5, "curves": [
    {"path": "Fading", "property": "alpha", "keys": [[0, 0], [0.5, 0], [1, 1], [1.5, 0]]},
    {"path": "Held", "property": "alpha", "keys": [[0, 0], [1.5, 0]]}]}},
  "layers": [{"name": "Base", "default": "Pulse", "states": [{"name": "Pulse", "clip": "Pulse"}], "transitions": []}]})";

// Issues become "kind path" strings in a set, so their order does not matter and a repeated one
// counts once. Comparing whole sets makes an unexpected issue fail the test just as a missing one
// does.
std::set<std::string> Found(const engine::GameObject& root) {
    std::set<std::string> found;
    for (const testsupport::LayoutIssue& issue : testsupport::LayoutCheck::Check(root)) found.insert(issue.kind + " " + issue.path);
    return found;
}

// The named exceptions hold only as named: a transparent face without hits, a clip that holds
// a graphic invisible, a fade once its clip has ended and an empty text that is no popup's
// message line are all still blank.
TEST(FrontEndLayoutCheck, EachFaultIsNamedAndNothingElse) {
    engine::World world;
    engine::Scene& scene = world.CreateScene("screen");
    engine::SceneLoader::Build(world, scene, nlohmann::json::parse(kScreen), "screen.json");
    world.FinishSceneLoad(scene);
    engine::GameObject* canvas = scene.FindRoot("Canvas");
    // The animator sits on Fader because the clip's curve paths, Fading and Held, are looked up
    // below the object that carries it.
    canvas->Find("Fader")->AddComponent<engine::Animator>()->SetController(engine::AnimatorController::Parse(kFader, "fader"));
    engine::GameObject* messages = canvas->Find("Messages");
    // Making Line the popup's message text is what excuses its being empty; Empty has no such role
    // and is named blank.
    messages->AddComponent<Root::Popup>()->systemMessageText.Reset(messages->Find("Line")->GetComponent<engine::Text>());
    // The screen has the same size as the scaler's reference resolution, so one canvas unit is one
    // pixel and the numbers in the JSON can be compared directly.
    engine::RenderSystem::Of(world).SetScreenSize({1280, 720});
    // Three steps bring the clip to about 0.06 seconds. Fading is still at alpha 0, but its curve
    // rises to 1 later and the check lets it pass, whereas Held has no key above 0.
    for (int frame = 0; frame < 3; ++frame) world.Step(0.02f);
    // The overlapping pair gives one entry, under Left, and nothing is listed for Right.
    std::set<std::string> expected = {"blank Canvas/Empty", "blank Canvas/Invisible",   "clipped Canvas/OffScreen",
                                      "clipped Canvas/Masked/Spill", "overlap Canvas/Left", "blank Canvas/Ghost",
                                      "blank Canvas/Fader/Held"};
    EXPECT_EQ(Found(*canvas), expected);
    // Eighty more steps add 1.6 seconds and take the total to about 1.66, beyond the clip's 1.5.
    // Fading is back at alpha 0 with no rise to come, so it now counts as blank.
    for (int frame = 0; frame < 80; ++frame) world.Step(0.02f);
    expected.insert("blank Canvas/Fader/Fading");
    EXPECT_EQ(Found(*canvas), expected) << "the fade has ended transparent";
}

}  // namespace

namespace {

// Labels on plates: one fits, one is too long for its own rectangle, one fits its rectangle
// but that rectangle reaches past the plate, one fits by best fit, one is cut at its minimum
// size, and a left-aligned short one whose spare room runs past its plate.
const char* kLabels = R"({"objects": [{"name": "Canvas", "rect": {},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720]}],
  "children": [
    {"name": "Fits", "rect": {"sizeDelta": [300, 80], "anchoredPosition": [0, 250]}, "components": [{"type": "Image"}],
     "children": [{"name": "Label", "rect": {"sizeDelta": [280, 60]}, "components": [
       {"type": "Text", "text": "Play", "fontSize": 30, "alignment": 4, "wrap": false}]}]},
    {"name": "Long", "rect": {"sizeDelta": [300, 80], "anchoredPosition": [0, 150]}, "components": [{"type": "Image"}],
     "children": [{"name": "Label", "rect": {"sizeDelta": [280, 60]}, "components": [
       {"type": "Text", "text": "A workshop of tinkers", "fontSize": 40, "alignment": 4, "wrap": false}]}]},
    {"name": "Wide", "rect": {"sizeDelta": [120, 80], "anchoredPosition": [0, 50]}, "components": [{"type": "Image"}],
     "children": [{"name": "Label", "rect": {"sizeDelta": [400, 60]}, "components": [
       {"type": "Text", "text": "A workshop of tinkers", "fontSize": 30, "alignment": 4, "wrap": false}]}]},
    {"name": "Fitted", "rect": {"sizeDelta": [300, 80], "anchoredPosition": [0, -50]}, "components": [{"type": "Image"}],
     "children": [{"name": "Label", "rect": {"sizeDelta": [280, 60]}, "components": [
       {"type": "Text", "text": "A workshop of tinkers", "fontSize": 40, "alignment": 4, "wrap": false,
        "bestFit": true, "minFontSize": 10}]}]},
    {"name": "Floor", "rect": {"sizeDelta": [300, 80], "anchoredPosition": [0, -150]}, "components": [{"type": "Image"}],
     "children": [{"name": "Label", "rect": {"sizeDelta": [280, 60]}, "components": [
       {"type": "Text", "text": "A workshop of tinkers and their many helpers", "fontSize": 40, "alignment": 4,
        "wrap": false, "bestFit": true, "minFontSize": 30}]}]},
    {"name": "Left", "rect": {"sizeDelta": [120, 80], "anchoredPosition": [0, -250]}, "components": [{"type": "Image"}],
     "children": [{"name": "Label", "rect": {"sizeDelta": [400, 60], "anchoredPosition": [140, 0]}, "components": [
       {"type": "Text", "text": "Go", "fontSize": 30, "alignment": 3, "wrap": false}]}]}
  ]}]})";

// What a check names on a screen of labels laid out at 1280x720, as "kind path".
using LabelCheck = std::vector<testsupport::LayoutIssue> (*)(const engine::GameObject&);
// The check is passed in as a function pointer, so the overflow and unfilled tests share the same
// loading and layout. Each call builds a world of its own, and the issues are turned into strings
// before that world goes away.
std::set<std::string> NamedOn(const char* screen, LabelCheck check) {
    engine::World world;
    engine::Scene& scene = world.CreateScene("labels");
    engine::SceneLoader::Build(world, scene, nlohmann::json::parse(screen), "labels.json");
    world.FinishSceneLoad(scene);
    engine::RenderSystem::Of(world).SetScreenSize({1280, 720});
    // A few frames run before the check so that layout and text sizes are worked out from the
    // screen size set above.
    for (int frame = 0; frame < 3; ++frame) world.Step(0.02f);
    std::set<std::string> found;
    // Only the tree under Canvas is handed to the check, and the paths it gives start from there.
    for (const testsupport::LayoutIssue& issue : check(*scene.FindRoot("Canvas"))) found.insert(issue.kind + " " + issue.path);
    return found;
}

TEST(FrontEndLayoutCheck, ALabelWiderOrTallerThanItsRectangleOrItsPlateIsNamed) {
    // Long sets 40 point text in 280 units without wrapping. Wide has room in its own 400 units,
    // but its plate is 120. Floor may not shrink below 30, which is still too large for its
    // sentence. Fitted has the words of Long but may go down to 10, so it passes. Left passes
    // because the drawn text is what counts: its rectangle runs from -60 to 340 over a plate from
    // -60 to 60, and the short word starts at the left edge.
    const std::set<std::string> expected = {"overflow Canvas/Long/Label", "overflow Canvas/Wide/Label", "overflow Canvas/Floor/Label"};
    EXPECT_EQ(NamedOn(kLabels, &testsupport::LayoutCheck::Overflowing), expected);
}

// Short and long labels across buttons 110 high: a short word at a small size is named; one at
// half the button's height, a long one that shrank to fill its width, a two-line one that fills
// its height and a caption under an icon are not.
const char* kButtonLabels = R"({"objects": [{"name": "Canvas", "rect": {},
  "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720]}],
  "children": [
    {"name": "Small", "rect": {"sizeDelta": [360, 110], "anchoredPosition": [-300, 250]}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]}, "components": [
       {"type": "Text", "text": "Play", "fontSize": 40, "alignment": 4, "bestFit": true, "minFontSize": 20}]}]},
    {"name": "Filled", "rect": {"sizeDelta": [360, 110], "anchoredPosition": [300, 250]}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]}, "components": [
       {"type": "Text", "text": "Play", "fontSize": 55, "alignment": 4, "bestFit": true, "minFontSize": 27}]}]},
    {"name": "Shrunk", "rect": {"sizeDelta": [360, 110], "anchoredPosition": [-300, 50]}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]}, "components": [
       {"type": "Text", "text": "Продолжить игру", "fontSize": 55, "alignment": 4, "wrap": false, "bestFit": true, "minFontSize": 10}]}]},
    {"name": "TwoLines", "rect": {"sizeDelta": [200, 110], "anchoredPosition": [300, 50]}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Label", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -10]}, "components": [
       {"type": "Text", "text": "Nouvelle partie", "fontSize": 55, "alignment": 4, "bestFit": true, "minFontSize": 10}]}]},
    {"name": "Icon", "rect": {"sizeDelta": [150, 150], "anchoredPosition": [0, -200]}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Caption", "rect": {"sizeDelta": [220, 44], "anchoredPosition": [0, -90]}, "components": [
       {"type": "Text", "text": "Menu", "fontSize": 28, "alignment": 4}]}]}
  ]}]})";

TEST(FrontEndLayoutCheck, AShortLabelLeftSmallOnItsButtonIsNamed) {
    // Small has 40 point text on a button 110 high, a little over a third, with width to spare, so
    // it is named. Filled has 55, exactly half, and passes. Shrunk and TwoLines also start at 55,
    // but their words need the width or the height, so a smaller result is accepted. The caption
    // of Icon is centred 90 below the middle of a button that reaches down 75, so it lies mostly
    // outside and is not measured as a label that should fill it.
    EXPECT_EQ(NamedOn(kButtonLabels, &testsupport::LayoutCheck::Unfilled), (std::set<std::string>{"unfilled Canvas/Small/Label"}));
}

}  // namespace
