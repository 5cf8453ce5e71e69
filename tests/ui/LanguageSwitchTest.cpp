#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/ROOT_AssetsManager.h"
#include "content/SharedAssetsSupport.h"
#include "core/CONSTANTS.h"
#include "core/FUNCTIONS.h"
#include "core/IAppRoot.h"
#include "core/LanguageConfig.h"
#include "core/ROOT_ConfigManager.h"
#include "core/ROOT_EventManager.h"
#include "core/Reach.h"
#include "core/StringExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "ui/LanguageFontHandler.h"
#include "ui/LanguageSpriteHandler.h"
#include "ui/ROOT_LangManager.h"
#include "ui/ROOT_LanguageManager.h"
#include "ui/ROOT_UIManager.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/Translator.h"

namespace {

using Root::CONSTANTS;
using Root::ROOT_LangManager;
using Language = Root::CONSTANTS::SupportedLanguages;
using Table = std::map<std::string, std::string>;

// The app root as the language change reaches it: its sheet loader takes two frames and
// hands over the tables of the language being set.
struct SheetLoadingRoot : engine::Component, Root::IAppRoot {
    // LoadLangSheets looks a language up with operator[], so one without an entry here gets an
    // empty table rather than an error.
    std::map<Language, Table> sheets;
    // Counts loads that began, not loads that finished: it goes up before the first wait, so a
    // load stopped halfway is still in the number.
    int loads = 0;

    // The language is read after both waits, not when the load begins, so the tables handed over
    // are those of the language current at that moment.
    engine::Routine LoadLangSheets() override {
        ++loads;
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        // Without a language manager in reach the load simply ends and no table is handed over.
        if (ROOT_LangManager* lang = Root::Reach<ROOT_LangManager>()) {
            lang->Translations(sheets[CONSTANTS::LANGUAGE()]);
            lang->CommonTranslations({});
        }
    }
    Root::ROOT_MainSpreadSheet* MainSpreadSheet() const override { return nullptr; }
    bool MainSpreadSheetReady() const override { return false; }
    bool AreMainSheetsLoaded() const override { return false; }
    bool EpisodeExists(const std::string&) const override { return false; }
    bool ChapterExists(const std::string&) const override { return false; }
    void EscapeContent() override {}
    engine::Component& RoutineHost() override { return *this; }
};

class LanguageChange : public ::testing::Test {
protected:
    // Leaves the fixture ready to translate: English tables are in place and the UI manager has
    // been through Init, without which dynamic translators would leave their keys standing. The
    // listener is added last and records what it is told.
    void SetUp() override {
        engine::GameObject* manager = world_.CreateObject("MainManager");
        hub_ = manager->AddComponent<Root::ROOT_EventManager>();
        root_ = manager->AddComponent<SheetLoadingRoot>();
        root_->sheets = {{Language::en, {{"ui_play", "Play"}, {"ui_quit", "Quit"}}},
                         {Language::de, {{"ui_play", "Spielen"}, {"ui_quit", "Beenden"}}},
                         {Language::ja, {{"ui_play", "あそぶ"}, {"ui_quit", "やめる"}}}};
        lang_ = manager->AddComponent<ROOT_LangManager>();
        // The English tables are put in directly, without a load, so the counter in the root is
        // still zero when a test sets its first language.
        lang_->Translations(root_->sheets[Language::en]);
        ui_ = manager->AddComponent<Root::ROOT_UIManager>();
        ui_->Init();
        // Each announcement adds one entry to both vectors, so entries at the same index belong
        // together.
        hub_->LanguageChanged.Add([this](Language oldLanguage, Language newLanguage) {
            announced_.emplace_back(oldLanguage, newLanguage);
            // Listeners always see the new tables.
            seenOnAnnounce_.push_back((*lang_)["ui_play"]);
        });
    }
    // The language outlives the fixture's world. Without this the next test would start in the
    // last language set here, while SetUp fills in English tables.
    void TearDown() override { CONSTANTS::LANGUAGE(Language::en); }
    // After a language change the tests step three frames, which covers the two waits of the load
    // and the work that follows them.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_.Step(1.0f / 60.0f);
    }
    // The key is written before the translator is added, so the translator finds it in place. The
    // type is set only after the translator has joined an active object; the start-up test below
    // switches its object off first to have the type set before enabling.
    engine::Text* MakeText(const std::string& name, const std::string& key, Root::Translator::TranslatorType type) {
        engine::GameObject* object = world_.CreateObject(name, nullptr, true);
        auto* text = object->AddComponent<engine::Text>();
        text->text = key;
        object->AddComponent<Root::Translator>()->type = type;
        return text;
    }

