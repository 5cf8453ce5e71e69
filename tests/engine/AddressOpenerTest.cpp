// The address opener: web and store links only, store ids escaped, and nothing reaches the
// system unless a window run asked for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AddressOpener.h"

namespace {

using engine::AddressOpener;

// A new world's opener: it only records.
class AddressOpenerTest : public ::testing::Test {
protected:
    // The world must be declared before the opener, because members are initialised in this order
    // and the reference is taken from the finished world.
    engine::World world;
    AddressOpener& opener = AddressOpener::Of(world);
};

TEST_F(AddressOpenerTest, WebAndStoreLinksAreRecordedAndLoggedNotOpened) {
    engine::LogCapture log;
    // The accepted forms include an upper-case web scheme and host, a port, a query with a
    // fragment, and a store link whose id is empty.
    const std::vector<std::string> good = {
        "https://example.com/privacy",
        "http://example.com",
        "HTTPS://Example.COM/Terms?lang=de#top",
        "https://example.com:8443/a",
        "market://details?id=com.example.game",
        "market://details?id=",
    };
    for (const std::string& address : good) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(AddressOpener::IsAllowed(address));
        EXPECT_TRUE(opener.Open(address));
        EXPECT_TRUE(log.Contains("Would open " + address, engine::LogLevel::Info));
    }
    // Addresses are recorded in the order of opening and exactly as given: the upper-case one is
    // not turned into lower case.
    EXPECT_EQ(opener.Recorded(), good);
}

TEST_F(AddressOpenerTest, EverythingElseIsRefusedAndNeverRecorded) {
    engine::LogCapture log;
    // Some entries differ from an accepted address in one detail. An upper-case scheme passes for
    // web links but not for MARKET, a port must be made of digits, and a percent sign in a store
    // id needs two hex digits after it, so %4 and %zz both fail.
    const std::vector<std::string> bad = {
        "",
        "javascript:alert(1)",
        "file:///etc/passwd",
        "ftp://example.com/file",
        "mailto:someone@example.com",
        "intent://scan#Intent;end",
        "//example.com/no-scheme",
        "https:example.com",
        "http://",
        "https:///path-without-host",
        "https://user@evil.example/",
        "https://exa mple.com",
        "https://example.com/\n--new-window",
        "https://example.com/\"quoted\"",
        "https://example.com:/empty-port",
        "https://example.com:80a/",
        "https://.example.com/",
        "https://example.com/\xc3\xa4",
        "market://details?id=a&b=c",
        "market://details?id=a b",
        "market://details?id=%zz",
        "market://details?id=%4",
        "market://search?q=game",
        "MARKET://details?id=a",
    };
    for (const std::string& address : bad) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(AddressOpener::IsAllowed(address));
        EXPECT_FALSE(opener.Open(address));
    }
    EXPECT_TRUE(opener.Recorded().empty());
    // Each refusal logs exactly one warning. IsAllowed is called for the same addresses and adds
    // none, or the count would be higher.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), static_cast<int>(bad.size()));
}

TEST_F(AddressOpenerTest, StoreLinksEscapeTheIdSoTheyAlwaysPassTheCheck) {
    struct Case {
        const char* id;
        const char* link;
    };
    // Letters, digits, dots and hyphens stay as they are, and the other characters shown become
    // percent codes. The percent sign is escaped too: %41 turns into %2541, so an id that already
    // looks escaped keeps its literal text and is not read as the letter A.
    const std::vector<Case> cases = {
        {"com.example.game", "market://details?id=com.example.game"},
        {"", "market://details?id="},
        {"a&b=c", "market://details?id=a%26b%3Dc"},
        {"x y/z", "market://details?id=x%20y%2Fz"},
        {"id\"; rm -rf", "market://details?id=id%22%3B%20rm%20-rf"},
        {"%41", "market://details?id=%2541"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string link = AddressOpener::StoreLink(c.id);
        EXPECT_EQ(link, c.link);
        EXPECT_TRUE(AddressOpener::IsAllowed(link));
    }
}

TEST_F(AddressOpenerTest, OpeningStaysOffUntilEnabled) {
    EXPECT_FALSE(opener.SystemOpening());
    // While opening is switched on, only a refused address is tried, so running the test starts no
    // browser. The switch is turned off again afterwards.
    opener.SetSystemOpening(true);
    EXPECT_TRUE(opener.SystemOpening());
    // A refused address stays refused whether or not the system would open it.
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    opener.SetSystemOpening(false);
    EXPECT_TRUE(opener.Recorded().empty());
}

TEST(AddressOpenerWorlds, EachWorldKeepsItsOwnRecordAndStartsNotOpening) {
    engine::LogCapture log;
    engine::World first;
    AddressOpener::Of(first).Open("https://example.com/first");
    {
        // The second world lives only in this block, so the last check also shows that its end
        // leaves the first world's record alone.
        engine::World second;
        EXPECT_FALSE(AddressOpener::Of(second).SystemOpening());
        EXPECT_TRUE(AddressOpener::Of(second).Recorded().empty()) << "the first world's opening is not the second's";
        AddressOpener::Of(second).Open("https://example.com/second");
        EXPECT_EQ(AddressOpener::Of(second).Recorded(), (std::vector<std::string>{"https://example.com/second"}));
    }
    EXPECT_EQ(AddressOpener::Of(first).Recorded(), (std::vector<std::string>{"https://example.com/first"}));
}

}  // namespace
