// The privacy-policy popup's link buttons and the previous-game popup's store button: only
// web links and escaped store links ever reach the address opener.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Switches.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "screens/FrontEndFixture.h"
#include "screens/PreviousGameInfoPopup.h"
#include "screens/PrivacyPolicyPopup.h"
#include "ui/Translator.h"

namespace {

using engine::AddressOpener;

// Builds the two popups by hand, presses their buttons and compares the addresses the opener
// recorded with the expected list. The fixtures set the button and text references first, run one
// frame and then call Init; after that a test opens the popup with its own data. An address that
// is refused leaves no entry in the record, so an empty list is the proof for bad links. The
// record grows with each opened address until it is cleared.
class PolicyPopups : public frontend_test::FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        privacy_ = AddPopup<Root::PrivacyPolicyPopup>("PrivacyPolicyPopup");
        engine::GameObject* popup = &privacy_->GetGameObject();
        privacy_->acceptButton.Reset(AddButton(popup, "PrivacyAcceptButton"));
        engine::GameObject* parent = Object("Links", popup);
        privacy_->linkButtonsParent.Reset(&parent->GetTransform());
        // The template sits beside the Links object, not inside it, so it can't be counted among
        // the spawned buttons.
        engine::GameObject* linkTemplate = Object("LinkTemplate", popup, false);
        linkTemplate->AddComponent<Root::Button>();
        AddText(linkTemplate, "Label");
        privacy_->linkButtonTemplate.Reset(linkTemplate);
        world.Step(0.02f);
        privacy_->Init();
    }
    // Returns the active children of the links parent in child order, which the tests match
    // against the order of the entries. The pointers are borrowed from the scene, so fetch them
    // again after each Open.
    std::vector<engine::GameObject*> LinkButtons() const {
        std::vector<engine::GameObject*> shown;
        for (const auto& child : privacy_->linkButtonsParent->GetGameObject().Children())
            if (child->ActiveSelf()) shown.push_back(child.get());
        return shown;
    }
    Root::PrivacyPolicyPopup* privacy_ = nullptr;
};

TEST_F(PolicyPopups, LinkButtonsShowTheEntriesInOrderAndReopeningDoesNotAddMore) {
    const std::vector<Root::LinkButtonParams> links = {{"Privacy", "https://example.com/privacy"}, {"Terms", "https://example.com/terms"}};
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        privacy_->Open(links);
        world.Step(0.02f);
        const std::vector<engine::GameObject*> buttons = LinkButtons();
        ASSERT_EQ(buttons.size(), 2u);
        // Checked on the second opening too: a list that was only appended to would hold four by
        // then.
        ASSERT_EQ(privacy_->spawnedLinkButtons.size(), 2u);
        for (size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->GetComponentInChildren<engine::Text>()->text, links[i].Text());
            buttons[i]->GetComponent<Root::Button>()->Press();
        }
        privacy_->Close();
    }
    // The record is not cleared between the openings, so two links pressed in each of two openings
    // give four entries in order. A handler bound twice would add more.
    EXPECT_EQ(AddressOpener::Of(world).Recorded(), (std::vector<std::string>{links[0].Link(), links[1].Link(), links[0].Link(), links[1].Link()}));
}

TEST_F(PolicyPopups, ALabelWithATranslatorShowsItsEntrysTextTranslated) {
    lang->Translations({{"ui_privacy_policy_link", "Privacy policy"}});
    // Goes on the template's label before Open, so the button made from it carries the translator
    // and shows the translation instead of the key.
    privacy_->linkButtonTemplate->GetComponentInChildren<engine::Text>(true)->GetGameObject().AddComponent<Root::Translator>();
    privacy_->Open({{"ui_privacy_policy_link", "https://example.com/privacy"}});
    world.Step(0.02f);
    ASSERT_EQ(LinkButtons().size(), 1u);
    EXPECT_EQ(LinkButtons()[0]->GetComponentInChildren<engine::Text>()->text, "Privacy policy");
}

