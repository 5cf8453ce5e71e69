// What open bundles change for the loaders: textures, scenes, templates, sounds and fonts
// come from the bundle before the disk, and go (or stay) as the bundle is unloaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/render/BundleSprites.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/SceneLoader.h"
#include "engine/BundleTestSupport.h"

namespace {

using engine::AssetBundle;
using engine::SceneFiles;
using engine::SceneLoader;
using engine::TextureCache;
using testsupport::BundleFileWriter;

// A data folder with loose files, and a bundle holding files of the same names that differ.
class BundleHooks : public enginetest::BundleFixture {
protected:
    std::filesystem::path data;

    // Loose and bundled files of one path are told apart by content: the loose picture is 2x2
    // against the bundle's 3x5, the loose sound lasts twice as long, and the loose objects carry
    // names starting with "Loose". Oven and base have no counterpart in Kitchen(), so a test can
    // still reach a loose file while that bundle is open.
    void SetUp() override {
        data = dir.Path() / "data";
        enginetest::WriteFile(data / "art/pic.png", enginetest::PngBytes(2, 2));
        enginetest::WriteFile(data / "audio/beep.wav", enginetest::WavBytes(22050));
        enginetest::WriteFile(data / "templates/Baker.json", R"({"name": "LooseBaker"})");
        enginetest::WriteFile(data / "templates/Oven.json", R"({"name": "LooseOven"})");
        enginetest::WriteFile(data / "scenes/kitchen.json", R"({"objects": [{"name": "LooseKitchen"}]})");
        enginetest::WriteFile(data / "scenes/base.json", R"({"objects": [{"name": "BaseRoot"}]})");
        // Pictures and sounds are asked for by a path below the data folder, scenes and templates
        // by bare name below folders of their own, so three settings are needed before the first
        // load.
        engine::Paths::Of(world).SetDataFolder(data);
        SceneFiles::Of(world).SetSceneFolder(data / "scenes");
        SceneFiles::Of(world).SetTemplateFolder(data / "templates");
    }

    // The order of the entries matters, because tests reach into them by index: entries[2] is the
    // sound and entries[5] the scene. Add new entries at the end. The two pictures are also
    // expected back from LoadAllSprites in this order, 3x5 before 6x1.
    static BundleFileWriter Kitchen() {
        BundleFileWriter w;
        w.name = "ab_scene_kitchen";
        w.Add("art/pic.png", "image", enginetest::PngBytes(3, 5));
        w.Add("art/other.png", "image", enginetest::PngBytes(6, 1));
        w.Add("audio/beep.wav", "sound", enginetest::WavBytes(11025));
        w.Add("templates/Baker.json", "template",
              R"({"name": "Baker", "components": [{"type": "SpriteRenderer", "sprite": "art/pic.png"}],
                  "children": [{"name": "Hat"}, {"template": "Apron"}]})");
        // No loose Apron exists, so an Apron found under a built Baker can only have come from the
        // bundle.
        w.Add("templates/Apron.json", "template", R"({"name": "Apron"})");
        w.Add("scenes/kitchen.json", "scene", R"({"objects": [{"name": "Counter"}, {"template": "Baker"}]})");
        return w;
    }

    // Goes through Load each time, so it asks afresh where the name leads now. Tests that want to
    // know what became of an earlier picture keep its id and call Get instead.
    const TextureCache::Entry& Texture(std::string_view name) { return TextureCache::Of(world).Get(TextureCache::Of(world).Load(name)); }
};

