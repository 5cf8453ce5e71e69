#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CONSTANTS.h"
#include "engine/core/World.h"
#include "ui/ROOT_LangManager.h"

namespace {

using Root::CONSTANTS;

TEST(TranslationLookup, ProjectThenSharedThenTheKeyWithTheConfiguredSigns) {
    engine::World world;
    auto* lang = world.CreateObject("Lang")->AddComponent<Root::ROOT_LangManager>();
    lang->translations = {{"ui_play", "Play now"}, {"shared", "project wins"}};
    lang->commonTranslations = {{"shared", "common"}, {"ui_retry", "Retry"}};
    const auto savedShow = CONSTANTS::IF_SHOW_TRANSLATION, savedMissing = CONSTANTS::IF_SHOW_MISSING_TRANSLATION;
    const auto savedSign = CONSTANTS::TRANSLATION_SIGN, savedMissingSign = CONSTANTS::MISSING_TRANSLATION_SIGN;
    CONSTANTS::TRANSLATION_SIGN = "%";
    CONSTANTS::MISSING_TRANSLATION_SIGN = "#";
    struct Case {
        bool showFound, showMissing;
        std::string key, text;
    };
    const std::vector<Case> cases = {
        {false, false, "ui_play", "Play now"},   {false, false, "  ui_play\t", "Play now"},
        {false, false, "shared", "project wins"}, {false, false, "ui_retry", "Retry"},
        {false, false, "ui_nothing", "ui_nothing"}, {false, false, "   ", ""},
        {true, false, "ui_retry", "%Retry%"},    {true, false, "ui_nothing", "ui_nothing"},
        {false, true, " ui_nothing ", "#ui_nothing#"}, {false, true, "ui_play", "Play now"},
        {true, true, "", ""},
    };
    for (const Case& c : cases) {
        CONSTANTS::IF_SHOW_TRANSLATION = c.showFound;
        CONSTANTS::IF_SHOW_MISSING_TRANSLATION = c.showMissing;
        EXPECT_EQ((*lang)[c.key], c.text) << "'" << c.key << "' " << c.showFound << c.showMissing;
        EXPECT_EQ(Root::ROOT_LangManager::Translate(c.key), c.text) << "'" << c.key << "'";
    }
    CONSTANTS::IF_SHOW_TRANSLATION = savedShow;
    CONSTANTS::IF_SHOW_MISSING_TRANSLATION = savedMissing;
    CONSTANTS::TRANSLATION_SIGN = savedSign;
    CONSTANTS::MISSING_TRANSLATION_SIGN = savedMissingSign;
}

}  // namespace
