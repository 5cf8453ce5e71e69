/*
 * Drives the three togglable components with state strings and checks which objects end up active.
 * Togglable shows one of its children, SimpleTogglable switches its own object, and
 * ObjectTogglable switches a list while its own object stays as it is. The fixture records what
 * the hub's TogglableEnabled event sends, so tests can also check who gets told. An empty state
 * string stands for a plain toggle, and other strings ask for a particular state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PathFixture.h"
#include "story/ObjectTogglable.h"
#include "story/SimpleTogglable.h"
#include "story/Togglable.h"

namespace {

class TogglableTest : public storytest::PathFixture {
protected:
    void SetUp() override {
        PathFixture::SetUp();
        // The hub comes from the base fixture, so the base SetUp has to run before this listener
        // is added.
        hub->TogglableEnabled.Add([this](engine::GameObject* object) { enabled.push_back(object); });
    }
    // The index of the one child shown, -1 for none, -2 for several.
    static int Shown(const engine::GameObject& object) {
        // The first active child stores its index, and a further one turns the result into -2,
        // which then sticks. Children 0 and 2 active give 0, then -2.
        int shown = -1;
        for (size_t i = 0; i < object.ChildCount(); ++i)
            if (object.Child(i)->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    Root::Togglable* Cycling(int children) {
        engine::GameObject* object = world->CreateObject("door");
        // The children have to exist before Init(), which shows the first one and warns if there
        // is none.
        for (int i = 0; i < children; ++i) world->CreateObject("state" + std::to_string(i), object);
        auto* togglable = object->AddComponent<Root::Togglable>();
        togglable->Init();
        return togglable;
    }
    std::vector<engine::GameObject*> enabled;
};

TEST_F(TogglableTest, AChildCyclingTogglableShowsOneChildAtATime) {
    Root::Togglable* togglable = Cycling(3);
    EXPECT_EQ(Shown(togglable->GetGameObject()), 0);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        togglable->Toggle("");
        shown.push_back(Shown(togglable->GetGameObject()));
        EXPECT_EQ(togglable->state, shown.back());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(TogglableTest, ANamedStateShowsEveryChildOfThatName) {
    struct Case {
        std::string state;
        int shown, stateAfter;
    } const cases[] = {{"state2", 2, 2}, {"state0", 0, 0}, {"nosuch", -1, 1}};
    // The empty toggle first moves the state from 0 to 1, so a request for state0 needs a real
    // change. An unknown name hides all three children, yet state keeps the 1 from before.
    for (const Case& c : cases) {
        Root::Togglable* togglable = Cycling(3);
        togglable->Toggle("");
        togglable->Toggle(c.state);
        EXPECT_EQ(Shown(togglable->GetGameObject()), c.shown) << c.state;
        EXPECT_EQ(togglable->state, c.stateAfter) << c.state;
        world->Destroy(togglable->gameObject());
        world->Step(0.1f);
    }
}

TEST_F(TogglableTest, AChildCyclingTogglableWithoutChildrenIsReportedAndNeverChanges) {
    Root::Togglable* togglable = Cycling(0);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], "Use SimpleTogglable Component for this object door");
    togglable->Toggle("");
    togglable->Toggle("x");
    EXPECT_EQ(togglable->state, 0);
    EXPECT_TRUE(togglable->GetGameObject().ActiveSelf());
}

TEST_F(TogglableTest, ASimpleTogglableSwitchesItselfAndTellsTheHub) {
    engine::GameObject* lamp = world->CreateObject("lamp");
    auto* togglable = lamp->AddComponent<Root::SimpleTogglable>();
    struct Case {
        std::string state;
        bool before, after;
    } const cases[] = {{"0", true, false}, {"5", false, true}, {"x", true, false}, {"", false, true}, {"", true, false}, {"-1", false, true}};
    // The lamp starts opposite to the expected result, so doing nothing fails. 0 switches off,
    // other numbers such as 5 and -1 switch on, and an empty string flips. The hub hears of
    // switching off as well as on, once per toggle.
    for (const Case& c : cases) {
        lamp->SetActive(c.before);
        enabled.clear();
        togglable->Toggle(c.state);
        EXPECT_EQ(lamp->ActiveSelf(), c.after) << "'" << c.state << "'";
        EXPECT_EQ(enabled, (std::vector<engine::GameObject*>{lamp})) << "'" << c.state << "'";
    }
}

TEST_F(TogglableTest, ResettingASimpleTogglableAppliesItsInitialState) {
    engine::GameObject* lamp = world->CreateObject("lamp");
    auto* togglable = lamp->AddComponent<Root::SimpleTogglable>();
    togglable->initState = false;
    togglable->Init();
    EXPECT_FALSE(lamp->ActiveSelf());
    togglable->initState = true;
    togglable->Init();
    EXPECT_TRUE(lamp->ActiveSelf());
    // Unlike Toggle(), Init() changes the object without telling the hub.
    EXPECT_TRUE(enabled.empty());
}

TEST_F(TogglableTest, AnObjectTogglableSwitchesItsListTogether) {
    engine::GameObject* sign = world->CreateObject("sign");
    auto* togglable = sign->AddComponent<Root::ObjectTogglable>();
    engine::GameObject* a = world->CreateObject("a");
    engine::GameObject* b = world->CreateObject("b");
    togglable->objectsToToggle = {a, b};
    struct Case {
        std::string state;
        bool ownState, listed;
        // 1 shows the list and 2 hides it. Text that is no number and a number too large for an
        // int also hide it, each with its own warning. In the two rows with an empty state the
        // list starts out equal to the sign's own state and ends opposite to it.
        std::vector<std::string> warnings;
    } const cases[] = {
        {"1", true, true, {}},
        {"2", true, false, {}},
        {"abc", true, false, {"TOGGLE cannot find state \"abc\""}},
        {"99999999999", true, false, {"TOGGLE illegal state:  \"99999999999\""}},
        {"", true, false, {}},
        {"", false, true, {}},
    };
    for (const Case& c : cases) {
        Warnings().clear();
        sign->SetActive(c.ownState);
        a->SetActive(!c.listed);
        b->SetActive(!c.listed);
        togglable->Toggle(c.state);
        EXPECT_EQ(a->ActiveSelf(), c.listed) << "'" << c.state << "'";
        EXPECT_EQ(b->ActiveSelf(), c.listed) << "'" << c.state << "'";
        EXPECT_EQ(sign->ActiveSelf(), c.ownState) << "'" << c.state << "'";
        ASSERT_EQ(Warnings().size(), c.warnings.size()) << "'" << c.state << "'";
        for (size_t i = 0; i < c.warnings.size(); ++i)
            EXPECT_NE(Warnings()[i].find(c.warnings[i]), std::string::npos) << Warnings()[i];
    }
}

TEST_F(TogglableTest, AnEmptyEntryOfAnObjectTogglableIsReportedAndSkipped) {
    engine::GameObject* sign = world->CreateObject("sign");
    auto* togglable = sign->AddComponent<Root::ObjectTogglable>();
    engine::GameObject* a = world->CreateObject("a");
    // The null entry comes first to show that the rest of the list is still switched after it.
    togglable->objectsToToggle = {nullptr, a};
    a->SetActive(false);
    togglable->Toggle("1");
    EXPECT_TRUE(a->ActiveSelf());
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0], "sign : Objects To Toggle contains null.");
}

}  // namespace