TEST_F(BundleHooks, TexturesComeFromTheBundleWhileItIsOpen) {
    // Loads the loose picture first, so that the bundle has an already cached entry of the same
    // path to win against.
    EXPECT_EQ(Texture("art/pic.png").width, 2);
    // Taken with the loose picture already counted. The bundle holds two pictures, so decoding all
    // of them would show as before + 2 rather than before + 1.
    const size_t before = TextureCache::Of(world).Count();
    auto b = Open(Write(Kitchen()));
    ASSERT_TRUE(b);
    EXPECT_EQ(TextureCache::Of(world).Count(), before) << "opening decodes nothing";
    const int fromBundle = TextureCache::Of(world).Load("art/pic.png");
    EXPECT_EQ(TextureCache::Of(world).Count(), before + 1) << "only the picture asked for";
    EXPECT_EQ(TextureCache::Of(world).Get(fromBundle).width, 3);
    EXPECT_EQ(TextureCache::Of(world).Get(fromBundle).height, 5);
    // The entry carries the serial of the bundle it was decoded from, which tells it apart from
    // the loose entry of the same path.
    EXPECT_EQ(TextureCache::Of(world).Get(fromBundle).bundle, b->Serial());
    EXPECT_EQ(TextureCache::Of(world).Load("art/pic.png"), fromBundle) << "decoded once";

    // Without its objects: what was decoded stays, new lookups go to the disk again.
    b->Unload(false);
    // The id and the path part ways here: the old id still gives the 3x5 picture, while loading
    // the path again gives the loose 2x2 one.
    EXPECT_TRUE(TextureCache::Of(world).Get(fromBundle).ok());
    EXPECT_EQ(Texture("art/pic.png").width, 2);
}

TEST_F(BundleHooks, UnloadingWithObjectsTakesTheTexturesAlong) {
    auto b = Open(Write(Kitchen()));
    ASSERT_TRUE(b);
    const int id = TextureCache::Of(world).Load("art/pic.png");
    ASSERT_TRUE(TextureCache::Of(world).Get(id).ok());
    // The id stays valid to ask about after this. Get still answers for it, with an entry that is
    // no longer ok().
    b->Unload(true);
    EXPECT_FALSE(TextureCache::Of(world).Get(id).ok()) << "objects holding it now draw the stand-in";
    EXPECT_EQ(Texture("art/pic.png").width, 2) << "the loose file is found again";
}

TEST_F(BundleHooks, ObjectsShowingAFreedTextureResolveAgain) {
    auto b = Open(Write(Kitchen()));
    ASSERT_TRUE(b);
    engine::GameObject* obj = world.CreateObject("Shown");
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite.texture = "art/pic.png";
    // The 3x5 picture measures 0.03 by 0.05, so one pixel is 0.01 units. Asking here also makes
    // the renderer resolve its texture before the unload, which is what gives it an old result to
    // drop.
    EXPECT_FLOAT_EQ(r->LocalBounds().width, 0.03f);
    EXPECT_FLOAT_EQ(r->LocalBounds().height, 0.05f);
    b->Unload(true);
    // The loose file of that name now, not the freed picture's old size.
    EXPECT_FLOAT_EQ(r->LocalBounds().width, 0.02f);
    EXPECT_FLOAT_EQ(r->LocalBounds().height, 0.02f);
}

TEST_F(BundleHooks, AllSpritesOfABundleKeepToThatBundle) {
    auto b = Open(Write(Kitchen()));
    ASSERT_TRUE(b);
    // A newer bundle with the same path does not change the sprites handed out.
    BundleFileWriter newer;
    newer.name = "ab_newer";
    newer.Add("art/pic.png", "image", enginetest::PngBytes(7, 7));
    // The sprites must be taken before the newer bundle opens and resolved after it, or the test
    // would not show that they keep to their own bundle.
    std::vector<engine::Sprite> sprites = engine::LoadAllSprites(*b);
    auto n = Open(Write(newer));
    ASSERT_TRUE(n);
    ASSERT_EQ(sprites.size(), 2u);
    engine::ResolvedSprite first = engine::ResolveSprite(sprites[0]);
    engine::ResolvedSprite second = engine::ResolveSprite(sprites[1]);
    EXPECT_FALSE(first.placeholder);
    EXPECT_EQ(first.size.x, 3);
    EXPECT_EQ(first.size.y, 5);
    EXPECT_EQ(second.size.x, 6);
    // Both bundles are open here, so the same path gives 3x5 through the sprite and 7x7 through
    // the plain lookup.
    EXPECT_EQ(Texture("art/pic.png").width, 7) << "plain paths find the newest bundle";
    b->Unload(true);
    // The sprite does not move on to the newer bundle's 7x7 picture or to the loose 2x2 one,
    // though both could be found by its path.
    EXPECT_TRUE(engine::ResolveSprite(sprites[0]).placeholder);
}

