// A language switch with 1,000 visible texts: every text takes the new language's text and
// font and is laid out again, as the translators, the font handlers and the draw need it.
// Aim: under 10 ms (Release build). The first case switches between two languages whose texts
// have been shown before; the second gives every text a string it never had, as a switch into
// a language not seen since the start does (its words recur, whole texts do not).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/LanguageFontHandler.h"
#include "ui/ROOT_LanguageManager.h"

using namespace engine;

namespace {

// One language as the switch hands it over: its font and the texts of its sheet.
struct LanguageSide {
    std::string font;
    std::vector<std::string> texts;
};

struct Screen {
    World world;
    std::vector<Text*> texts;
    Root::ROOT_LanguageManager* manager = nullptr;
    LanguageSide sides[2];

    Screen() {
        RegisterEngineComponents();
        Paths::Of(world).SetDataFolder(GAME_BENCH_DATA_DIR);
        RenderSystem::Of(world).SetScreenSize({2048, 1024});
        manager = world.CreateObject("LanguageManager")->AddComponent<Root::ROOT_LanguageManager>();
        GameObject* canvas = world.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<Canvas>();
        sides[0].font = "art/fonts/NotoSansCJK_ja.otf";
        sides[1].font = "art/fonts/DejaVuSans_ru.ttf";
        for (int i = 0; i < 1000; ++i) {
            const std::string n = std::to_string(i);
            sides[0].texts.push_back("「ＡＢＣ」" + n + "：（ＸＹＺ）");
            sides[1].texts.push_back("Уровень " + n + ": начать игру");
        }
        for (int i = 0; i < 1000; ++i) {
            GameObject* o = world.CreateObject("Label" + std::to_string(i), canvas, true);
            RectTransform* rt = o->GetRectTransform();
            rt->SetSizeDelta({180, 40});
            rt->SetAnchoredPosition({static_cast<float>(i % 10) * 200.0f - 1000, static_cast<float>(i / 10) * 10.0f - 500});
            Text* text = o->AddComponent<Text>();
            text->fontSize = 20;
            text->text = sides[1].texts[static_cast<size_t>(i)];
            // Every tenth text has a handler of its own, the rest follow the default font.
            if (i % 10 == 0) manager->AddFontHandler(text);
            texts.push_back(text);
        }
        Switch(1);
    }
    ~Screen() { FontLibrary::Of(engine::World::Current()).SetDefaultFamily(""); }

    void Switch(int side, const std::vector<std::string>* newTexts = nullptr) {
        const LanguageSide& language = sides[side];
        // The handlers follow (their texts keep the default font), then the default font becomes
        // the language's, as the language manager hands it on.
        manager->ChangeLanguageFont(side == 0 ? Root::CONSTANTS::SupportedLanguages::ja : Root::CONSTANTS::SupportedLanguages::ru);
        FontLibrary::Of(engine::World::Current()).SetDefaultFamily(language.font);
        const std::vector<std::string>& shown = newTexts ? *newTexts : language.texts;
        for (size_t i = 0; i < texts.size(); ++i) texts[i]->text = shown[i];
        float height = 0;
        for (Text* text : texts) height += text->CurrentLayout().size.y;
        benchmark::DoNotOptimize(height);
    }
};

constexpr const char* kAim = "aim: under 10 ms";

void BM_LanguageSwitchRelaysThousandTexts(benchmark::State& state) {
    Screen screen;
    int side = 0;
    for (auto _ : state) {
        screen.Switch(side);
        side = 1 - side;
    }
    state.SetLabel(kAim);
}
BENCHMARK(BM_LanguageSwitchRelaysThousandTexts)->Unit(benchmark::kMillisecond);

void BM_LanguageSwitchRelaysThousandUnseenTexts(benchmark::State& state) {
    Screen screen;
    int side = 0;
    int round = 0;
    std::vector<std::string> unseen;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string suffix = " " + std::to_string(++round);
        unseen = screen.sides[side].texts;
        for (std::string& text : unseen) text += suffix;
        state.ResumeTiming();
        screen.Switch(side, &unseen);
        side = 1 - side;
    }
    state.SetLabel(kAim);
}
BENCHMARK(BM_LanguageSwitchRelaysThousandUnseenTexts)->Unit(benchmark::kMillisecond);

}  // namespace
