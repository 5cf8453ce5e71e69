// The map after the workshop, as a player returns to it, at 4:3, 16:9 and a wide phone
// and in two scripts: every name stays on its plate, and the navigation bar's star pictures
// sit under their own level buttons, as many as each level has stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "GameRoad.h"
#include "core/CONSTANTS.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ROOT_LevelButton.h"
#include "screens/ROOT_NavbarPopup.h"

namespace {

struct Box {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

Box BoxOf(const engine::RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (engine::Vec2 c : corners) {
        b.minX = std::min(b.minX, c.x), b.maxX = std::max(b.maxX, c.x);
        b.minY = std::min(b.minY, c.y), b.maxY = std::max(b.maxY, c.y);
    }
    return b;
}

bool Shown(const engine::GameObject& o) { return o.ActiveInHierarchy(); }

using Screen = std::tuple<engine::Vec2, std::string>;

class MapAfterTheWorkshop : public game_road::GameRoad, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        screen_ = std::get<0>(GetParam());
        GameRoad::SetUp();
        // The language a player chose earlier, read at start-up.
        engine::SettingsStore::Of(*world_).SetString(Root::CONSTANTS::LANGUAGE_KEY, std::get<1>(GetParam()));
    }

    // Both workshop levels won; back on the map with the café's page of the bar shown.
    void ToTheMapAfterTheWorkshop() {
        ToTheMainMenu();
        ThroughTheFirstLevel();
        ThroughTheSecondLevel();
    }
};

// A name's drawn text, laid out as it is shown, lies inside the plate under it (the image it
// stands on, or its own rectangle where it has none).
TEST_P(MapAfterTheWorkshop, EveryNameStaysOnItsPlate) {
    ToTheMapAfterTheWorkshop();
    std::vector<engine::GameObject*> roots = {world_->FindByName("MapRoot"),
                                              world_->FindByName("UICanvas")->Find("Popups/NavbarPopup")};
    std::vector<std::string> out;
    int checked = 0;
    for (engine::GameObject* root : roots) {
        ASSERT_NE(root, nullptr);
        for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
            const engine::GameObject& object = text->GetGameObject();
            if (!Shown(object) || !text->Enabled() || text->text.empty()) continue;
            const engine::RectTransform* own = object.GetRectTransform();
            const engine::GameObject* parent = object.Parent();
            const bool onPlate = parent && parent->GetComponent<engine::Image>() && parent->GetRectTransform();
            const Box plate = BoxOf(onPlate ? *parent->GetRectTransform() : *own);
            const Box rect = BoxOf(*own);
            // The layout's extent on screen: its rectangle's scale, centred as the text is aligned.
            const engine::TextLayout& layout = text->CurrentLayout();
            const float scale = (rect.maxX - rect.minX) / std::max(own->GetRect().width, 1.0f);
            const float w = layout.size.x * scale, h = layout.size.y * scale;
            const float cx = (rect.minX + rect.maxX) / 2, cy = (rect.minY + rect.maxY) / 2;
            const Box drawn{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};  // world units of its canvas
            ++checked;
            const float slack = scale;  // one canvas unit
            if (drawn.minX < plate.minX - slack || drawn.maxX > plate.maxX + slack || drawn.minY < plate.minY - slack ||
                drawn.maxY > plate.maxY + slack)
                out.push_back(object.Path() + " \"" + text->text.str() + "\" " + std::to_string(int(w / scale)) + "x" +
                              std::to_string(int(h / scale)) + " on " + std::to_string(int((plate.maxX - plate.minX) / scale)) +
                              "x" + std::to_string(int((plate.maxY - plate.minY) / scale)) + " canvas units");
        }
    }
    EXPECT_GE(checked, 8) << "the markers' names and the menu's labels are shown";
    EXPECT_TRUE(out.empty()) << ::testing::PrintToString(out);
}