TEST_F(BundleHooks, ScenesLoadFromTheBundleByNameAndByAssetPath) {
    auto b = Open(Write(Kitchen()));
    ASSERT_TRUE(b);
    // A loose kitchen.json exists too. Counter is only in the bundle's scene and LooseKitchen only
    // in the loose one, so the two checks below settle which was read.
    engine::Scene* byName = SceneFiles::Of(world).LoadScene("kitchen");
    ASSERT_TRUE(byName);
    EXPECT_TRUE(byName->Find("Counter"));
    EXPECT_FALSE(byName->Find("LooseKitchen"));
    // The template inside comes from the bundle too, with its own nested template.
    engine::GameObject* baker = byName->Find("Baker");
    ASSERT_TRUE(baker);
    EXPECT_TRUE(baker->Find("Hat"));
    EXPECT_TRUE(baker->Find("Apron"));

    // The list has one entry, "scenes/kitchen.json", so this asks by asset path for the scene that
    // was loaded by name above.
    auto op = SceneFiles::Of(world).LoadSceneAsync(b->GetAllScenePaths().at(0), engine::LoadSceneMode::Additive);
    // The load moves on as the world steps. The bound of five steps turns a load that never ends
    // into a failed assertion instead of a hang.
    for (int i = 0; i < 5 && !op->IsDone(); ++i) world.Step(1.0f / 60);
    ASSERT_TRUE(op->IsDone());
    ASSERT_FALSE(op->failed) << op->error;
    ASSERT_TRUE(op->scene);
    EXPECT_EQ(op->scene->Name(), "kitchen") << "a scene asked for by path is named by its file";
    EXPECT_TRUE(op->scene->Find("Counter"));

    b->Unload(true);
    engine::Scene* loose = SceneFiles::Of(world).LoadScene("kitchen");
    ASSERT_TRUE(loose);
    EXPECT_TRUE(loose->Find("LooseKitchen"));
}

TEST_F(BundleHooks, ABrokenBundleSceneIsReportedAndNoFileStandsIn) {
    BundleFileWriter w = Kitchen();
    // Entry 5 is the scene, cut off inside its list so that it cannot be parsed. The bundle still
    // opens, as a scene's text is not parsed until the scene is asked for.
    w.entries[5].bytes = R"({"objects": [)";
    auto b = Open(Write(w));
    ASSERT_TRUE(b);
    // The loose kitchen.json is whole and would load, so a null result shows that the search ended
    // at the bundle's entry.
    EXPECT_FALSE(SceneFiles::Of(world).LoadScene("kitchen"));
    // The error names the bundle, which tells a reader of the log that the broken scene is not the
    // loose file.
    EXPECT_TRUE(log.Contains("ab_scene_kitchen", engine::LogLevel::Error));
}

TEST_F(BundleHooks, TemplatesFromTheBundleAndTheirHandles) {
    auto b = Open(Write(Kitchen()));
    ASSERT_TRUE(b);
    // By name through the scene files, before the loose file of that name.
    engine::GameObject* named = SceneLoader::InstantiateTemplate(world, "Baker");
    ASSERT_TRUE(named);
    EXPECT_TRUE(named->Find("Hat"));
    ASSERT_TRUE(named->GetComponent<engine::SpriteRenderer>());
    // The component keeps the picture's path as written in the template, so the texture is still
    // looked up by path when it is needed.
    EXPECT_EQ(named->GetComponent<engine::SpriteRenderer>()->sprite.texture, "art/pic.png");

    // Unlike the lookup by name above, the handle is tied to this bundle and stays usable for
    // building without another search.
    engine::ObjectTemplate t = b->LoadTemplate("Baker");
    ASSERT_FALSE(t.Empty());
    EXPECT_EQ(t.Name(), "Baker");
    EXPECT_EQ(t.Bundle(), b);
    engine::GameObject* parent = SceneLoader::InstantiateTemplate(world, "Oven");  // loose: not in the bundle
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->Name(), "LooseOven");
    engine::GameObject* built = SceneLoader::Instantiate(world, t, parent);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->Parent(), parent);
    EXPECT_TRUE(built->Find("Apron"));

    // A name that is not found and an asset of another kind give the same result, an empty handle,
    // so callers test Empty() before they build.
    EXPECT_TRUE(b->LoadTemplate("Nobody").Empty());
    EXPECT_TRUE(b->LoadTemplate("art/pic.png").Empty()) << "an image is no template";

    // Without its objects the handle still builds; with them it is gone.
    b->Unload(false);
    EXPECT_TRUE(SceneLoader::Instantiate(world, t));
    // The name leads to the disk again although the handle t still builds the bundle's Baker: the
    // unload ends lookups, not handles already given out.
    EXPECT_EQ(SceneLoader::InstantiateTemplate(world, "Baker")->Name(), "LooseBaker");
    // The same bundle name can be opened a second time here only because the first one has been
    // unloaded.
    auto other = Open(Write(Kitchen(), "again"));
    ASSERT_TRUE(other);
    // The handle has to be taken before the unload, since the test is about one that its holder
    // keeps while the bundle takes the content away.
    engine::ObjectTemplate u = other->LoadTemplate("Baker");
    other->Unload(true);
    EXPECT_TRUE(u.Empty());
    // Building from an emptied handle returns null and logs an error, so a caller that kept the
    // handle too long must be ready for null.
    EXPECT_FALSE(SceneLoader::Instantiate(world, u));
    EXPECT_TRUE(log.Contains("unloaded with its objects", engine::LogLevel::Error));
}

