// A scroll view brings one of its content's rectangles wholly into view, moving the content
// no more than it must and never past the content's edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/UiTestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"

namespace {

using engine::Vec2;

// A 200-unit-tall view over a 1000-unit-tall column of ten 100-unit rows, shown from its
// top (content y 0); row i spans content y -100i to -100(i+1).
struct ColumnWorld : enginetest::UiWorld {
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<engine::RectTransform*> rows;

    ColumnWorld() {
        engine::GameObject* view = Box("View", {0, 0}, {300, 200});
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = engine::ScrollRect::MovementType::Clamped;
        content = Box("Content", {0, 0}, {300, 1000}, view)->GetRectTransform();
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll->content.Reset(content);
        for (int i = 0; i < 10; ++i) {
            engine::RectTransform* row = Box("Row" + std::to_string(i), {0, 0}, {300, 100}, &content->GetGameObject())->GetRectTransform();
            row->SetAnchorMin({0.5f, 1});
            row->SetAnchorMax({0.5f, 1});
            row->SetPivot({0.5f, 1});
            row->SetAnchoredPosition({0, -100.0f * static_cast<float>(i)});
            rows.push_back(row);
        }
        Step();
    }
    float ContentY() const { return content->AnchoredPosition().y; }
};

TEST(ScrollToShow, MovesTheContentTheLeastThatShowsTheRowWhole) {
    struct Case {
        const char* label;
        float startY;  // the content's position before
        int row;
        float wantY;
    };
    const std::vector<Case> cases = {
        {"a row in view stays", 0, 1, 0},
        {"a row below comes up to the bottom edge", 0, 4, 300},
        {"a row half below comes up as far", 150, 3, 200},
        {"a row above comes down to the top edge", 600, 2, 200},
        {"the last row stops at the content's end", 0, 9, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ColumnWorld w;
        w.content->SetAnchoredPosition({0, c.startY});
        w.Step();
        w.scroll->ScrollToShow(*w.rows[static_cast<size_t>(c.row)]);
        EXPECT_FLOAT_EQ(w.ContentY(), c.wantY);
        // It stays put: no spring or inertia takes it elsewhere afterwards.
        w.Step(30);
        EXPECT_FLOAT_EQ(w.ContentY(), c.wantY);
    }
}

TEST(ScrollToShow, ARowTallerThanTheViewShowsItsTopWithinTheContentAndAFixedAxisNeverMoves) {
    ColumnWorld w;
    w.rows[5]->SetSizeDelta({300, 350});
    w.Step();
    w.scroll->ScrollToShow(*w.rows[5]);
    EXPECT_FLOAT_EQ(w.ContentY(), 500);
    // The last row, as tall, would leave the view past the content's end: it stops there.
    w.rows[9]->SetSizeDelta({300, 350});
    w.Step();
    w.scroll->ScrollToShow(*w.rows[9]);
    EXPECT_FLOAT_EQ(w.ContentY(), 800);

    w.scroll->vertical = false;
    w.content->SetAnchoredPosition({0, 0});
    w.Step();
    w.scroll->ScrollToShow(*w.rows[7]);
    EXPECT_FLOAT_EQ(w.ContentY(), 0);
}

}  // namespace