    engine::World world_;
    Root::ROOT_EventManager* hub_ = nullptr;
    SheetLoadingRoot* root_ = nullptr;
    ROOT_LangManager* lang_ = nullptr;
    Root::ROOT_UIManager* ui_ = nullptr;
    // Pairs of old and new language, in the order announced.
    std::vector<std::pair<Language, Language>> announced_;
    std::vector<std::string> seenOnAnnounce_;
};

// Both languages are set with no frame in between, so the German load is replaced before its first
// wait is over and its tables never arrive.
TEST_F(LanguageChange, ReloadsTheSheetsAndAnnouncesOnlyTheLastOfTwoChanges) {
    CONSTANTS::LANGUAGE(Language::de);
    CONSTANTS::LANGUAGE(Language::ja);
    EXPECT_TRUE(lang_->isReloadingLanguage);
    // The language code changes at once, while the tables lag behind until the load is done.
    EXPECT_EQ(lang_->CurrentLanguage, "ja");
    // Until the load is done the old tables answer.
    EXPECT_EQ((*lang_)["ui_play"], "Play");
    Frames(3);
    EXPECT_FALSE(lang_->isReloadingLanguage);
    // One entry only, and it starts from German, not English: the old language is the one set just
    // before, even though its tables were never in use.
    EXPECT_EQ(announced_, (std::vector<std::pair<Language, Language>>{{Language::de, Language::ja}}));
    EXPECT_EQ(seenOnAnnounce_, std::vector<std::string>{"あそぶ"});
    EXPECT_EQ((*lang_)["ui_quit"], "やめる");
    EXPECT_EQ(root_->loads, 2) << "the first load was started and then stopped";
}

// Follows one static and one dynamic translator through the same writes. The static one remembers
// the first key, "ui_play", and goes back to it at a language change, overwriting what code wrote:
// "Play", "ui_quit", "Spielen". The dynamic one takes up the new key: "Play", "Quit", "Beenden".
TEST_F(LanguageChange, TranslatorsTranslateTheirKeyAgainAfterEveryChange) {
    engine::Text* title = MakeText("Title", "ui_play", Root::Translator::TranslatorType::Static);
    engine::Text* status = MakeText("Status", "ui_play", Root::Translator::TranslatorType::Dynamic);
    Frames(1);
    EXPECT_EQ(title->text, "Play");
    EXPECT_EQ(status->text, "Play");

    // Code writes new keys: the dynamic one translates them, the static one keeps the text.
    title->text = "ui_quit";
    status->text = "ui_quit";
    Frames(1);
    EXPECT_EQ(title->text, "ui_quit");
    EXPECT_EQ(status->text, "Quit");

    CONSTANTS::LANGUAGE(Language::de);
    Frames(3);
    EXPECT_EQ(title->text, "Spielen") << "the static translator's remembered key, in the new language";
    EXPECT_EQ(status->text, "Beenden");
    // Despite its name this gives the key that was translated, not the resulting text.
    EXPECT_EQ(title->GetComponent<Root::Translator>()->LastTranslatedText(), "ui_play");

    // Hidden and shown again, the static one still keeps code's text and follows the language.
    title->gameObject()->SetActive(false);
    Frames(1);
    title->gameObject()->SetActive(true);
    title->text = "ui_quit";
    // "ui_quit" is a key with a translation, so if the static translator took up new keys after
    // being shown again, "Beenden" would stand here.
    Frames(2);
    EXPECT_EQ(title->text, "ui_quit");
    CONSTANTS::LANGUAGE(Language::ja);
    Frames(3);
    EXPECT_EQ(title->text, "あそぶ");
    // Back to German, so that the announcement below names the language that is really current.
    CONSTANTS::LANGUAGE(Language::de);
    Frames(3);

    // A change to the same language translates nothing again.
    status->text = "free text";
    // The hub is called directly, so no language is set and no load runs. A translator that
    // reacted would turn the text back into "Beenden", the translation of its last key.
    hub_->OnLanguageChanged(Language::de, Language::de);
    EXPECT_EQ(status->text, "free text");
}

