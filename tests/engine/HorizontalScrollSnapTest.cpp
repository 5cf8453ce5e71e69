/*
 * Drives a horizontal page scroller in a simulated UI world and checks layout, target clamping,
 * page events, navigation events and drags. The fixture builds the view, hooks recording listeners
 * to it, adds the pages and steps one frame. Tests then call ChangePage or play a scripted drag,
 * and step until IsMoving turns false. Positions follow one rule: with page p shown, the content
 * rests at minus p times the view's width.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/HorizontalScrollSnap.h"

using namespace engine;
using namespace enginetest;

namespace {

// A 400-wide view in the middle of the screen with three pages under its content.
struct SnapFixture {
    // The raw pointers below refer to objects made through this world, so they are of use only
    // while it lives.
    UiWorld ui;
    HorizontalScrollSnap* snap = nullptr;
    RectTransform* content = nullptr;
    std::vector<GameObject*> pages;
    std::vector<int> changes, ends;
    std::vector<std::pair<bool, bool>> navigation;

    explicit SnapFixture(int pageCount = 3) {
        GameObject* view = ui.Box("Pager", {0, 0}, {400, 200});
        view->AddComponent<Image>();  // takes the drags
        content = ui.Box("Content", {0, 0}, {0, 0}, view)->GetRectTransform();
        snap = view->AddComponent<HorizontalScrollSnap>();
        snap->content = content;
        // The listeners capture this, so a fixture must stay where it was built. They are added
        // before the pages, which lets the navigation record include what the arriving pages
        // announce.
        snap->onPageChange.Add([this](int p) { changes.push_back(p); });
        snap->onPageChangeEnd.Add([this](int p) { ends.push_back(p); });
        snap->onNavigationChanged.Add([this](bool prev, bool next) { navigation.emplace_back(prev, next); });
        for (int i = 0; i < pageCount; ++i) AddPage();
        ui.Step();
    }
    GameObject* AddPage() {
        // The 10 by 10 size is not the final one: after AddChild and a step the tests expect each
        // page to be as wide as the view.
        GameObject* page = ui.Box("Page" + std::to_string(pages.size()), {0, 0}, {10, 10});
        snap->AddChild(page);
        pages.push_back(page);
        return page;
    }
    // Frames until the view settles; -1 when it is still moving after max frames.
    int StepUntilSettled(int max = 600) {
        // The step comes before the check, so the smallest result is 1, also for a view that was
        // already at rest.
        for (int i = 1; i <= max; ++i) {
            ui.Step();
            if (!snap->IsMoving()) return i;
        }
        return -1;
    }
};

TEST(HorizontalScrollSnap, PagesLieSideBySideUnderTheContentAsWideAsTheView) {
    SnapFixture f;
    ASSERT_EQ(f.snap->PageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.pages[static_cast<size_t>(i)]->Parent(), &f.content->GetGameObject());
        EXPECT_FLOAT_EQ(f.pages[static_cast<size_t>(i)]->GetRectTransform()->AnchoredPosition().x, 400.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(f.pages[static_cast<size_t>(i)]->GetRectTransform()->GetRect().width, 400.0f);
    }
    EXPECT_EQ(f.snap->CurrentPage(), 0);
    EXPECT_FALSE(f.snap->IsMoving());
}

TEST(HorizontalScrollSnap, PagesFollowAWiderView) {
    SnapFixture f;
    f.snap->transitionSpeed = 100;
    f.snap->ChangePage(1);
    f.StepUntilSettled();
    f.snap->GetGameObject().GetRectTransform()->SetSizeDelta({600, 200});
    f.ui.Step();
    EXPECT_FLOAT_EQ(f.pages[2]->GetRectTransform()->AnchoredPosition().x, 1200.0f);
    EXPECT_FLOAT_EQ(f.pages[2]->GetRectTransform()->GetRect().width, 600.0f);
    // Page 1 stays the shown one through the resize, so the content moves from -400 to -600.
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().x, -600.0f);
}

TEST(HorizontalScrollSnap, AMoveAnnouncesItsPageAtTheStartAndAgainWhenSettled) {
    SnapFixture f;
    f.snap->ChangePage(2);
    EXPECT_EQ(f.changes, std::vector<int>{2});
    EXPECT_TRUE(f.snap->IsMoving());
    EXPECT_TRUE(f.ends.empty());
    // The result -1 for a view that never settles fails this check too.
    ASSERT_GT(f.StepUntilSettled(), 1);  // a glide, not a jump, at the default speed
    EXPECT_EQ(f.ends, std::vector<int>{2});
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().x, -800.0f);
    EXPECT_EQ(f.snap->CurrentPage(), 2);
}

TEST(HorizontalScrollSnap, AMoveToTheShownPageSettlesAgainWithoutAChange) {
    SnapFixture f;
    f.snap->ChangePage(0);
    EXPECT_TRUE(f.changes.empty());
    EXPECT_TRUE(f.snap->IsMoving());
    // The content already stands at its target, so one frame is enough to finish, and the end is
    // still announced.
    EXPECT_EQ(f.StepUntilSettled(), 1);
    EXPECT_EQ(f.ends, std::vector<int>{0});
}

TEST(HorizontalScrollSnap, TargetsAreClampedToThePagesThereAre) {
    const std::vector<std::tuple<int, int, int>> cases = {
        // pages, asked, reached
        {3, 10, 2}, {3, -1, 0}, {3, 1, 1}, {0, 2, 0}, {1, 1, 0},
    };
    for (const auto& [count, asked, reached] : cases) {
        // With no pages, a request for page 2 still ends on page 0 and announces that end once.
        SnapFixture f(count);
        f.snap->ChangePage(asked);
        f.StepUntilSettled();
        EXPECT_EQ(f.snap->CurrentPage(), reached) << count << " pages, asked " << asked;
        EXPECT_EQ(f.ends, std::vector<int>{reached}) << count << " pages, asked " << asked;
    }
}

TEST(HorizontalScrollSnap, AFastTransitionSettlesInOneFrame) {
    SnapFixture f;
    f.snap->transitionSpeed = 100;
    f.snap->ChangePage(1);
    EXPECT_EQ(f.StepUntilSettled(), 1);
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().x, -400.0f);
}

TEST(HorizontalScrollSnap, NavigationIsAnnouncedOnlyWhenItChanges) {
    SnapFixture f;
    // Pages 1 and 2 arriving opened the way forward once.
    EXPECT_EQ(f.navigation, (std::vector<std::pair<bool, bool>>{{false, false}, {false, true}}));
    f.navigation.clear();
    // No frame is stepped between these calls, so the announcements come from ChangePage itself.
    // The second call for page 2 alters neither direction and adds no entry.
    f.snap->ChangePage(1);
    f.snap->ChangePage(2);
    f.snap->ChangePage(2);
    f.snap->ChangePage(0);
    EXPECT_EQ(f.navigation, (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}, {false, true}}));
}

TEST(HorizontalScrollSnap, RemovingAllPagesHandsThemBackInOrder) {
    SnapFixture f;
    f.snap->ChangePage(2);
    f.StepUntilSettled();
    const std::vector<GameObject*> removed = f.snap->RemoveAllChildren();
    EXPECT_EQ(removed, f.pages);
    EXPECT_EQ(f.snap->PageCount(), 0);
    EXPECT_EQ(f.snap->CurrentPage(), 0);
    EXPECT_FALSE(f.snap->IsMoving());
    for (GameObject* page : removed) EXPECT_EQ(page->Parent(), nullptr);
}

TEST(HorizontalScrollSnap, ADragTurnsOnePageOnlyWhenItPassesTheThreshold) {
    const std::vector<std::pair<float, int>> cases = {
        // drag along x (pixels; the view is 400 wide, the threshold 0.2), page reached from page 1
        {-200, 2}, {-60, 1}, {60, 1}, {200, 0}, {-390, 2},
    };
    for (const auto& [dx, reached] : cases) {
        SnapFixture f;
        f.snap->transitionSpeed = 100;
        f.snap->ChangePage(1);
        f.StepUntilSettled();
        // The drag starts at the screen's centre, inside the view. The threshold is 0.2 * 400 = 80
        // pixels: 60 springs back to page 1, 200 turns a page, and 390, nearly a full width, still
        // turns just one. Dragging left goes forward.
        f.ui.Script().Drag({640, 320}, {640 + dx, 320}, 5);
        f.ui.Play();
        f.StepUntilSettled();
        EXPECT_EQ(f.snap->CurrentPage(), reached) << "drag " << dx;
        EXPECT_FLOAT_EQ(f.content->AnchoredPosition().x, -400.0f * static_cast<float>(reached)) << "drag " << dx;
    }
}

}  // namespace