TEST_F(BundleHooks, UnusedTemplatesAndClipsAreFreedHeldOnesStay) {
    auto b = Open(Write(Kitchen()));
    ASSERT_TRUE(b);
    // Only a weak pointer is kept, so the bundle's own cache is the one owner. The check that it
    // has not expired yet proves that the cache does hold it.
    std::weak_ptr<const nlohmann::json> unheld = b->TemplateNode("Apron");
    engine::ObjectTemplate held = b->LoadTemplate("Baker");
    std::weak_ptr<const engine::AudioClip> unheldClip = engine::AudioClip::Load("audio/beep.wav");
    // Gives the cached clip that unheldClip watches. After the reset below, nothing but the cache
    // owns it, so the sweep may free it.
    engine::AudioClipPtr heldClip = engine::AudioClip::Load("audio/beep.wav");
    ASSERT_FALSE(unheld.expired());
    ASSERT_TRUE(heldClip);
    heldClip.reset();
    AssetBundle::UnloadUnusedAssets();
    EXPECT_TRUE(unheld.expired());
    // Baker was loaded from the same bundle as Apron and survives the sweep because the handle
    // still holds its node.
    EXPECT_FALSE(held.Empty());
    EXPECT_TRUE(unheldClip.expired()) << "only the cache held the clip";

    engine::AudioClipPtr clip = engine::AudioClip::Load("audio/beep.wav");
    AssetBundle::UnloadUnusedAssets();
    // Compares pointers: while clip is alive, a second load of the file would have a different
    // address.
    EXPECT_EQ(engine::AudioClip::Load("audio/beep.wav"), clip) << "a held clip stays cached";
    EXPECT_EQ(b->TemplateNode("Baker").get(), held.Node()) << "a held template stays cached";
}

TEST_F(BundleHooks, SoundsComeFromTheBundleAndGoWithIt) {
    engine::AudioClipPtr loose = engine::AudioClip::Load("audio/beep.wav");
    ASSERT_TRUE(loose);
    // WavBytes(22050) lasts one second and the bundle's WavBytes(11025) half a second, so the
    // length alone tells which sound was loaded.
    EXPECT_DOUBLE_EQ(loose->Length(), 1.0);
    auto b = Open(Write(Kitchen()));
    ASSERT_TRUE(b);
    engine::AudioClipPtr clip = engine::AudioClip::Load("audio/beep.wav");
    ASSERT_TRUE(clip);
    EXPECT_NE(clip, loose);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5) << "the WAV header of the bundle's sound";
    EXPECT_EQ(clip->Bundle(), b->Serial());
    EXPECT_EQ(clip->Name(), "beep");
    b->Unload(true);
    // The holder's pointer stays valid and only the clip's content goes, so code that still has
    // the clip finds it empty rather than gone.
    EXPECT_TRUE(clip->Empty());
    // The loose clip was held throughout, and the path gives back that very object once the bundle
    // is out of the way.
    EXPECT_EQ(engine::AudioClip::Load("audio/beep.wav"), loose);
}