// A key code writes before the UI is up waits for it, however many frames pass; once the UI
// is up it is translated, and a later write is seen the frame it happens.
TEST_F(LanguageChange, DynamicTranslatorsWaitForTheUiAndThenSeeEachWrite) {
    // The owner is fetched first because ui_ can no longer be used once the manager is destroyed.
    engine::GameObject* manager = ui_->gameObject();
    // The fixture's UI manager has already been through Init, so a fresh one takes its place to
    // get back to the state before it.
    world_.Destroy(ui_);
    Frames(1);
    ui_ = manager->AddComponent<Root::ROOT_UIManager>();
    engine::Text* status = MakeText("Status", "ui_play", Root::Translator::TranslatorType::Dynamic);
    Frames(3);
    EXPECT_EQ(status->text, "ui_play") << "nothing is translated before the UI is initialised";
    ui_->Init();
    Frames(1);
    EXPECT_EQ(status->text, "Play");
    // The finished translation stands for two frames before the next key is written, so the write
    // below is not simply part of the first translation.
    Frames(2);
    status->text = "ui_quit";
    Frames(1);
    EXPECT_EQ(status->text, "Quit");
    status->text = "free text";
    Frames(2);
    EXPECT_EQ(status->text, "free text") << "a text that is no key stays as written";
    status->text = "ui_play";
    Frames(1);
    EXPECT_EQ(status->text, "Play") << "a key written after a free text is translated";
}

// At start-up a translator is enabled before the language tables are loaded and before the UI
// is up: the key it shows then is translated once both are there, not taken for its own
// translation.
TEST_F(LanguageChange, AKeyEnabledBeforeTheTablesLoadIsTranslatedOnceTheUiIsUp) {
    engine::GameObject* manager = ui_->gameObject();
    world_.Destroy(ui_);
    Frames(1);
    ui_ = manager->AddComponent<Root::ROOT_UIManager>();
    // Emptied tables bring back the state before any load: "ui_play" has no entry when the
    // translator is enabled.
    lang_->Translations({});
    // As a scene is loaded: the translator's fields are set before its object is enabled.
    engine::GameObject* object = world_.CreateObject("Title", nullptr, true);
    // While the object is off, the text, the key and the translator's type can be set without the
    // translator being enabled halfway through.
    object->SetActive(false);
    auto* title = object->AddComponent<engine::Text>();
    title->text = "ui_play";
    object->AddComponent<Root::Translator>()->type = Root::Translator::TranslatorType::Dynamic;
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(title->text, "ui_play");
    // The tables and the UI both arrive before the next frame, so a single frame must be enough
    // for the translation.
    lang_->Translations(root_->sheets[Language::en]);
    ui_->Init();
    Frames(1);
    EXPECT_EQ(title->text, "Play");
    // A popup writes its title's key again at every opening.
    title->text = "ui_play";
    Frames(1);
    // Comparing the text with the key translated last would show no change here, as both are
    // "ui_play". The write has to be noticed because the widget had been showing "Play".
    EXPECT_EQ(title->text, "Play") << "the key translated last, written again";
}