// Every star picture drawn in the bar lies under the button it belongs to, and a button shows
// one star picture per star of its level. Read from what was drawn: a hidden icon is faded out
// by its group, not switched off.
TEST_P(MapAfterTheWorkshop, StarsSitUnderTheirOwnButtons) {
    ToTheMapAfterTheWorkshop();
    auto* bar = PopupOf<Root::ROOT_NavbarPopup>(Ui().navbarPopup);
    ASSERT_NE(bar, nullptr);
    Steps(1);
    const engine::DrawList& list = engine::RenderSystem::Of(*world_).GetDrawList();
    auto drawnBox = [&](const engine::DrawItem& item, float& alpha) {
        Box b{1e9f, 1e9f, -1e9f, -1e9f};
        alpha = 0;
        for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            const engine::DrawVertex& v = list.vertices[i];
            b.minX = std::min(b.minX, v.screen.x), b.maxX = std::max(b.maxX, v.screen.x);
            b.minY = std::min(b.minY, v.screen.y), b.maxY = std::max(b.maxY, v.screen.y);
            alpha = std::max(alpha, v.color.a);
        }
        return b;
    };
    struct Drawn {
        const engine::GameObject* object;
        Box box;
    };
    std::vector<Drawn> items;
    for (const engine::DrawItem& item : list.items) {
        const auto* o = dynamic_cast<const engine::GameObject*>(world_->FindByInstanceId(item.object));
        if (!o || !o->IsChildOf(&bar->GetGameObject())) continue;
        float alpha = 0;
        const Box box = drawnBox(item, alpha);
        if (alpha > 0.01f) items.push_back({o, box});
    }
    std::vector<const engine::GameObject*> buttons;
    std::map<const engine::GameObject*, Box> faces;  // each button's drawn background
    for (const char* level : {"1_1", "1_2", "1_3"}) {
        Root::ROOT_LevelButton* button = bar->FindLevelButton(level);
        ASSERT_NE(button, nullptr) << level;
        buttons.push_back(&button->GetGameObject());
        const engine::GameObject* face = button->GetGameObject().Find("Visual/Background");
        ASSERT_NE(face, nullptr) << level;
        for (const Drawn& d : items)
            if (d.object == face) faces[buttons.back()] = d.box;
        ASSERT_EQ(faces.count(buttons.back()), 1u) << level << "'s button is not drawn";
    }
    std::map<const engine::GameObject*, int> stars;
    std::vector<std::string> misplaced;
    for (const Drawn& d : items) {
        const auto* image = d.object->GetComponent<engine::Image>();
        if (!image || image->sprite.texture.str().find("star") == std::string::npos) continue;
        const engine::GameObject* owner = nullptr;
        for (const engine::GameObject* button : buttons)
            if (d.object->IsChildOf(button)) owner = button;
        if (!owner) continue;  // the bar's other pages
        const float cx = (d.box.minX + d.box.maxX) / 2;
        const Box& face = faces[owner];
        // Under its own button's face: within its width, below its middle.
        if (cx < face.minX || cx > face.maxX || d.box.maxY > (face.minY + face.maxY) / 2) misplaced.push_back(d.object->Path());
        ++stars[owner];
    }
    EXPECT_TRUE(misplaced.empty()) << ::testing::PrintToString(misplaced);
    // Level 1_1 is open: its three star slots; the locked levels show none.
    EXPECT_EQ(stars[buttons[0]], 3);
    EXPECT_EQ(stars[buttons[1]], 0);
    EXPECT_EQ(stars[buttons[2]], 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, MapAfterTheWorkshop,
                         ::testing::Combine(::testing::Values(engine::Vec2{800, 600}, engine::Vec2{1280, 720}, engine::Vec2{2400, 1080}),
                                            ::testing::Values(std::string("en"), std::string("ru"))),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             const engine::Vec2 size = std::get<0>(info.param);
                             return "At" + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + "In" +
                                    std::get<1>(info.param);
                         });

}  // namespace