TEST_F(PolicyPopups, ALinkThatIsNoWebAddressIsNeverOpened) {
    // An https prefix is not enough: one entry has a user name before the host and another has a
    // space after the address. The store link is refused here as well, since its id holds a bare
    // ampersand.
    const std::vector<std::string> bad = {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end", "",
                                          "https://user@evil.example/", "https://example.com/ --flag", "market://details?id=a&b"};
    std::vector<Root::LinkButtonParams> links;
    for (const std::string& link : bad) links.push_back({"Label", link});
    privacy_->Open(links);
    world.Step(0.02f);
    // Bad links still get their buttons; the refusal comes at the press.
    ASSERT_EQ(LinkButtons().size(), bad.size());
    for (engine::GameObject* button : LinkButtons()) {
        button->GetComponent<Root::Button>()->Press();
        button->GetComponent<Root::Button>()->Press();
    }
    EXPECT_TRUE(AddressOpener::Of(world).Recorded().empty());
}

TEST_F(PolicyPopups, WithoutAnAcceptButtonItReportsAndBindsNothing) {
    Root::Reach<Root::Switches>().DebugMode(true);  // the console shows errors in debug mode
    auto* bare = AddPopup<Root::PrivacyPolicyPopup>("BarePrivacyPopup");
    world.Step(0.02f);
    // Debug mode stays on just for the creation and first frame of the popup, by the end of which
    // the missing button has been reported.
    Root::Reach<Root::Switches>().DebugMode(false);
    EXPECT_TRUE(log.Contains("Accept button for Privacy Policy Popup is not set", engine::LogLevel::Error));
    bare->Init();
    // Neither the missing accept button nor an empty link list keeps the popup from opening.
    bare->Open(std::vector<Root::LinkButtonParams>{});
    EXPECT_TRUE(bare->IsOpen());
}

class PreviousGame : public frontend_test::FrontEndFixture {
protected:
    void SetUp() override {
        FrontEndFixture::SetUp();
        popup_ = AddPopup<Root::PreviousGameInfoPopup>("PreviousGameInfoPopup");
        engine::GameObject* object = &popup_->GetGameObject();
        popup_->_actionButton.Reset(AddButton(object, "PreviousGameActionButton"));
        popup_->_descriptionText.Reset(AddText(object, "Description"));
        popup_->_chapterIcon.Reset(Object("ChapterIcon", object)->AddComponent<engine::Image>());
        lang->Translations({{"previous_game_description", "The first chapter of the story."}});
        world.Step(0.02f);
        popup_->Init();
    }
    Root::PreviousGameInfoPopup* popup_ = nullptr;
};

// Letters, dots and underscores pass through unchanged, while the other characters in these ids
// become percent codes. In "x&launch=evil" the ampersand turns into %26 and the equals sign into
// %3D, so the whole string stays the value of id and adds no second parameter. An empty id still
// opens the page address, with nothing after the equals sign.
TEST_F(PreviousGame, TheActionButtonOpensTheStorePageOfTheEscapedIdAndStaysOpen) {
    struct Case {
        const char* id;
        const char* opened;
    };
    const std::vector<Case> cases = {
        {"com.example.chapter_one", "market://details?id=com.example.chapter_one"},
        {"", "market://details?id="},
        {"x&launch=evil", "market://details?id=x%26launch%3Devil"},
        {"a b\n", "market://details?id=a%20b%0A"},
    };
    engine::Sprite icon;
    icon.texture = "art/ui/star.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this, the entries of earlier rows would still be in the list, which must hold
        // exactly this row's two.
        AddressOpener::Of(world).ClearRecord();
        // The second argument is a translation key, and the description shows its translated text.
        popup_->Open(c.id, "previous_game_description", icon);
        EXPECT_EQ(popup_->_descriptionText->text, "The first chapter of the story.");
        EXPECT_EQ(popup_->_chapterIcon->sprite, icon);
        popup_->_actionButton->Press();
        popup_->_actionButton->Press();  // twice: the same page twice, nothing else
        EXPECT_EQ(AddressOpener::Of(world).Recorded(), (std::vector<std::string>{c.opened, c.opened}));
        EXPECT_TRUE(popup_->IsOpen());
        // Starts as true so that the false below has to come from Escape.
        bool handled = true;
        popup_->Escape(handled);
        EXPECT_FALSE(handled);
        popup_->Close();
    }
}

}  // namespace
