/*
 * Opens small archives, looks assets up in them, reads them back, and checks that malformed ones
 * are refused. A test fills a BundleFileWriter, writes it to a file and asks for it to be opened;
 * a worker reads the manifest, and the main thread's poll then adds the bundle to its world's
 * OpenBundles. From there lookups and ReadBytes work until Unload. The order of the entries runs
 * through all of this: it decides the scene list and which of two equal names is found, and tests
 * use it as an index.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLoadRequest.h"
#include "engine/bundle/OpenBundles.h"
#include "engine/core/Log.h"
#include "engine/io/FileRequest.h"
#include "engine/io/Sha256.h"
#include "engine/BundleTestSupport.h"

namespace {

using engine::AssetBundle;
using engine::AssetKind;
using engine::OpenBundles;
using enginetest::BundleFixture;
using testsupport::BundleFileWriter;

// Tests refer to these entries by index: 1 is the template and 4 the table. Add new ones at the
// end. The template and the picture share the name Baker, so a lookup by name has to go by kind as
// well.
BundleFileWriter Sample() {
    BundleFileWriter w;
    w.name = "ab_sample";
    // Scenes out of alphabetical order: the manifest's order is what counts.
    w.Add("scenes/zeta.json", "scene", R"({"objects": []})");
    w.Add("templates/Baker.json", "template", R"({"name": "Baker"})");
    w.Add("art/actors/Baker.png", "image", enginetest::PngBytes(4, 4));
    w.Add("scenes/alpha.json", "scene", R"({"objects": []})");
    w.Add("data/table.csv", "data", "a,b\n1,2\n");
    return w;
}

using BundleOpen = BundleFixture;

TEST_F(BundleOpen, AsyncOpenReadsTheManifestAndFinishesOnThePoll) {
    auto file = Write(Sample());
    auto request = AssetBundle::LoadFromFileAsync(file);
    WaitDone(*request);
    ASSERT_TRUE(request->assetBundle) << request->error;
    EXPECT_TRUE(request->error.empty());
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    const AssetBundle& b = *request->assetBundle;
    EXPECT_EQ(b.Name(), "ab_sample");
    EXPECT_TRUE(b.IsLoaded());
    // The request and the world's list share one bundle object; finding it by name gives the same
    // pointer.
    EXPECT_EQ(OpenBundles::Of(world).Find("ab_sample"), request->assetBundle);
    ASSERT_EQ(b.Assets().size(), 5u);
    EXPECT_EQ(b.Assets()[1].path, "templates/Baker.json");
    EXPECT_EQ(b.Assets()[1].name, "Baker");
    EXPECT_EQ(b.Assets()[1].kind, AssetKind::Template);
    // Size and hash describe the asset's own bytes, whatever the archive does to store them: 17
    // bytes for this template.
    EXPECT_EQ(b.Assets()[1].size, std::string(R"({"name": "Baker"})").size());
    EXPECT_EQ(b.Assets()[1].sha256, engine::Sha256::Hex(std::string_view(R"({"name": "Baker"})")));
    // Sorting would put alpha first. The manifest lists zeta first, and that order is kept.
    EXPECT_EQ(b.GetAllScenePaths(), (std::vector<std::string>{"scenes/zeta.json", "scenes/alpha.json"}));
}

TEST_F(BundleOpen, TheBundleJoinsTheLookupsOnlyWhenTheMainThreadPolls) {
    // Inline open: the worker's part is over before LoadFromFileAsync returns.
    engine::FileRequest::SetSynchronous(world, true);
    auto request = AssetBundle::LoadFromFileAsync(Write(Sample()));
    // Half the progress is the worker's part, the other half the main thread's. This has to be
    // read before IsDone, which would complete the second half.
    EXPECT_FLOAT_EQ(request->Progress(), 0.5f);
    EXPECT_FALSE(OpenBundles::Of(world).Any());
    EXPECT_FALSE(request->assetBundle);
    // IsDone is more than a question: this call adds the bundle to the lookups and sets
    // assetBundle. A caller that never polls never gets its bundle.
    ASSERT_TRUE(request->IsDone());
    EXPECT_TRUE(OpenBundles::Of(world).Find("ab_sample"));
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
}

TEST_F(BundleOpen, ARequestDroppedBeforeItsPollOpensNothing) {
    auto request = AssetBundle::LoadFromFileAsync(Write(Sample()));
    // The request was never polled, so although its file is a good bundle, nothing has added it to
    // the lookups.
    request.reset();  // waits for the worker
    EXPECT_FALSE(OpenBundles::Of(world).Any());
}

TEST_F(BundleOpen, RequestsInFlightTogetherOpenOnlyWhatIsStillAskedFor) {
    std::vector<std::shared_ptr<engine::BundleLoadRequest>> requests;
    for (int i = 0; i < 8; ++i) {
        BundleFileWriter w = Sample();
        // The names must differ, or all but one of the eight would be refused as open already.
        w.name = "ab_many_" + std::to_string(i);
        requests.push_back(AssetBundle::LoadFromFileAsync(Write(w)));
    }
    // Drops requests 1, 3, 5 and 7 without a poll, at whatever point their opens have reached.
    // Those with even numbers are waited for below.
    for (size_t i = 1; i < requests.size(); i += 2) requests[i].reset();
    for (size_t i = 0; i < requests.size(); i += 2) {
        WaitDone(*requests[i]);
        EXPECT_TRUE(requests[i]->assetBundle) << i << ": " << requests[i]->error;
    }
    // The dropped ones' opens may still run; they never join the lookups.
    requests.push_back(AssetBundle::LoadFromFileAsync(Write(Sample(), "last")));
    WaitDone(*requests.back());
    // Four even requests and the last one make five.
    ASSERT_EQ(OpenBundles::Of(world).All().size(), 5u);
    for (size_t i = 1; i < 8; i += 2) EXPECT_FALSE(OpenBundles::Of(world).Find("ab_many_" + std::to_string(i))) << i;
}

// Opened on the thread, a bundle's fonts are read and checked there, so LoadAllFonts reads
// nothing in the frame that asks (here the archive is spoilt by then); opened inline, as a
// headless run opens, they are read when LoadAllFonts asks, as before.
TEST_F(BundleOpen, ABundleOpenedInTheBackgroundHasItsFontsCheckedThere) {
    const std::string serif = enginetest::FileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    ASSERT_FALSE(serif.empty());
    // Runs the same steps in both modes. Only the moment at which the fonts are read differs, and
    // the spoilt archive makes that moment visible.
    for (const bool inlineOpen : {false, true}) {
        SCOPED_TRACE(inlineOpen ? "inline" : "on the thread");
        engine::FileRequest::SetSynchronous(world, inlineOpen);
        BundleFileWriter w;
        w.name = inlineOpen ? "ab_font_inline" : "ab_font_background";
        w.Add("fonts/Serifish.ttf", "font", serif);
        w.Add("fonts/Broken.ttf", "font", serif.substr(0, 1000));
        // The second font gets a hash that does not match its bytes, so it fails its check in
        // whichever mode reads it.
        w.entries.back().sha256 = engine::Sha256::Hex(std::string_view("other"));
        const auto file = Write(w);
        // Made anew in each round and before the open, because on the thread the broken font is
        // already reported by the time the request is done.
        engine::LogCapture log;
        auto request = AssetBundle::LoadFromFileAsync(file);
        WaitDone(*request);
        ASSERT_TRUE(request->assetBundle) << request->error;
        // One error on the thread, where the fonts are checked during the open. None inline, where
        // nobody has read them yet.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), inlineOpen ? 0 : 1) << "the broken font is found out as it opens";
        {
            const auto size = std::filesystem::file_size(file);
            // Opened with in and out so that the file keeps its length and is overwritten in
            // place, under the bundle that has it open.
            std::ofstream spoil(file, std::ios::binary | std::ios::in | std::ios::out);
            spoil.write(std::string(static_cast<size_t>(size), '\0').data(), static_cast<std::streamsize>(size));
        }
        AssetBundle& b = *request->assetBundle;
        if (inlineOpen) {
            // Inline, this is the first read of the fonts and the archive is all zeros by now, so
            // even the good font is missing from the list.
            EXPECT_TRUE(b.LoadAllFonts().empty()) << "read from the spoilt archive";
        } else {
            // The broken font is left out of the list and does not keep the good one from being
            // returned.
            EXPECT_EQ(b.LoadAllFonts(), std::vector<std::string>{"Serifish"});
            const auto bytes = b.ReadBytes("fonts/Serifish.ttf");
            ASSERT_TRUE(bytes);
            EXPECT_TRUE(*bytes == serif);
            // Still the one error from the open: LoadAllFonts neither tries the broken font again
            // nor reports it a second time.
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "each failure is reported once";
        }
        b.Unload(true);
    }
}

TEST_F(BundleOpen, ABundleOfANameAlreadyOpenIsRefusedUntilThatOneIsUnloaded) {
    auto file = Write(Sample());
    auto first = Open(file);
    ASSERT_TRUE(first);
    // Another file with the same name in its manifest. The name inside counts, not the file it
    // comes from.
    auto second = AssetBundle::LoadFromFileAsync(Write(Sample(), "copy"));
    WaitDone(*second);
    EXPECT_FALSE(second->assetBundle);
    EXPECT_NE(second->error.find("is open already"), std::string::npos) << second->error;
    first->Unload(true);
    // The test's pointer keeps the object alive after the unload, so it can still be asked and
    // says that it is no longer loaded.
    EXPECT_FALSE(first->IsLoaded());
    EXPECT_FALSE(OpenBundles::Of(world).Any());
    auto again = Open(file);
    ASSERT_TRUE(again);
    // The same file opened again gets a new serial, so whatever was marked with the old one is not
    // taken for part of the new opening.
    EXPECT_NE(again->Serial(), first->Serial());
}

// The threads of this process, as the system lists them.
size_t ThreadCount() {
    size_t count = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// A thread that has been joined may stay listed for a moment after.
bool ThreadCountFallsTo(size_t count) {
    for (int i = 0; i < 1000 && ThreadCount() != count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ThreadCount() == count;
}

// Each world opens its bundles on a thread of its own, made at its first asynchronous open and
// ended with it: no world waits behind another's opens, and none outlives its world.
TEST_F(BundleOpen, EachWorldOpensOnAThreadOfItsOwnThatEndsWithIt) {
    // Other threads of the process are counted too, so only the difference from this number means
    // anything.
    const size_t before = ThreadCount();
    Open(Write(Sample()));
    // The open has finished and its thread is still there, waiting for the world's next one.
    EXPECT_EQ(ThreadCount(), before + 1);
    {
        engine::World other;
        BundleFileWriter w = Sample();
        w.name = "ab_other";
        // No world is passed. The request goes to the world made last, as the lookups in other and
        // in the fixture's world show.
        auto request = AssetBundle::LoadFromFileAsync(Write(w));
        WaitDone(*request);
        EXPECT_TRUE(request->assetBundle) << request->error;
        EXPECT_TRUE(OpenBundles::Of(other).Find("ab_other"));
        // One thread for the fixture's world and one for other.
        EXPECT_EQ(ThreadCount(), before + 2);
        Open(Write(Sample(), "again"));
        EXPECT_EQ(ThreadCount(), before + 2) << "a world's later opens take its thread";
    }
    // Back to one more than at the start: the thread of other ended with it, and the fixture's
    // world kept its own.
    EXPECT_TRUE(ThreadCountFallsTo(before + 1));
    EXPECT_FALSE(OpenBundles::Of(world).Find("ab_other"));
}

TEST_F(BundleOpen, LookupsByPathAndByName) {
    BundleFileWriter w = Sample();
    // A second picture of the same name, later in the manifest.
    w.Add("art/ui/Baker.png", "image", enginetest::PngBytes(2, 2));
    auto b = Open(Write(w));
    ASSERT_TRUE(b);
    // The same query can appear with several kinds, since a lookup needs both to match.
    struct Case {
        std::string query;
        AssetKind kind;
        const char* found;  // path, or null for none
    };
    const Case cases[] = {
        {"templates/Baker.json", AssetKind::Template, "templates/Baker.json"},
        {"Baker", AssetKind::Template, "templates/Baker.json"},
        {"Baker", AssetKind::Image, "art/actors/Baker.png"},  // the first of the name
        {"art/ui/Baker.png", AssetKind::Image, "art/ui/Baker.png"},
        {"zeta", AssetKind::Scene, "scenes/zeta.json"},
        {"table", AssetKind::Data, "data/table.csv"},
        {"Baker", AssetKind::Sound, nullptr},                  // no sound of that name
        {"templates/Baker.json", AssetKind::Image, nullptr},   // the path is of another kind
        {"Baker.json", AssetKind::Template, nullptr},          // neither a path nor a name
        {"baker", AssetKind::Template, nullptr},               // names match exactly
    };
    for (const Case& c : cases) {
        const engine::BundleAsset* a = b->FindAsset(c.query, c.kind);
        if (!c.found) {
            // A miss is a null pointer, even when the bundle has the query's path or name under
            // another kind.
            EXPECT_EQ(a, nullptr) << c.query;
            continue;
        }
        ASSERT_NE(a, nullptr) << c.query;
        EXPECT_EQ(a->path, c.found) << c.query;
        // The lookup over all open bundles must give the very entry the bundle gave, by address
        // and not just by path.
        EXPECT_EQ(OpenBundles::Of(world).FindAsset(c.query, c.kind).asset, a) << c.query;
    }
    // Contains takes a name or a path and no kind, so Baker counts as present whether the template
    // or the picture is meant.
    EXPECT_TRUE(b->Contains("Baker"));
    EXPECT_TRUE(b->Contains("data/table.csv"));
    EXPECT_FALSE(b->Contains("Cook"));
    // Loaders looking by path find only the exact path.
    EXPECT_FALSE(OpenBundles::Of(world).FindPath("Baker", AssetKind::Image));
    EXPECT_TRUE(OpenBundles::Of(world).FindPath("art/ui/Baker.png", AssetKind::Image));
}

TEST_F(BundleOpen, ANewerBundleWinsForAPathBothHold) {
    BundleFileWriter older = Sample();
    BundleFileWriter newer;
    newer.name = "ab_newer";
    newer.Add("templates/Baker.json", "template", R"({"name": "NewBaker"})");
    auto a = Open(Write(older));
    // The order of opening is what makes this one newer, so the two opens must not be swapped.
    auto b = Open(Write(newer));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(OpenBundles::Of(world).FindAsset("Baker", AssetKind::Template).bundle, b);
    b->Unload(true);
    // The older bundle's entry was only hidden and is found again once the newer bundle is gone.
    EXPECT_EQ(OpenBundles::Of(world).FindAsset("Baker", AssetKind::Template).bundle, a);
}

using BundleBytes = BundleFixture;

TEST_F(BundleBytes, AssetsAreCheckedWhenReadNotWhenOpened) {
    BundleFileWriter w = Sample();
    // Entry 4 is data/table.csv. Its bytes are written as they are and only the hash is wrong.
    w.entries[4].sha256 = engine::Sha256::Hex(std::string_view("something else"));
    auto b = Open(Write(w));
    ASSERT_TRUE(b) << "a bad asset does not stop the open: assets are read on first use";
    auto good = b->ReadBytes("templates/Baker.json");
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, R"({"name": "Baker"})");

    std::string error;
    EXPECT_FALSE(b->ReadBytes("data/table.csv", &error));
    EXPECT_NE(error.find("differs from its manifest hash"), std::string::npos) << error;
    EXPECT_FALSE(b->ReadBytes("data/table.csv"));
    // Two reads were refused so far, one with an error string and one without, and together they
    // made one log entry.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "a refused asset is reported once";

    EXPECT_FALSE(b->ReadBytes("data/other.csv", &error));
    EXPECT_NE(error.find("is not in the bundle"), std::string::npos) << error;
    // Unloading without the objects ends reading as well: only what was handed out before stays
    // usable.
    b->Unload(false);
    EXPECT_FALSE(b->ReadBytes("templates/Baker.json", &error));
    EXPECT_NE(error.find("unloaded"), std::string::npos) << error;
}

TEST_F(BundleBytes, AnUpperCaseManifestHashIsTheSameHash) {
    BundleFileWriter w = Sample();
    std::string upper = engine::Sha256::Hex(w.entries[4].bytes);
    // The cast to unsigned char matters because toupper is undefined for negative values, which a
    // plain char may hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    w.entries[4].sha256 = upper;
    auto b = Open(Write(w));
    ASSERT_TRUE(b);
    // The hash is stored in the form that Sha256::Hex gives, so a later comparison does not have
    // to care about case.
    EXPECT_EQ(b->Assets()[4].sha256, engine::Sha256::Hex(w.entries[4].bytes));
    EXPECT_TRUE(b->ReadBytes("data/table.csv"));
}

TEST_F(BundleBytes, CompressedEntriesReadBackWhole) {
    BundleFileWriter w;
    std::string big;
    // 31 leaves 5 when divided by 26, so the letters go a, f, k, p and so on, through all 26
    // before repeating. The text compresses well, yet a piece lost or moved would usually show.
    for (int i = 0; i < 300000; ++i) big += static_cast<char>('a' + (i * 31 % 26));
    w.Add("data/big.txt", "data", big);
    auto b = Open(Write(w));
    ASSERT_TRUE(b);
    auto bytes = b->ReadBytes("data/big.txt");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, big);
}

// Each is reported and refused, nothing is opened, and the process goes on.
using BundleBadInput = BundleFixture;

TEST_F(BundleBadInput, RefusedWithTheReason) {
    struct Case {
        const char* label;
        // Changes one thing in a bundle that is otherwise good, so the refusal can be put down to
        // that change. Setting manifestText replaces the whole manifest; entries[0] is the one
        // picture.
        std::function<void(BundleFileWriter&)> spoil;
        // A part of the expected message. It keeps a case from passing because the bundle was
        // refused for some other reason.
        const char* reason;
    };
    const std::string hash = engine::Sha256::Hex(std::string_view("x"));
    const Case cases[] = {
        {"manifest not JSON", [](BundleFileWriter& w) { w.manifestText = "{\"name\": \"ab_x\", "; }, "not valid JSON"},
        {"manifest not an object", [](BundleFileWriter& w) { w.manifestText = "[1, 2]"; }, "not an object"},
        {"manifest too deep",
         [](BundleFileWriter& w) { w.manifestText = std::string(5000, '[') + std::string(5000, ']'); }, "deep"},
        {"no name", [](BundleFileWriter& w) { w.manifestText = R"({"formatVersion": 1, "assets": []})"; }, "\"name\""},
        {"name with a separator", [](BundleFileWriter& w) { w.name = "ab/evil"; }, "path separator"},
        {"name with ..", [](BundleFileWriter& w) { w.name = "..ab"; }, "\"..\""},
        {"format version 2", [](BundleFileWriter& w) { w.formatVersion = 2; }, "formatVersion 2 is not supported"},
        {"format version text", [](BundleFileWriter& w) { w.formatVersion = "1"; }, "formatVersion"},
        {"no assets list",
         [](BundleFileWriter& w) { w.manifestText = R"({"name": "ab_x", "formatVersion": 1})"; }, "\"assets\""},
        {"unknown kind", [](BundleFileWriter& w) { w.entries[0].kind = "video"; }, "unknown kind \"video\""},
        {"short hash", [](BundleFileWriter& w) { w.entries[0].sha256 = "abc"; }, "64 hex digits"},
        {"asset missing from the archive", [](BundleFileWriter& w) { w.entries[0].inArchive = false; },
         "named in the manifest but missing"},
        {"path with ..", [](BundleFileWriter& w) { w.entries[0].path = "art/../../etc/passwd"; }, "holds \"..\""},
        {"path starting with ..", [](BundleFileWriter& w) { w.entries[0].path = "../outside.png"; }, "holds \"..\""},
        {"absolute path", [](BundleFileWriter& w) { w.entries[0].path = "/etc/passwd"; }, "is absolute"},
        {"drive path", [](BundleFileWriter& w) { w.entries[0].path = "C:/x.png"; }, "drive"},
        {"backslash", [](BundleFileWriter& w) { w.entries[0].path = "art\\x.png"; }, "backslash"},
        {"empty component", [](BundleFileWriter& w) { w.entries[0].path = "art//x.png"; }, "empty"},
        {"listed twice", [](BundleFileWriter& w) { w.entries.push_back(w.entries[0]); }, "listed twice"},
    };
    for (const Case& c : cases) {
        // Without this, an error logged by an earlier case could satisfy the check of a later one.
        log.Clear();
        BundleFileWriter w;
        w.name = "ab_x";
        w.Add("art/pic.png", "image", "png bytes");
        c.spoil(w);
        auto request = AssetBundle::LoadFromFileAsync(Write(w, "bad.zip"));
        WaitDone(*request);
        EXPECT_FALSE(request->assetBundle) << c.label;
        EXPECT_NE(request->error.find(c.reason), std::string::npos) << c.label << ": " << request->error;
        // The request's error and the log entry carry the same text, so a caller that ignores the
        // request's error still leaves a trace.
        EXPECT_TRUE(log.Contains(request->error, engine::LogLevel::Error)) << c.label;
        EXPECT_FALSE(OpenBundles::Of(world).Any()) << c.label;
    }
}

TEST_F(BundleBadInput, FilesThatAreNoBundle) {
    enginetest::WriteFile(dir.Path() / "text.zip", "just some text, not an archive");
    enginetest::WriteFile(dir.Path() / "empty.zip", "");
    // An archive without a manifest.
    BundleFileWriter w;
    // The writer has no entries here but still writes a manifest, so this file is a valid bundle
    // with nothing in it. It is opened at the end of the test.
    w.Write(dir.Path() / "plain.zip");
    {
        int code = 0;
        // Built with libzip directly, because the writer's archives come with a manifest and this
        // one must not have any.
        zip_t* z = zip_open((dir.Path() / "nomanifest.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        ASSERT_TRUE(z);
        // Static because libzip does not copy the buffer: with the last argument 0 it leaves
        // ownership to the caller and reads the bytes when zip_close writes the archive.
        static const char kBytes[] = "x";
        zip_file_add(z, "art/x.png", zip_source_buffer(z, kBytes, 1, 0), 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    struct Case {
        const char* file;
        const char* reason;
    };
    // missing.zip is never written, and that is its case. An empty file is refused with the same
    // reason as plain text.
    const Case cases[] = {{"text.zip", "not a zip archive"},
                          {"empty.zip", "not a zip archive"},
                          {"missing.zip", "not found"},
                          {"nomanifest.zip", "no manifest.json"}};
    for (const Case& c : cases) {
        auto request = AssetBundle::LoadFromFileAsync(dir.Path() / c.file);
        WaitDone(*request);
        EXPECT_FALSE(request->assetBundle) << c.file;
        EXPECT_NE(request->error.find(c.reason), std::string::npos) << c.file << ": " << request->error;
        EXPECT_NE(request->error.find(c.file), std::string::npos) << "the error names the file: " << request->error;
    }
    std::string error;
    // The direct open gives the same reason through its error argument and returns null.
    EXPECT_FALSE(AssetBundle::LoadFromFile(dir.Path() / "text.zip", &error));
    EXPECT_NE(error.find("not a zip archive"), std::string::npos) << error;
    EXPECT_TRUE(AssetBundle::LoadFromFile(dir.Path() / "plain.zip")) << "an empty asset list is a bundle";
}

}  // namespace