// Text drawn in the world (a TextRenderer) is translated the same way when its object has no
// UI text; with both, the UI text is the one translated and the world text is left alone.
TEST_F(LanguageChange, TranslatorsTranslateWorldTextWithoutAUiText) {
    struct Case {
        const char* name;
        // Whether the object gets a UI text beside its world text.
        bool uiText;
        Root::Translator::TranslatorType type;
        std::string afterCodeWrites;  // the world text after code wrote "ui_quit" into the translated widget
    };
    const std::vector<Case> cases = {
        {"static world text: code's text stays", false, Root::Translator::TranslatorType::Static, "ui_quit"},
        {"dynamic world text: code's key is translated", false, Root::Translator::TranslatorType::Dynamic, "Quit"},
        {"beside a UI text: only the UI text is translated", true, Root::Translator::TranslatorType::Dynamic, "ui_play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case ends in German, so the next one has to go back to English and give that load its
        // frames before it writes a key.
        CONSTANTS::LANGUAGE(Language::en);
        Frames(3);
        engine::GameObject* object = world_.CreateObject(c.name, nullptr, true);
        auto* world = object->AddComponent<engine::TextRenderer>();
        world->text = "ui_play";
        engine::Text* ui = nullptr;
        if (c.uiText) {
            ui = object->AddComponent<engine::Text>();
            ui->text = "ui_play";
        }
        // Added after the text components, so the translator finds them all on the object when it
        // arrives.
        object->AddComponent<Root::Translator>()->type = c.type;
        Frames(1);
        EXPECT_EQ(world->text.str(), c.uiText ? "ui_play" : "Play");
        if (ui) {
            EXPECT_EQ(ui->text, "Play");
            ui->text = "ui_quit";
        } else {
            world->text = "ui_quit";
        }
        Frames(1);
        if (ui) {
            EXPECT_EQ(ui->text, "Quit");
        }
        EXPECT_EQ(world->text.str(), c.uiText ? "ui_play" : c.afterCodeWrites);
        CONSTANTS::LANGUAGE(Language::de);
        Frames(3);
        // The static translator still holds its first key, "ui_play", which is "Spielen". The
        // dynamic ones moved on to "ui_quit", which is "Beenden".
        const std::string german = c.type == Root::Translator::TranslatorType::Static ? "Spielen" : "Beenden";
        if (ui) {
            EXPECT_EQ(ui->text, german);
        } else {
            EXPECT_EQ(world->text.str(), german) << "the remembered key, in the new language";
        }
        // Takes the translator out of the world, so it has no part in the language changes of the
        // next case.
        world_.Destroy(object);
        Frames(1);
    }
}

// One language's font as its bundle ships it.
struct LanguageFont {
    Language language;
    // The family is the name the configuration and the texts use. The file is both the path under
    // the test data and the path inside the bundle. The text has letters that the font in use
    // before this one lacks.
    std::string family, file, text;
};

// Reads in binary mode so that no byte is changed on the way. A file that cannot be opened gives
// an empty string, not an error.
std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Switches through three languages in one world and compares three texts after each switch: one in
// the default font, one with a font of its own, and one with a handler.
TEST(LanguageSwitch, TextsInTheDefaultFontAreLaidOutAgainInTheNewLanguagesFont) {
    // The order matters. Each text must need letters that the font before it does not have, and
    // Thai must stay last because the script check after the loop looks at the text shown last.
    const std::vector<LanguageFont> fonts = {
        {Language::ja, "NotoSansCJK_ja", "art/fonts/NotoSansCJK_ja.otf", "「ＡＢＣ」"},
        {Language::ru, "DejaVuSans_ru", "art/fonts/DejaVuSans_ru.ttf", "Привет, мир"},
        {Language::th, "Loma_th", "art/fonts/Loma_th.ttf", "ภาษาไทย"},
    };
    content_test::BundleWorld world("language_switch");
    // The bundle name is the family in lower case behind a prefix: "NotoSansCJK_ja" ships in
    // "ab_font_notosanscjk_ja".
    for (const LanguageFont& f : fonts)
        content_test::ShipBundle(world, "ab_font_" + Root::StringExtension::ToLowerInvariant(f.family),
                                 {{f.file, "font", FileBytes(std::filesystem::path(GAME_TEST_DATA_DIR) / f.file)}});
    world.MakeManager();
    engine::World& w = world.host.World();
    engine::GameObject* configObject = w.CreateObject("Config");
    auto* config = configObject->AddComponent<Root::ROOT_ConfigManager>();
    auto* languages = configObject->AddComponent<Root::LanguageConfig>();
    // The configuration keeps the family with its capitals, unlike the bundle name.
    for (const LanguageFont& f : fonts) languages->languageFonts.push_back({f.language, f.family});
    config->languageConfig.Reset(languages);
    w.CreateObject("Assets")->AddComponent<Root::ROOT_AssetsManager>();
    auto* manager = w.CreateObject("LanguageManager")->AddComponent<Root::ROOT_LanguageManager>();

    // No handler: it follows through the default font.
    auto* plain = w.CreateObject("Plain", nullptr, true)->AddComponent<engine::Text>();
    // Its own font stays.
    auto* own = w.CreateObject("Own", nullptr, true)->AddComponent<engine::Text>();
    // A text that names its font must not follow the default one, so its file is noted below and
    // compared after every switch.
    own->font = "DejaVuSans-Bold";
    own->text = "Score";
    // A handler with a size of its own for Japanese.
    engine::GameObject* sizedObject = w.CreateObject("Sized", nullptr, true);
    auto* sized = sizedObject->AddComponent<engine::Text>();
    sized->text = "OK";
    auto* handler = sizedObject->AddComponent<Root::LanguageFontHandler>();
    // Only Japanese has an entry. Russian and Thai have none and must give the text its earlier
    // size and style back.
    handler->fontSizes = {{Language::ja, 40, engine::kFontBold}};
    // The text's object already has a handler at this point, and the checks below expect that one,
    // with its sizes, to be the one in use.
    manager->AddFontHandler(sized);
    // Copied into a string to compare with later layouts. Using at(0) makes an empty layout throw
    // instead of reading past the end.
    const std::string ownFile(own->CurrentLayout().runs.at(0).font.file);

    auto& library = engine::FontLibrary::Of(engine::World::Current());
    for (const LanguageFont& f : fonts) {
        SCOPED_TRACE(f.family);
        plain->text = f.text;
        // The count starts from zero, so what is read below comes from the layout that follows and
        // not from earlier ones.
        library.ResetMissingGlyphs();
        const std::string before(plain->CurrentLayout().runs.at(0).font.file);
        EXPECT_GT(library.MissingGlyphs(), 0) << "the previous language's font lacks these letters";

        // Nothing is written to the plain text here. Its next layout has to pick up the new font
        // by itself.
        world.Run(manager->SetLanguageAssets(f.language));
        library.ResetMissingGlyphs();
        const std::string after(plain->CurrentLayout().runs.at(0).font.file);
        EXPECT_NE(after, before);
        EXPECT_NE(after.find(f.family), std::string::npos) << after;
        EXPECT_EQ(library.MissingGlyphs(), 0) << library.MissingGlyphsReport();
        EXPECT_EQ(std::string(own->CurrentLayout().runs.at(0).font.file), ownFile);
        EXPECT_EQ(sized->font, f.family);
        // Going from Japanese to Russian takes the size from 40 back to 24 and bold back to
        // normal, so the handler must not keep the Japanese values.
        EXPECT_EQ(sized->fontSize, f.language == Language::ja ? 40 : 24);
        EXPECT_EQ(sized->fontStyle, f.language == Language::ja ? engine::kFontBold : engine::kFontNormal);
        EXPECT_EQ(handler->CurrentLanguage(), f.language);
    }
    // Thai is shaped in its script.
    EXPECT_EQ(plain->CurrentLayout().runs.at(0).font.script, engine::FontLibrary::ScriptTag("Thai"));
    library.SetDefaultFamily("");
}

}  // namespace