TEST_F(BundleHooks, ATamperedSoundPlaysNothingAndNoFileStandsIn) {
    BundleFileWriter w = Kitchen();
    // Entry 2 is the sound. Its bytes are left whole and only the hash in the manifest is wrong;
    // the bundle opens all the same, because this is checked when the sound is read.
    w.entries[2].sha256 = engine::Sha256::Hex(std::string_view("other"));
    auto b = Open(Write(w));
    ASSERT_TRUE(b);
    engine::AudioClipPtr clip = engine::AudioClip::Load("audio/beep.wav");
    // A refused sound is an empty clip, not null as with a scene that fails to load.
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->Empty());
    EXPECT_TRUE(log.Contains("differs from its manifest hash", engine::LogLevel::Error));
}

TEST_F(BundleHooks, FontsOfAnOpenBundleAreFamiliesByFileStem) {
    // The test needs the DejaVu fonts installed at this path and stops at the next line if the
    // file gives no bytes.
    const std::string face = enginetest::FileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    ASSERT_FALSE(face.empty());
    BundleFileWriter w;
    w.name = "ab_font_serifish";
    w.Add("fonts/Serifish.ttf", "font", face);
    auto& fonts = engine::FontLibrary::Of(world);
    // An unknown family does not fail: its key names the default font's file. Comparing with the
    // default is therefore how the test sees that a family is unknown.
    EXPECT_EQ(fonts.Key("Serifish", 20).file, fonts.Key(engine::FontLibrary::kDefaultFont, 20).file)
        << "unknown before the bundle opens";
    auto b = Open(Write(w));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->LoadAllFonts(), std::vector<std::string>{"Serifish"});
    engine::FontKey key = fonts.Key("Serifish", 20);
    // The key's file is a made-up name holding the bundle's name, not a path on disk, so it cannot
    // be mixed up with a loose font.
    EXPECT_TRUE(key.file.starts_with("bundle:ab_font_serifish#")) << key.file;
    EXPECT_TRUE(fonts.Open(key));
    EXPECT_GT(fonts.Measure(key, "Wide text").x, 0);

    b->Unload(true);
    // A key made before the unload no longer opens, while asking for the family again falls back
    // to the default font. Code that stores keys has to make them anew.
    EXPECT_FALSE(fonts.Open(key)) << "its faces closed with the bundle";
    EXPECT_EQ(fonts.Key("Serifish", 20).file, fonts.Key(engine::FontLibrary::kDefaultFont, 20).file);
}

// A font that LoadAllFonts read and checked is not read again, for the face that uses it or
// by a later LoadAllFonts: the face gets the very bytes checked, whatever became of the file
// since; a font left unused goes with the bundle.
TEST_F(BundleHooks, AFontCheckedByLoadAllFontsIsTheOneItsFaceIsMadeOf) {
    const std::string serif = enginetest::FileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    const std::string mono = enginetest::FileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    ASSERT_FALSE(serif.empty());
    ASSERT_FALSE(mono.empty());
    BundleFileWriter w;
    w.name = "ab_font_checked";
    w.Add("fonts/Serifish.ttf", "font", serif);
    w.Add("fonts/Monoish.ttf", "font", mono);
    const auto file = Write(w);
    auto b = Open(file);
    ASSERT_TRUE(b);
    // The order is the manifest's: sorted by name, Monoish would come first.
    EXPECT_EQ(b->LoadAllFonts(), (std::vector<std::string>{"Serifish", "Monoish"}));
    {
        // The archive spoilt under the open bundle.
        const auto size = std::filesystem::file_size(file);
        // Opening with both in and out keeps the file's length; out alone would cut it to nothing.
        // The zeros are then written over the whole archive in place, so any later read from it
        // fails.
        std::ofstream spoil(file, std::ios::binary | std::ios::in | std::ios::out);
        spoil.write(std::string(static_cast<size_t>(size), '\0').data(), static_cast<std::streamsize>(size));
    }
    // Hides the fixture's log, so the error counts below start from zero after the archive was
    // spoilt.
    engine::LogCapture log;
    const auto first = b->ReadBytes("fonts/Serifish.ttf");
    ASSERT_TRUE(first);
    EXPECT_TRUE(*first == serif);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(b->LoadAllFonts(), (std::vector<std::string>{"Serifish", "Monoish"})) << "checked once, not read again";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The first ReadBytes handed the checked bytes over, so this one has to go to the archive and
    // fails there. It accounts for the single error counted below.
    EXPECT_FALSE(b->ReadBytes("fonts/Serifish.ttf")) << "read again from the spoilt archive";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // Monoish was checked but never read, so its bytes were still being kept until this unload.
    b->Unload(true);
    EXPECT_FALSE(b->ReadBytes("fonts/Monoish.ttf")) << "an unused checked font goes with the bundle";
}

