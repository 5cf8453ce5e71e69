/*
 * Checks what the duel's HUD shows and accepts. A panel is bound to a character with
 * SetCharacterToRead and reads it again when the bus reports a change, so tests set a character's
 * fields directly, raise an event and then look at the panel. The first fixture has two characters
 * and one HUD without a board; the next puts a menu over two further layouts, where only the
 * current one is served. The last runs the level flow itself, which does the binding that the
 * other tests do by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/CoreComponents.h"
#include "core/CONSTANTS.h"
#include "core/ROOT_DebugManager.h"
#include "core/Switches.h"
#include "engine/core/Log.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/match3/M3_Character.h"
#include "mechanics/match3/M3_ChaosManaNode.h"
#include "mechanics/match3/M3_CoinNode.h"
#include "mechanics/match3/M3_DiamondNode.h"
#include "mechanics/match3/M3_FireNode.h"
#include "mechanics/match3/M3_IceNode.h"
#include "mechanics/match3/M3_MoonManaNode.h"
#include "mechanics/match3/M3_SkullNode.h"
#include "mechanics/match3/M3_StarManaNode.h"
#include "mechanics/match3/M3_SunManaNode.h"
#include "mechanics/match3/M3_DuelFixture.h"
#include "mechanics/match3/M3_GameplayCore.h"
#include "mechanics/match3/M3_IngameMenu.h"
#include "mechanics/match3/M3_LevelFixture.h"
#include "mechanics/match3/M3_UIManager.h"
#include "mechanics/match3/M3_ScreensFixture.h"

namespace {

using Match3::M3_Character;
using Match3::M3_CharacterStatsUI;
using Match3::M3_CharacterType;
using Match3::M3_SpellButtonUI;

// A hero with two spells against a crow with one, and a HUD whose panels follow them.
class M3HudTest : public Match3Test::DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        // The panels copy their templates, which keeps only registered components.
        Root::RegisterCoreComponents();
        // The four costs stand in the order chaos, sun, moon, star. Heal takes 10 sun and Fireball
        // 10 chaos and 5 moon, so the two can be made affordable independently.
        heal = Match3Test::MakeSpell("HEAL", "Heal", {0, 10, 0, 0});
        fireball = Match3Test::MakeSpell("DAMAGE", "Fireball", {10, 0, 5, 0});
        peck = Match3Test::MakeSpell("DAMAGE", "Peck", {4, 0, 0, 0});
        // Health is given as maximum, then current, followed by the limits of the chaos, sun, moon
        // and star pools. The hero's numbers all differ, so that a bar wired to the wrong one is
        // noticed.
        hero.Init("hero_2", 100, 80, 30, 25, 20, 15, &crow, nullptr, {heal, fireball}, M3_CharacterType::PlayerOne);
        crow.Init("crow_1", 40, 40, 20, 20, 20, 20, &hero, nullptr, {peck}, M3_CharacterType::AI);
        parts = Match3Test::MakeHud(world, "HUD Vertical");
        world.Step(1.0f / 60.0f);
    }

    // Binding is kept out of SetUp because a panel takes over values at that moment, and some
    // tests prepare the character first. The flag marks the computer's panel, which hides coins
    // and diamonds and keeps its spells from being pressed.
    void Bind() {
        parts.player->SetCharacterToRead(&hero, false);
        parts.opponent->SetCharacterToRead(&crow, true);
    }

    // The states come in the order of the character's spells, so for the hero the first is Heal
    // and the second Fireball.
    static std::vector<bool> Interactable(const M3_CharacterStatsUI& panel) {
        std::vector<bool> states;
        for (const auto& button : panel.AllSpellButtons()) states.push_back(button.Get()->Button()->interactable);
        return states;
    }

    // These two stand beside the base fixture's player and opponent, which have no spells and are
    // not bound to a panel here.
    M3_Character hero, crow;
    std::shared_ptr<Match3::M3_Spell> heal, fireball, peck;
    Match3Test::HudParts parts;
};

TEST_F(M3HudTest, APanelShowsItsCharacterWhenTheLevelBindsIt) {
    // Each pool gets a number of its own, so a panel that mixes up two pools cannot pass.
    hero.ChaosMana = 5;
    hero.SunMana = 6;
    hero.MoonMana = 7;
    hero.StarMana = 8;
    hero.CoinNumber = 9;
    hero.FireValue = 30;
    Bind();
    M3_CharacterStatsUI& panel = *parts.player;
    EXPECT_EQ(panel.CharacterNameText()->text.str(), "hero");
    EXPECT_FLOAT_EQ(panel.CharacterHealthSlider()->maxValue, 100);
    EXPECT_FLOAT_EQ(panel.CharacterHealthSlider()->Value(), 80);
    const Match3::ManaSliderStorage& mana = panel.ManaSliders();
    struct Pool {
        const engine::Weak<Match3::M3_ManaSliderUI>& bar;
        float max;
        const char* count;
    } pools[] = {{mana.chaosSlider, 30, "5"}, {mana.sunSlider, 25, "6"}, {mana.moonSlider, 20, "7"}, {mana.starSlider, 15, "8"}};
    for (const Pool& pool : pools) {
        SCOPED_TRACE(pool.count);
        EXPECT_FLOAT_EQ(pool.bar.Get()->Slider()->maxValue, pool.max);
        EXPECT_EQ(pool.bar.Get()->Count()->text.str(), pool.count);
        // The expected text serves as the expected number as well: "5" must be both the count
        // shown and the bar's value.
        EXPECT_FLOAT_EQ(pool.bar.Get()->Slider()->Value(), std::stof(pool.count));
    }
    // The counts wait for the first refresh; the meters show only once a refresh finds them up.
    EXPECT_EQ(panel.CoinNumber()->text.str(), "0");
    EXPECT_EQ(panel.DiamondNumber()->text.str(), "0");
    EXPECT_TRUE(panel.CoinNumber()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.fireSlider.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel.iceSlider.Get()->GetGameObject().ActiveSelf());
    // The meter already holds the fire value while it is hidden; binding sets the value, and only
    // a refresh decides whether it is shown.
    EXPECT_FLOAT_EQ(panel.fireSlider.Get()->Value(), 30);

    // One button per spell in the character's order, each with the four pools' costs.
    ASSERT_EQ(panel.AllSpellButtons().size(), 2u);
    const M3_SpellButtonUI* first = panel.AllSpellButtons()[0].Get();
    const M3_SpellButtonUI* second = panel.AllSpellButtons()[1].Get();
    EXPECT_EQ(first->SpellNameText()->text.str(), "Heal");
    EXPECT_EQ(second->SpellNameText()->text.str(), "Fireball");
    // Reads the cost texts in the order of the entries under the button, which must be the order
    // of the pools.
    auto costs = [](const M3_SpellButtonUI& button) {
        std::vector<std::string> texts;
        for (const auto& entry : button.manaCostsParent.Get()->GetGameObject().Children())
            texts.push_back(entry->GetComponent<Match3::M3_ManaCostUI>()->costText.Get()->text.str());
        return texts;
    };
    // A pool the spell does not use is shown as "0" and not left out, so a button has four entries
    // whatever the spell costs.
    EXPECT_EQ(costs(*first), (std::vector<std::string>{"0", "10", "0", "0"}));
    EXPECT_EQ(costs(*second), (std::vector<std::string>{"10", "0", "5", "0"}));
    // Two children for two spells: nothing but the buttons made for this character may stand under
    // the spell area.
    EXPECT_EQ(parts.player->SpellRect()->GetGameObject().ChildCount(), 2u);

    // The computer's panel never shows coins or diamonds.
    EXPECT_EQ(parts.opponent->CharacterNameText()->text.str(), "crow");
    EXPECT_FALSE(parts.opponent->CoinNumber()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(parts.opponent->DiamondNumber()->GetGameObject().ActiveSelf());
    EXPECT_EQ(parts.opponent->AllSpellButtons().size(), 1u);
}

TEST_F(M3HudTest, ClearedTilesFlyToTheBarsAndCountersOfTheBoundPanels) {
    Bind();
    // A bar's target is the handle of its slider, not the bar as a whole, so a tile flies to where
    // the bar currently ends.
    auto handle = [](engine::Slider* slider) { return &slider->handleRect.Get()->GetGameObject(); };
    const M3_CharacterStatsUI& mine = *parts.player;
    const M3_CharacterStatsUI& theirs = *parts.opponent;
    const Match3::ManaSliderStorage& mana = mine.ManaSliders();
    // All the tiles can share one object without a board, because they are only asked for their
    // target and never moved.
    engine::GameObject* holder = world.CreateObject("Tiles");
    struct Case {
        const char* kind;
        Match3::M3_NodePiece* tile;
        engine::GameObject* target;
    } cases[] = {
        // What hurts flies to the opponent's health; what the mover gains flies to its own panel.
        {"skull", holder->AddComponent<Match3::M3_SkullNode>(), handle(theirs.CharacterHealthSlider())},
        {"fire", holder->AddComponent<Match3::M3_FireNode>(), handle(theirs.CharacterHealthSlider())},
        {"ice", holder->AddComponent<Match3::M3_IceNode>(), handle(theirs.CharacterHealthSlider())},
        {"coin", holder->AddComponent<Match3::M3_CoinNode>(), &mine.CoinNumber()->GetGameObject()},
        {"diamond", holder->AddComponent<Match3::M3_DiamondNode>(), &mine.DiamondNumber()->GetGameObject()},
        {"chaos", holder->AddComponent<Match3::M3_ChaosManaNodePiece>(), handle(mana.chaosSlider.Get()->Slider())},
        {"sun", holder->AddComponent<Match3::M3_SunManaNodePiece>(), handle(mana.sunSlider.Get()->Slider())},
        {"moon", holder->AddComponent<Match3::M3_MoonManaNode>(), handle(mana.moonSlider.Get()->Slider())},
        {"star", holder->AddComponent<Match3::M3_StarManaNodePiece>(), handle(mana.starSlider.Get()->Slider())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // If target and answer were both null, the comparison below would pass, so a missing
        // target is ruled out first.
        ASSERT_NE(c.target, nullptr);
        // The argument is the character who made the match: the hero's skull goes to the crow's
        // health and the hero's coin to the hero's own counter.
        EXPECT_EQ(c.tile->GetTargetToFly(&hero), c.target);
    }
    // The computer's clears fly to the player's health.
    EXPECT_EQ(cases[0].tile->GetTargetToFly(&crow), handle(mine.CharacterHealthSlider()));
}

TEST_F(M3HudTest, EveryRefreshShowsHealthManaAndThePlayersCountsButNeverTheComputers) {
    Bind();
    // Writing these fields tells nobody. They become visible with the refresh that the mana gain
    // below sets off, which shows that a refresh reads everything and not only what changed.
    hero.CoinNumber = 12;
    hero.DiamondNumber = 3;
    crow.CoinNumber = 4;
    hero.IncreaseManaValue(Match3::M3_ManaType::manaMoon, 6);  // tells the bus
    EXPECT_EQ(parts.player->CoinNumber()->text.str(), "12");
    EXPECT_EQ(parts.player->DiamondNumber()->text.str(), "3");
    EXPECT_EQ(parts.player->ManaSliders().moonSlider.Get()->Count()->text.str(), "6");
    // The crow does have 4 coins, so "0" means that the computer's count is left out of the
    // refresh.
    EXPECT_EQ(parts.opponent->CoinNumber()->text.str(), "0");
    EXPECT_FALSE(parts.opponent->CoinNumber()->GetGameObject().ActiveSelf());

    // Damage sets off a refresh by itself: 40 less 15 leaves 25 on the bar, while its maximum
    // stays at 40.
    crow.TakeDamage(15);
    EXPECT_FLOAT_EQ(parts.opponent->CharacterHealthSlider()->Value(), 25);
    EXPECT_FLOAT_EQ(parts.opponent->CharacterHealthSlider()->maxValue, 40);
    // The end of a turn refreshes too.
    hero.SetCurrentHp(50);
    // Setting the health directly, as above, raises nothing, so the change on the bar comes from
    // this event alone.
    bus->OnTurnEnded(hero);
    EXPECT_FLOAT_EQ(parts.player->CharacterHealthSlider()->Value(), 50);
}

TEST_F(M3HudTest, AMeterShowsExactlyWhileItsValueIsAboveOne) {
    Bind();
    // A value of exactly 1 hides the meter and 1.01 shows it. The steps run on one bound panel and
    // cross the limit in both directions, so a meter that appears but does not go away again would
    // fail.
    const struct {
        float value;
        bool shown;
    } steps[] = {{1, false}, {1.5f, true}, {1, false}, {0.5f, false}, {20, true}, {1.01f, true}, {0, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.value);
        hero.FireValue = step.value;
        hero.IceValue = step.value;
        bus->OnPlayerStateAffected();
        EXPECT_EQ(parts.player->fireSlider.Get()->GetGameObject().ActiveSelf(), step.shown);
        EXPECT_EQ(parts.player->iceSlider.Get()->GetGameObject().ActiveSelf(), step.shown);
    }
}

TEST_F(M3HudTest, ASpellButtonTakesTapsOnlyInItsCastersTurnWithTheManaForIt) {
    Bind();
    const struct {
        const char* name;
        bool heroTurn;
        int sun;
        bool healOn;
    } cases[] = {{"own turn, enough", true, 10, true},
                 {"own turn, short", true, 9, false},
                 {"other's turn, enough", false, 30, false},
                 {"other's turn, short", false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hero.IsCurrentTurn = c.heroTurn;
        // The crow gets the turn and 20 chaos, far more than the 4 that Peck costs, so neither
        // turn nor mana can be what keeps its button off. The two turn flags are independent, and
        // the hero may hold the turn at the same time.
        crow.IsCurrentTurn = true;
        // Heal costs 10 sun: exactly 10 is enough and 9 is not.
        hero.SunMana = c.sun;
        crow.ChaosMana = 20;
        // The fields above are plain writes; the buttons are judged again only with this event.
        bus->OnPlayerStateAffected();
        // The fireball needs chaos and moon the hero never has here.
        EXPECT_EQ(Interactable(*parts.player), (std::vector<bool>{c.healOn, false}));
        // The computer's spells are never the player's to press.
        EXPECT_EQ(Interactable(*parts.opponent), (std::vector<bool>{false}));
    }
}

TEST_F(M3HudTest, ATapCastsOnlyWhenTheSpellCanActAndAFailedCastIsReportedWithoutTakingMana) {
    Bind();
    M3_SpellButtonUI& button = *parts.player->AllSpellButtons()[0].Get();
    // The mana covers Heal exactly, so a refused tap cannot be put down to a lack of it.
    hero.SunMana = 10;
    // The test's HEAL spell has no action behind it, so casting it must fail, and the report is
    // the button's fixed message followed by the reason with the spell's id.
    const std::string reported = std::string(M3_SpellButtonUI::NO_ACTION_MESSAGE) + "spell HEAL has no action";

    // A tap that reaches the button out of turn (a script, a frame late) does nothing.
    hero.IsCurrentTurn = false;
    Root::Reach<Root::Switches>().DebugMode(true);
    {
        engine::LogCapture capture;
        // Raising the click event directly does not ask whether the button is interactable, so the
        // handler has to check the turn on its own.
        button.Button()->onClick.Raise();
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
    }
    hero.IsCurrentTurn = true;
    {
        // A fresh capture for the second tap keeps its report apart from the silence expected of
        // the first.
        engine::LogCapture capture;
        button.Button()->onClick.Raise();
        EXPECT_TRUE(capture.Contains(reported, engine::LogLevel::Error));
    }
    // The switch is put back once the captures are done, so that debug mode does not stay on
    // beyond them.
    Root::Reach<Root::Switches>().DebugMode(false);
    // Mana may be taken only for a cast that worked; a failed one leaves all 10.
    EXPECT_EQ(hero.SunMana, 10);
}

TEST_F(M3HudTest, AMatchSwitchesThatCharactersSpellsOffUntilTheNextRefresh) {
    Bind();
    hero.IsCurrentTurn = true;
    hero.SunMana = 20;
    hero.ChaosMana = 20;
    hero.MoonMana = 20;
    // With 20 in each pool needed both spells are affordable, and this refresh switches them on,
    // so a later change to off can come only from a match.
    bus->OnPlayerStateAffected();
    ASSERT_EQ(Interactable(*parts.player), (std::vector<bool>{true, true}));

    // The crow's match must leave the hero's panel alone; the event carries the character, and a
    // panel answers only for its own.
    bus->OnMatchForCharacter(&crow);
    EXPECT_EQ(Interactable(*parts.player), (std::vector<bool>{true, true}));
    bus->OnMatchForCharacter(&hero);
    EXPECT_EQ(Interactable(*parts.player), (std::vector<bool>{false, false}));
    bus->OnTurnEnded(hero);
    EXPECT_EQ(Interactable(*parts.player), (std::vector<bool>{true, true}));
    // The buttons are switched off a second time to show that the general refresh brings them back
    // just as the end of a turn does.
    bus->OnMatchForCharacter(&hero);
    bus->OnPlayerStateAffected();
    EXPECT_EQ(Interactable(*parts.player), (std::vector<bool>{true, true}));
}

TEST_F(M3HudTest, AClearedPanelKeepsNoSpellButtonAndIgnoresRefreshesUntilTheNextCharacter) {
    Bind();
    parts.player->Clear();
    // The step gives the removed button objects time to leave the hierarchy before the children
    // are counted.
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(parts.player->AllSpellButtons().empty());
    EXPECT_EQ(parts.player->SpellRect()->GetGameObject().ChildCount(), 0u);
    EXPECT_EQ(parts.player->CharacterReading(), nullptr);

    hero.SetCurrentHp(10);
    hero.CoinNumber = 5;
    bus->OnPlayerStateAffected();
    // The cleared panel still shows the 80 from binding although the hero now has 10: clearing
    // lets go of the character but does not reset what is on display.
    EXPECT_FLOAT_EQ(parts.player->CharacterHealthSlider()->Value(), 80);
    EXPECT_EQ(parts.player->CoinNumber()->text.str(), "0");

    // The next level's character gets buttons of its own only.
    M3_Character next;
    // One spell against the hero's two, so a button left over from the previous character would
    // show in the count.
    next.Init("mage_1", 60, 60, 10, 10, 10, 10, &crow, nullptr, {peck}, M3_CharacterType::PlayerOne);
    parts.player->SetCharacterToRead(&next, false);
    ASSERT_EQ(parts.player->AllSpellButtons().size(), 1u);
    EXPECT_EQ(parts.player->AllSpellButtons()[0].Get()->SpellNameText()->text.str(), "Peck");
    EXPECT_EQ(parts.player->CharacterNameText()->text.str(), "mage");
}

TEST_F(M3HudTest, TheHintButtonAsksForOneHintPerTapHoweverOftenTheHudIsPrepared) {
    engine::GameObject* arena = world.CreateObject("Arena");
    arena->AddComponent<Match3::M3_GameplayCore>();
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::MATCH_3);
    // Taken before the first Init, this is the number of listeners without the one for the hint.
    const size_t others = parts.hintButton->onClick.Count();
    // The menu prepares the HUD on every activation, level after level; a tap without a board
    // hints nothing and breaks nothing.
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        parts.hud->Init();
        parts.hud->Init();
        // Init runs twice per round, six times in all, yet the hint's listener must be there once;
        // otherwise a single tap would ask for several hints.
        EXPECT_EQ(parts.hintButton->onClick.Count(), others + 1);
        parts.hintButton->Press();
    }
}

// The in-game menu over the two layouts: only the current one takes the characters.
class M3IngameMenuTest : public M3HudTest {
protected:
    void SetUp() override {
        // The base set-up also makes a HUD of its own, which stands outside the menu's root and is
        // left alone by the tests of this class.
        M3HudTest::SetUp();
        engine::GameObject* root = world.CreateObject("IngameMenu", nullptr, true);
        vertical = Match3Test::MakeHud(world, "HUD Vertical", root);
        horizontal = Match3Test::MakeHud(world, "HUD Horizontal", root);
        menu = root->AddComponent<Match3::M3_IngameMenu>();
        world.Step(1.0f / 60.0f);
    }

    Match3Test::HudParts vertical, horizontal;
    Match3::M3_IngameMenu* menu = nullptr;
};

TEST_F(M3IngameMenuTest, OnlyTheCurrentHudsPanelsFollowAndClearTheCharacters) {
    // Until a layout is shown there is no current HUD, so code that asks the menu for it has to
    // expect null.
    EXPECT_EQ(menu->GameHUD(), nullptr);
    menu->ShowHudHorizontalBottom();
    ASSERT_EQ(menu->GameHUD(), horizontal.hud);
    // Switching from one layout to the other shows that the last call decides. The characters are
    // then bound to the vertical panels only.
    menu->ShowHudVerticalLeft();
    ASSERT_EQ(menu->GameHUD(), vertical.hud);
    vertical.player->SetCharacterToRead(&hero, false);
    vertical.opponent->SetCharacterToRead(&crow, true);

    // The core asks the panel of the character whose turn it is, without a refresh of the rest.
    hero.IsCurrentTurn = true;
    hero.SunMana = 10;
    menu->UpdateInteractableUIForCharacter(&crow);
    EXPECT_EQ(Interactable(*vertical.player), (std::vector<bool>{true, true}));  // untouched: a new button is on
    // New buttons are on, so the check above cannot tell a panel left alone from one that was
    // switched on. Starting from off, the crow's update must leave both off, and only the hero's
    // may change them.
    vertical.player->DisableAllSpellsButtons();
    menu->UpdateInteractableUIForCharacter(&crow);
    EXPECT_EQ(Interactable(*vertical.player), (std::vector<bool>{false, false}));
    menu->UpdateInteractableUIForCharacter(&hero);
    // The hero has the 10 sun for Heal but no chaos for Fireball, so only the first button comes
    // on.
    EXPECT_EQ(Interactable(*vertical.player), (std::vector<bool>{true, false}));

    menu->Clear();
    EXPECT_EQ(vertical.player->CharacterReading(), nullptr);
    EXPECT_EQ(vertical.opponent->CharacterReading(), nullptr);
    EXPECT_TRUE(vertical.opponent->AllSpellButtons().empty());
    EXPECT_TRUE(horizontal.player->AllSpellButtons().empty());
}

TEST_F(M3IngameMenuTest, AGameplayStartEndsADebugReload) {
    auto* debug = world.CreateObject("Debug")->AddComponent<Root::ROOT_DebugManager>();
    for (const bool reloading : {true, false}) {
        SCOPED_TRACE(reloading);
        // The flag is set anew in each round, because the same debug manager serves both. The
        // round with false makes sure that starting does not flip the flag but clears it.
        debug->isReloading = reloading;
        menu->StartGameplay(true);
        EXPECT_FALSE(debug->isReloading);
    }
}

}  // namespace

namespace {

// The level flow hands the duellists to the current HUD's panels.
class M3LevelHudTest : public Match3Test::M3LevelFixture {
protected:
    void SetUp() override {
        M3LevelFixture::SetUp();
        Root::RegisterCoreComponents();
        engine::GameObject* root = world->CreateObject("IngameMenu", nullptr, true);
        vertical = Match3Test::MakeHud(*world, "HUD Vertical", root);
        horizontal = Match3Test::MakeHud(*world, "HUD Horizontal", root);
        menu = root->AddComponent<Match3::M3_IngameMenu>();
        ui = world->CreateObject("Mechanic_M3_UI")->AddComponent<Match3::M3_UIManager>();
        // The test hands the menu to the UI manager itself, so that the level flow can reach the
        // HUD through it.
        ui->ingameMenu.Reset(menu);
        world->Step(1.0f / 60.0f);
    }

    Match3Test::HudParts vertical, horizontal;
    Match3::M3_IngameMenu* menu = nullptr;
    Match3::M3_UIManager* ui = nullptr;
};

TEST_F(M3LevelHudTest, PreparingADuelBindsBothDuellistsToTheCurrentHudOnlyLevelAfterLevel) {
    content_test::ScratchData data(*world, "m3_hud_binding");
    LoadLevel(data);
    // The layout is chosen before the level is played, since the duellists go to the HUD that is
    // current when the duel is prepared.
    menu->ShowHudHorizontalBottom();
    // The second round binds new characters to panels that have been used already, which is where
    // leftovers of the first level would show.
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        PlayToGameplay();
        EXPECT_EQ(horizontal.player->CharacterReading(), levelManager->PlayerOne());
        EXPECT_EQ(horizontal.opponent->CharacterReading(), levelManager->PlayerTwo());
        EXPECT_EQ(horizontal.player->CharacterNameText()->text.str(), "hero");
        EXPECT_EQ(horizontal.opponent->CharacterNameText()->text.str(), "crow");
        EXPECT_FALSE(horizontal.opponent->CoinNumber()->GetGameObject().ActiveSelf());
        // The hero's HEAL and DAMAGE; the last level's buttons went with its characters.
        EXPECT_EQ(horizontal.player->AllSpellButtons().size(), 2u);
        EXPECT_TRUE(horizontal.opponent->AllSpellButtons().empty());
        // The other layout exists the whole time, so this confirms that the characters were not
        // handed to both.
        EXPECT_EQ(vertical.player->CharacterReading(), nullptr);
        LeaveGameplay();
        world->Step(1.0f / 60.0f);
    }
    // Two levels with two spells each leave two buttons and not four. The last level's buttons
    // still stand after it was left; they give way when the next character is bound.
    EXPECT_EQ(horizontal.player->SpellRect()->GetGameObject().ChildCount(), 2u);
}

}  // namespace