namespace {

TEST(LanguageSprites, ImagesShowTheLanguagesPictureAndTheirOwnWhereItHasNone) {
    // A name is the type's part, an underscore and the language code with its capitals kept, as in
    // "level_complete_zh-Hant". A value outside the named types gives an empty name.
    const std::vector<std::tuple<Root::ROOT_LanguageManager::LanguageSpriteType, std::string, std::string>> names = {
        {Root::ROOT_LanguageManager::LanguageSpriteType::Logo, "ja", "logo_ja"},
        {Root::ROOT_LanguageManager::LanguageSpriteType::LastCustomer, "pl", "last_customer_pl"},
        {Root::ROOT_LanguageManager::LanguageSpriteType::LevelComplete, "zh-Hant", "level_complete_zh-Hant"},
        {Root::ROOT_LanguageManager::LanguageSpriteType::LevelCompleteGlow, "th", "level_complete_glow_th"},
        {static_cast<Root::ROOT_LanguageManager::LanguageSpriteType>(9), "th", ""},
    };
    for (const auto& [type, language, name] : names)
        EXPECT_EQ(Root::ROOT_LanguageManager::LanguageSpriteTypeToSpriteName(type, language), name) << name;

    content_test::BundleWorld world("language_sprites");
    // The bundle name is in lower case while the paths inside keep "zh-Hant". The first picture's
    // file is all capitals, yet the name asked for is "level_complete_zh-Hant", so it is found
    // only if case is ignored.
    content_test::ShipBundle(world, "ab_language_zh-hant",
                             {{"art/languages/zh-Hant/LEVEL_COMPLETE_ZH-HANT.png", "image", content_test::SamplePng()},
                              {"art/languages/zh-Hant/logo_zh-Hant.png", "image", content_test::SamplePng()}});
    world.MakeManager();
    engine::World& w = world.host.World();
    w.CreateObject("Config")->AddComponent<Root::ROOT_ConfigManager>();
    w.CreateObject("Assets")->AddComponent<Root::ROOT_AssetsManager>();
    auto* manager = w.CreateObject("LanguageManager")->AddComponent<Root::ROOT_LanguageManager>();
    engine::GameObject* logoObject = w.CreateObject("Logo", nullptr, true);
    auto* image = logoObject->AddComponent<engine::Image>();
    // Set before the handler is initialised, so that this is the picture the handler can go back
    // to.
    image->sprite.texture = "art/ui/star.png";
    auto* handler = logoObject->AddComponent<Root::LanguageSpriteHandler>();
    handler->spriteType = Root::ROOT_LanguageManager::LanguageSpriteType::LevelComplete;
    handler->Init();
    EXPECT_EQ(image->sprite.texture, "art/ui/star.png");

    CONSTANTS::LANGUAGE(Language::zhHant);
    // The test does not touch the handler or the image again; the new picture has to reach them
    // through the manager.
    world.Run(manager->SetLanguageAssets(Language::zhHant));
    EXPECT_FALSE(manager->GetSpriteByType(Root::ROOT_LanguageManager::LanguageSpriteType::LevelComplete, Language::zhHant).Empty())
        << "found ignoring case";
    EXPECT_NE(image->sprite.texture.str().find("LEVEL_COMPLETE_ZH-HANT"), std::string::npos) << image->sprite.texture;

    // No bundle was shipped for Polish, so the manager ends up with no pictures and must not keep
    // the Chinese ones.
    CONSTANTS::LANGUAGE(Language::pl);
    world.Run(manager->SetLanguageAssets(Language::pl));
    EXPECT_TRUE(manager->LanguageSprites().empty());
    EXPECT_EQ(image->sprite.texture, "art/ui/star.png") << "back to its own picture";
    // This test has no fixture to put the language back, so it does so itself.
    CONSTANTS::LANGUAGE(Language::en);
}

}  // namespace
