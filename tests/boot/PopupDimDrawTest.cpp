// The shared dim behind an open popup, as the base scene draws it on the main menu: one
// translucent quad over the whole screen, between the screen under it and the popup, so a
// window fills the screen once for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boot/MainMenuState.h"
#include "boot/ROOT_MainManager.h"
#include "core/CoreTestSupport.h"
#include "core/Reach.h"
#include "core/StateManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/RenderSystem.h"
#include "framework/MechanicsConnector.h"
#include "support/FreshStart.h"
#include "ui/ConfirmationPopup.h"
#include "ui/Popup.h"
#include "ui/ROOT_UIManager.h"

namespace {

// Indices in the draw list of the items drawn by object and its descendants.
void ItemsUnder(const engine::DrawList& list, const engine::GameObject& object, std::vector<size_t>& out) {
    // Items carry the instance id of the object that drew them, so the list is scanned once for
    // each object in the subtree. Indices are appended, an object's own before its children's, so
    // out must start empty and need not end up sorted.
    for (size_t i = 0; i < list.items.size(); ++i)
        if (list.items[i].object == object.InstanceId()) out.push_back(i);
    for (const auto& child : object.Children()) ItemsUnder(list, *child, out);
}

class PopupDimDrawTest : public coretest::CoreFixture {
protected:
    // The settings store is opened before the base scene loads, so start-up already finds it open.
    // The fixture then waits for the main menu and answers the fresh-start question, because a
    // popup still open would spoil the count of zero each case begins with.
    void SetUp() override {
        CoreFixture::SetUp();
        Mechanics::MechanicsConnector::Init();
        ASSERT_TRUE(engine::SettingsStore::Of(*world_).Open(saveDir_));
        ASSERT_NE(engine::SceneFiles::Of(*world_).LoadScene("base", engine::LoadSceneMode::Single), nullptr);
        ASSERT_TRUE(StepUntil([] {
            // In the first frames the manager, its state machine or the top state may not be there
            // yet, so each is tested before the next is used.
            Root::ROOT_MainManager* main = Root::Reach<Root::ROOT_MainManager>();
            return main && main->StateManager() && dynamic_cast<Root::MainMenuState*>(main->StateManager()->Peek());
        }));
        ASSERT_TRUE(testsupport::AnswerFreshStart(*world_));
        Steps(90);  // the profile popup's close and the menu's fade are over
    }
    // The store is reached through the world, so it is closed while the world still exists. The
    // world goes before the base fixture cleans up.
    void TearDown() override {
        engine::SettingsStore::Of(*world_).Close();
        world_.reset();
        CoreFixture::TearDown();
    }
};

// One way to bring up a popup. open returns the popup it opened, or null, which fails the test;
// close must leave no popup open, because the cases share one world and run one after another.
struct Case {
    const char* label;
    std::function<Root::Popup*(Root::ROOT_UIManager&)> open;
    std::function<void(Root::Popup&)> close;
};

TEST_F(PopupDimDrawTest, AnOpenPopupsDimIsOneTranslucentQuadOverTheScreenUnderThePopup) {
    Root::ROOT_UIManager* ui = Root::Reach<Root::ROOT_UIManager>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->popupDim.Get(), nullptr);
    const std::vector<Case> cases = {
        {"the settings popup, the dim among the popups",
         [](Root::ROOT_UIManager& u) {
             Root::Popup* p = u.settingsPopup.Get();
             if (p) p->Open();
             return p;
         },
         [](Root::Popup& p) { p.Close(); }},
        {"the quit question, the dim moved with it to the top layer",
         [](Root::ROOT_UIManager&) {
             Root::Reach<Root::ROOT_MainManager>()->EscapeContent();
             return Root::Reach<Root::ROOT_UIManager>()->confirmationPopup.Get();
         },
         [](Root::Popup&) { Root::Reach<Root::ROOT_MainManager>()->EscapeContent(); }},  // answers no
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ui->OpenedPopupsCount(), 0);
        Root::Popup* popup = c.open(*ui);
        ASSERT_NE(popup, nullptr);
        Steps(60);  // the menu's fade before a question, and the popup's opening
        ASSERT_TRUE(popup->IsOpen());
        engine::GameObject* dim = ui->popupDim.Get();
        ASSERT_TRUE(dim->ActiveInHierarchy());

        const engine::RenderSystem& render = engine::RenderSystem::Of(*world_);
        const engine::DrawList& list = render.GetDrawList();
        std::vector<size_t> dimItems, popupItems;
        ItemsUnder(list, *dim, dimItems);
        ItemsUnder(list, popup->GetGameObject(), popupItems);
        // ItemsUnder also gathers what the children draw, so a single index means the whole dim
        // subtree makes one draw.
        ASSERT_EQ(dimItems.size(), 1u) << "a dim draws one item, none of its own children";
        const engine::DrawItem& item = list.items[dimItems[0]];
        EXPECT_EQ(item.kind, engine::DrawKind::Solid);
        EXPECT_EQ(item.vertexCount, 4u);
        EXPECT_EQ(item.indexCount, 0u) << "a plain quad, not a mesh";
        const engine::Rect bounds = list.ScreenBounds(item);
        const engine::Vec2 screen = render.ScreenSize();
        // The quad may reach past the screen but not fall short of it. On a screen 1920 wide,
        // edges at -10 and 1930 pass, while a right edge at 1919 fails.
        EXPECT_LE(bounds.xMin(), 0.0f);
        EXPECT_LE(bounds.yMin(), 0.0f);
        EXPECT_GE(bounds.xMax(), screen.x);
        EXPECT_GE(bounds.yMax(), screen.y);
        EXPECT_GT(item.color.a, 0.0f);
        EXPECT_LT(item.color.a, 1.0f) << "what lies under the dim still shows through";
        ASSERT_FALSE(popupItems.empty());
        // The position in the list is the drawing order. With the dim at index 12, popup items at
        // 13 and 14 pass and one at 11 would lie beneath it.
        for (size_t i : popupItems) EXPECT_GT(i, dimItems[0]) << "the popup is drawn over its dim";
        EXPECT_GT(dimItems[0], 0u) << "the menu is drawn under the dim";

        c.close(*popup);
        Steps(60);
        ASSERT_FALSE(popup->IsOpen());
        EXPECT_FALSE(dim->ActiveInHierarchy());
        // ItemsUnder only appends, so a new vector is needed here; reusing dimItems would keep the
        // index found while the popup was open.
        std::vector<size_t> after;
        ItemsUnder(render.GetDrawList(), *dim, after);
        EXPECT_TRUE(after.empty()) << "a hidden dim draws nothing";
    }
}

}  // namespace