// Measured widths are kept with their face: a family that comes back in a bundle with other
// bytes is measured in the new face, not with the widths of the one it replaced.
TEST_F(BundleHooks, AFontBundleOpenedAgainWithOtherBytesIsMeasuredInItsNewFace) {
    auto& fonts = engine::FontLibrary::Of(world);
    // Opens, measures and unloads on every call, so the second font comes under the same bundle
    // name, path and family as the first. A plain EXPECT and an early return are used because
    // ASSERT works only in functions that return void.
    auto widthIn = [&](const std::string& family) {
        const std::string face = enginetest::FileBytes("/usr/share/fonts/truetype/dejavu/" + family + ".ttf");
        EXPECT_FALSE(face.empty()) << family;
        BundleFileWriter w;
        w.name = "ab_font_serifish";
        w.Add("fonts/Serifish.ttf", "font", face);
        auto b = Open(Write(w));
        EXPECT_TRUE(b);
        if (!b) return 0.0f;
        b->LoadAllFonts();
        const float width = fonts.Measure(fonts.Key("Serifish", 20), "Wide text").x;
        // Without this unload the second call would be refused, as its bundle has the same name.
        b->Unload(true);
        return width;
    };
    const float serif = widthIn("DejaVuSerif");
    const float mono = widthIn("DejaVuSansMono");
    EXPECT_NE(serif, mono);
    // The same face under its own family name gives the width to expect. Exact equality is meant:
    // the same measurement is made on the same font.
    EXPECT_EQ(serif, fonts.Measure(fonts.Key("DejaVuSerif", 20), "Wide text").x);
    EXPECT_EQ(mono, fonts.Measure(fonts.Key("DejaVuSansMono", 20), "Wide text").x);
}

TEST_F(BundleHooks, BundleModeRefusesLooseScenesAndTemplatesButTheNamedOnes) {
    auto& files = SceneFiles::Of(world);
    // The list names the scenes that may still be read from disk; kitchen and Oven are not on it
    // and are refused although their files exist.
    files.RefuseLooseFiles({"base"});
    EXPECT_TRUE(files.LooseFilesRefused());
    EXPECT_FALSE(files.LoadScene("kitchen"));
    EXPECT_TRUE(log.Contains("loose scene files are refused", engine::LogLevel::Error));
    EXPECT_FALSE(SceneLoader::InstantiateTemplate(world, "Oven"));
    EXPECT_TRUE(log.Contains("loose template files are refused", engine::LogLevel::Error));
    auto op = files.LoadSceneAsync("kitchen", engine::LoadSceneMode::Additive);
    for (int i = 0; i < 5 && !op->IsDone(); ++i) world.Step(1.0f / 60);
    // An asynchronous load is refused through its operation, which is still returned, and not
    // through a null result as with LoadScene.
    EXPECT_TRUE(op->failed);

    engine::Scene* base = files.LoadScene("base");
    ASSERT_TRUE(base) << "the app's own scene stays loose";
    EXPECT_TRUE(base->Find("BaseRoot"));

    auto b = Open(Write(Kitchen()));
    ASSERT_TRUE(b);
    // The name refused above now succeeds because the bundle holds it: the rule is about loose
    // files, not about names.
    engine::Scene* kitchen = files.LoadScene("kitchen");
    ASSERT_TRUE(kitchen);
    EXPECT_TRUE(kitchen->Find("Counter"));
    EXPECT_TRUE(SceneLoader::InstantiateTemplate(world, "Baker"));

    // Oven, refused earlier in this test, is built again after this call, so the refusal left
    // nothing behind.
    files.AllowLooseFiles();
    EXPECT_TRUE(SceneLoader::InstantiateTemplate(world, "Oven"));
}

}  // namespace
