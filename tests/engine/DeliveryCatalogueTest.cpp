/*
 * Takes DesktopPackDelivery from its options to a finished batch, with packs lying in the data
 * folder and with packs fetched from a local HTTP server. An empty content address selects the
 * first way, any accepted one the second. The order is Create, SetCatalogue, RetrieveBatch, then a
 * wait until the batch is done, after which status, error and location are read per request. Bad
 * input is stopped at two gates: Create refuses an address, and SetCatalogue refuses single packs
 * and returns their names. The address tests also cover how the command line and the configuration
 * compete for a world.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/delivery/ContentAddress.h"
#include "engine/delivery/NetworkReachability.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/delivery/DesktopPackDelivery.h"
#include "support/HttpTestServer.h"
#include "support/PackSource.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::FilesUnder;
using testsupport::WaitDone;

// A refused address fails the expectation and returns null, which callers here use without a
// check, so pass an address that Create accepts.
std::shared_ptr<DesktopPackDelivery> Service(const std::string& url, const fs::path& data, const fs::path& save) {
    DesktopPackDelivery::Options options;
    options.contentUrl = url;
    options.dataFolder = data;
    options.saveFolder = save;
    std::string error;
    auto service = DesktopPackDelivery::Create(options, error);
    EXPECT_TRUE(service) << error;
    return service;
}

// Without a content address the packs shipped under <data>/packs are used where they lie,
// once they match the catalogue; nothing is written to the save folder.
TEST(DeliveryInstallTimeTest, ServesShippedPacksCheckedAgainstTheCatalogue) {
    testsupport::TempFolder data("delivery-data"), save("delivery-save");
    testsupport::PackSource source{data.Path() / "packs", {}};
    source.Add("ab_default_assets", "ab_default_assets", testsupport::RandomBytes(5000, 1));
    source.Add("ab_theme_assets", "ab_theme_assets", testsupport::RandomBytes(7000, 2));
    source.Add("episode_1", "ab_episode_1", testsupport::RandomBytes(3000, 3));
    // Well formed but without a file on disk, so the catalogue takes it and the failure comes
    // later, at retrieval.
    source.catalogue["not_shipped"] = {PackFile{"ab_not_shipped", 10, std::string(64, 'a')}};
    // Shipped but changed since the catalogue was made.
    testsupport::WriteFile(data.Path() / "packs" / "episode_1" / "ab_episode_1", testsupport::RandomBytes(3000, 4));

    auto service = Service("", data.Path(), save.Path());
    // SetCatalogue returns the names it refused. Empty means all four packs were taken, even the
    // missing and the changed one, as files are checked on retrieval.
    ASSERT_TRUE(service->SetCatalogue(source.catalogue).empty());
    // "unknown" is not in the catalogue at all. One failing pack must not stop those after it:
    // ab_theme_assets follows two failures and still completes.
    auto batch = service->RetrieveBatch({"ab_default_assets", "episode_1", "not_shipped", "ab_theme_assets", "unknown"});
    ASSERT_TRUE(WaitDone(*batch));

    struct Expected {
        const char* pack;
        PackStatus status;
        PackError error;
    };
    // In the order the packs were asked for, which the batch must keep. The changed episode_1 file
    // still has its 3000 bytes, so its size matches and the content hash is what gives it away.
    const Expected expected[] = {
        {"ab_default_assets", PackStatus::Completed, PackError::NoError},
        {"episode_1", PackStatus::Failed, PackError::IntegrityError},
        {"not_shipped", PackStatus::Failed, PackError::PackUnavailable},
        {"ab_theme_assets", PackStatus::Completed, PackError::NoError},
        {"unknown", PackStatus::Failed, PackError::PackUnavailable},
    };
    // Asserted, not expected, because the loop below indexes the requests by position.
    ASSERT_EQ(batch->Requests().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& [name, request] = batch->Requests()[i];
        EXPECT_EQ(name, expected[i].pack);
        EXPECT_EQ(request->Status(), expected[i].status) << name;
        EXPECT_EQ(request->Error(), expected[i].error) << name << ": " << PackErrorName(request->Error());
    }
    EXPECT_EQ(batch->Request("ab_default_assets")->GetBundleLocation("ab_default_assets"),
              data.Path() / "packs" / "ab_default_assets" / "ab_default_assets");
    // The file does exist on disk, but a pack that failed its check gives out no location.
    EXPECT_EQ(batch->Request("episode_1")->GetBundleLocation("ab_episode_1"), std::nullopt);
    EXPECT_TRUE(FilesUnder(save.Path()).empty());
}

// Only http and https addresses with a host are taken, by the service and by the command line.
TEST(DeliveryAddressTest, RefusesEveryAddressButHttpAndHttps) {
    const char* refused[] = {
        "ftp://example.org/packs", "file:///etc", "gopher://host/", "javascript:alert(1)", "ws://host/packs",
        "http:/host", "http://", "https://:8080/packs", "http://user@/", "//host/packs", "host/packs",
        "http://host/packs?token=1", "http://host/packs#top", "http://host/my packs", "http://host/\npacks",
    };
    testsupport::TempFolder save("delivery-save");
    World world;  // whose data folder holds the install-time packs
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        // Check returns the reason for a refusal, so an empty string means the address is
        // accepted.
        EXPECT_FALSE(ContentAddress::Check(url).empty());
        DesktopPackDelivery::Options options;
        options.contentUrl = url;
        options.saveFolder = save.Path();
        std::string error;
        EXPECT_EQ(DesktopPackDelivery::Create(options, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    // Address as given, then as the service reports it. Trailing slashes go, two of them in the
    // last row, while the scheme keeps its capitals.
    const std::pair<const char*, const char*> accepted[] = {
        {"http://127.0.0.1:8000", "http://127.0.0.1:8000"},
        {"HTTPS://cdn.example.org/game/packs/", "HTTPS://cdn.example.org/game/packs"},
        {"http://[::1]:8080//", "http://[::1]:8080"},
    };
    for (const auto& [url, normalised] : accepted) {
        SCOPED_TRACE(url);
        EXPECT_EQ(ContentAddress::Check(url), "");
        DesktopPackDelivery::Options options;
        options.contentUrl = url;
        options.saveFolder = save.Path();
        std::string error;
        auto service = DesktopPackDelivery::Create(options, error);
        ASSERT_NE(service, nullptr) << error;
        EXPECT_EQ(service->ContentUrl(), normalised);
    }
}

TEST(DeliveryAddressTest, TheCommandLineWinsOverTheConfiguredAddressOnItsWorld) {
    World world;
    EXPECT_EQ(ContentAddress::Choose(world, "https://configured.example/packs"), "https://configured.example/packs");
    ContentAddress::SetCommandLine(world, "http://127.0.0.1:9000");
    EXPECT_EQ(ContentAddress::Choose(world, "https://configured.example/packs"), "http://127.0.0.1:9000");
    EXPECT_EQ(ContentAddress::Choose(world, ""), "http://127.0.0.1:9000");
    // The first world is still alive with its command line set, so this shows the setting is kept
    // per world and not globally.
    World next;
    EXPECT_EQ(ContentAddress::Choose(next, "https://configured.example/packs"), "https://configured.example/packs")
        << "the next run's world starts without the last one's command line";
}

// A game run's service: the command line's address wins; a refused one is reported and the
// run goes on with install-time packs, on line.
TEST(DeliveryAddressTest, TheGameRunsServiceFallsBackToInstallTimePacksOnARefusedAddress) {
    testsupport::TempFolder save("delivery-save");
    World world;
    Paths::Of(world).SetSaveFolder(save.Path());
    struct Case {
        const char* commandLine;
        const char* configured;
        const char* used;
        bool refused;
    };
    const Case cases[] = {
        {"", "http://127.0.0.1:9/configured", "http://127.0.0.1:9/configured", false},
        {"http://127.0.0.1:9/command-line", "http://127.0.0.1:9/configured", "http://127.0.0.1:9/command-line", false},
        {"", "file:///etc/packs", "", true},
        {"", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + " | " + c.configured);
        // Made anew for each case, so an earlier refusal cannot satisfy a later check.
        LogCapture log;
        World world;
        ContentAddress::SetCommandLine(world, c.commandLine);
        auto delivery = DesktopPackDelivery::MakeCurrent(world, c.configured);
        EXPECT_EQ(delivery->ContentUrl(), c.used);
        // MakeCurrent both returns the service and installs it in the world, and the two must be
        // the same object.
        EXPECT_EQ(PackDelivery::Current(world), delivery);
        EXPECT_EQ(log.Contains("refused", LogLevel::Error), c.refused);
        if (std::string(c.used).empty()) {
            EXPECT_EQ(NetworkReachability::Current(world)->Reachability(), Reachability::ViaLocalAreaNetwork);
        }
    }
}

// Catalogue names come from the game's data: a pack or file name that would reach outside
// the pack's folder refuses that pack, which is then never fetched nor looked for on disk.
TEST(DeliveryCatalogueTest, NamesThatEscapeThePackFolderRefuseThePack) {
    testsupport::TempFolder root("delivery-root");
    const fs::path served = root.Path() / "served";
    const fs::path save = root.Path() / "save";
    const fs::path data = root.Path() / "data";
    testsupport::WriteFile(root.Path() / "secret", "outside");
    // Serves both passes of the loop below, so its list of requested paths covers the install-time
    // pass as well.
    testsupport::HttpTestServer server(served);
    // Has the length of a real SHA-256 in hex, so the rows that use it are refused for their names
    // and not for the hash.
    const std::string hash = std::string(64, '0');

    struct Case {
        std::string pack;
        std::string file;
        std::string sha256;
    };
    // p1 to p6 have a bad file name, the next four a bad pack name, and p7 and p8 a bad hash, the
    // last one digit short of 64. The length 3 given for p6 is needed, since a string built from
    // the bare literal would end at the NUL as "a".
    const Case cases[] = {
        {"p1", "../secret", hash},        {"p2", "/etc/passwd", hash},   {"p3", "a/../../secret", hash},
        {"p4", "..\\secret", hash},       {"p5", "", hash},              {"p6", std::string("a\0b", 3), hash},
        {"..", "secret", hash},           {"a/b", "file", hash},         {".partial", "file", hash},
        {"", "file", hash},               {"p7", "file", "not-a-hash"},  {"p8", "file", std::string(63, 'a')},
    };
    PackCatalogue catalogue;
    std::vector<std::string> names;
    for (const Case& c : cases) {
        catalogue[c.pack].push_back(PackFile{c.file, 7, c.sha256});
        names.push_back(c.pack);
    }
    // The one good pack. Its file lies in a sub-folder, so a plain slash inside a file name must
    // stay allowed.
    catalogue["fine"].push_back(PackFile{"sub/ab_fine", 4, Sha256::Hex(std::string_view("fine"))});
    testsupport::WriteFile(served / "fine" / "sub" / "ab_fine", "fine");
    // Has to be added last: the list of expected refusals is built by leaving out the final name.
    names.push_back("fine");

    for (const std::string& url : {std::string(), server.BaseUrl()}) {
        SCOPED_TRACE(url.empty() ? "install-time" : "downloads");
        testsupport::WriteFile(data / "packs" / "fine" / "sub" / "ab_fine", "fine");
        auto service = Service(url, data, save);
        LogCapture log;
        std::vector<std::string> refused = service->SetCatalogue(catalogue);
        EXPECT_TRUE(log.Contains("Delivery pack \"p6\" refused: file \"a\\x00b\"", LogLevel::Error)) << "a NUL is shown, not cut at";
        // Both lists are sorted before comparing, so the order in which refusals are returned does
        // not matter.
        std::sort(refused.begin(), refused.end());
        std::vector<std::string> expected(names.begin(), names.end() - 1);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(refused, expected);

        // Asks for the refused packs too. They must fail as unavailable within the batch while
        // "fine" still completes.
        auto batch = service->RetrieveBatch(names);
        ASSERT_TRUE(WaitDone(*batch));
        for (const auto& [pack, request] : batch->Requests()) {
            if (pack == "fine") {
                EXPECT_EQ(request->Status(), PackStatus::Completed);
            } else {
                EXPECT_EQ(request->Error(), PackError::PackUnavailable) << pack;
            }
        }
        EXPECT_EQ(testsupport::ReadFile(root.Path() / "secret"), "outside");
    }
    // One request over both passes: the install-time pass asks the server for nothing, the refused
    // packs are never asked for, and the download pass fetches "fine" although a copy lies in the
    // data folder.
    EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{"/fine/sub/ab_fine"});
    // The download pass leaves exactly this file in the save folder, with no trace of the twelve
    // refused packs.
    EXPECT_EQ(FilesUnder(save), std::vector<std::string>{"packs/fine/sub/ab_fine"});
}

}  // namespace
}  // namespace engine
