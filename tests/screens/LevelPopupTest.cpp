/*
 * Builds a level list by hand on the map fixture's canvas, opens and closes it, and compares two
 * views of the result: the row objects under the layout and the popup's own list of rows. The two
 * can differ for a moment, because a closed row's object stays until the frame ends, so the checks
 * after closing need a world step first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapTestWorld.h"
#include "boot/CoreComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "screens/LevelPopup.h"
#include "screens/ROOT_COMMON_LevelMenuRow.h"
#include "ui/InputManager.h"
#include "ui/SelectableButton.h"

namespace {

// The level list over the sample's six story levels; its row template has the row component
// and a button container that controllers select.
class LevelPopupTest : public map_test::MapWorld {
protected:
    void SetUp() override {
        MapWorld::SetUp();
        // Rows are copied through the component registry; the row's own registration belongs to
        // the navigation bar's family, which this list does not wait for.
        Root::RegisterCoreComponents();
        auto& registry = engine::ComponentRegistry::Global();
        // The registry is global and outlives a fixture, so a later test in the same process finds
        // the type already there and must not register it again. The buttons field is named so
        // that a copied row has its own container, which the selection checks read.
        if (!registry.Find(std::type_index(typeid(Root::ROOT_COMMON_LevelMenuRow))))
            registry.Register<Root::ROOT_COMMON_LevelMenuRow>("ROOT_COMMON_LevelMenuRow")
                .Field("_buttonsParent", &Root::ROOT_COMMON_LevelMenuRow::_buttonsParent);
        input = world->CreateObject("Input")->AddComponent<Root::InputManager>();
        engine::GameObject* o = world->CreateObject("LevelPopup", canvas, true);
        o->AddComponent<engine::Canvas>();
        popup = o->AddComponent<Root::LevelPopup>();
        engine::GameObject* list = world->CreateObject("List", o, true);
        layout = list->AddComponent<engine::VerticalLayoutGroup>();
        popup->layoutGroup.Reset(layout);
        // With no parent the template stays outside the list, so RowNames does not count it.
        engine::GameObject* row = world->CreateObject("RowTemplate", nullptr, true);
        auto* rowComponent = row->AddComponent<Root::ROOT_COMMON_LevelMenuRow>();
        engine::GameObject* buttons = world->CreateObject("Buttons", row, true);
        buttons->AddComponent<Root::SelectableButton>();
        rowComponent->_buttonsParent.Reset(buttons->GetRectTransform());
        row->SetActive(false);
        popup->rowTemplate.Reset(row);
        // Init comes last, once the layout and the row template are set.
        popup->Init();
    }
    // Names of the live rows in child order. Destroyed children can still hang under the layout
    // until the frame ends, so they are skipped.
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (const auto& child : layout->GetGameObject().Children())
            if (child->IsAlive()) names.push_back(child->Name());
        return names;
    }

    // Plain pointers to things made in SetUp; the fixture deletes none of them.
    Root::InputManager* input = nullptr;
    Root::LevelPopup* popup = nullptr;
    engine::VerticalLayoutGroup* layout = nullptr;
};

// The second round shows that closing leaves nothing behind: the names start at LevelRow_1 again
// and the count is 6, not 12.
TEST_F(LevelPopupTest, OpeningListsEveryStoryLevelAndClosingRemovesThem) {
    const std::vector<std::string> expected = {"LevelRow_1", "LevelRow_2", "LevelRow_3", "LevelRow_4", "LevelRow_5", "LevelRow_6"};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        popup->Open();
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(RowNames(), expected);
        ASSERT_EQ(popup->Rows().size(), 6u);
        Root::ROOT_COMMON_LevelMenuRow* first = popup->Rows().front().Get();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(popup->GetStartSelectableObject(), nullptr);
        // The container was given a SelectableButton and is looked up here as a SelectableObject,
        // the type the popup hands to controllers.
        EXPECT_EQ(popup->GetStartSelectableObject(), first->ButtonsParent()->GetComponent<Root::SelectableObject>());
        EXPECT_EQ(popup->GetAllSelectableObjects().size(), 6u);
        popup->Close();
        world->Step(0.02f);  // destroyed objects go at the end of the frame
        EXPECT_TRUE(RowNames().empty());
        EXPECT_TRUE(popup->Rows().empty());
    }
}

// No step separates the two calls, so the first six rows may still be children of the layout.
// RowNames leaves out the dead ones and must find 6, not 12.
TEST_F(LevelPopupTest, OpeningTwiceKeepsOneListOfRows) {
    popup->Open();
    popup->Open();
    EXPECT_EQ(popup->Rows().size(), 6u);
    EXPECT_EQ(RowNames().size(), 6u) << "the first opening's rows are gone";
}

}  // namespace
