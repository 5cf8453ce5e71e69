#include "engine/io/FileRequest.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testsupport::ClosedPort;
using testsupport::LoopbackServer;
using testsupport::Response;

class TempDir : public testsupport::TempFolder {
public:
    TempDir() : TempFolder("request-test") {}
};

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

bool WaitUntilDone(const AsyncOperation& op, std::chrono::milliseconds limit = 15s) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!op.IsDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    return bytes;
}

// ---- local files ----

struct FileCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> setup;
    bool succeeded;
    int code;
    std::string text;
    std::string error;
};

TEST(FileRequestTest, ReadsFilesAndReportsMisses) {
    const std::string large = RandomBytes((8u << 20) + 123, 7);  // several chunks, not a whole number of them
    std::string allBytes;
    for (int i = 0; i < 256; ++i) allBytes.push_back(static_cast<char>(i));
    const FileCase cases[] = {
        {"text", [](const fs::path& d) { WriteFile(d / "a.txt", "hello\nworld"); return d / "a.txt"; }, true, 200, "hello\nworld", ""},
        {"empty", [](const fs::path& d) { WriteFile(d / "empty", ""); return d / "empty"; }, true, 200, "", ""},
        {"every byte value", [&](const fs::path& d) { WriteFile(d / "bytes", allBytes); return d / "bytes"; }, true, 200, allBytes, ""},
        {"large", [&](const fs::path& d) { WriteFile(d / "large", large); return d / "large"; }, true, 200, large, ""},
        {"missing", [](const fs::path& d) { return d / "nothing.txt"; }, false, 404, "", "file not found"},
        {"missing folder", [](const fs::path& d) { return d / "no" / "such.txt"; }, false, 404, "", "file not found"},
        {"under a regular file", [](const fs::path& d) { WriteFile(d / "f", "x"); return d / "f" / "inner"; }, false, 404, "", "file not found"},
        {"folder", [](const fs::path& d) { fs::create_directory(d / "sub"); return d / "sub"; }, false, 404, "", "not a file"},
        // A FIFO would block a plain open; the request must neither hang nor read it.
        {"fifo", [](const fs::path& d) { EXPECT_EQ(mkfifo((d / "pipe").c_str(), 0600), 0); return d / "pipe"; }, false, 404, "", "not a file"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto request = FileRequest::Read(c.setup(dir.Path()));
        ASSERT_TRUE(WaitUntilDone(*request));
        EXPECT_EQ(request->Succeeded(), c.succeeded);
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_TRUE(request->Text() == c.text) << "text of " << request->Text().size() << " bytes";
        EXPECT_EQ(request->Bytes().size(), c.text.size());
        EXPECT_EQ(request->Progress(), 1.0f);
    }
}

TEST(FileRequestTest, ManyRequestsAtOnceEachGetTheirOwnFile) {
    TempDir dir;
    std::vector<std::shared_ptr<FileRequest>> requests;
    for (int i = 0; i < 32; ++i) {
        WriteFile(dir.Path() / std::to_string(i), "file " + std::to_string(i));
        requests.push_back(FileRequest::Read(dir.Path() / std::to_string(i)));
    }
    for (int i = 0; i < 32; ++i) {
        ASSERT_TRUE(WaitUntilDone(*requests[i]));
        EXPECT_EQ(requests[i]->Text(), "file " + std::to_string(i));
    }
}

TEST(FileRequestTest, DroppingARequestMidReadStopsItsWorker) {
    TempDir dir;
    WriteFile(dir.Path() / "big", std::string(32u << 20, 'b'));
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 8; ++i) {
        auto request = FileRequest::Read(dir.Path() / "big");
        std::this_thread::sleep_for(std::chrono::microseconds(i * 500));
    }  // each destructor cancels and joins; the sanitizers catch any use after free
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

// ---- web requests against a server on the loopback interface ----

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::DropProxySettings(); }
};

struct AnswerCase {
    const char* name;
    std::string answer;
    bool succeeded;
    int code;
    std::string text;
    std::string error;
};

TEST_F(WebRequestTest, ReportsWhatTheServerAnswered) {
    const std::string binary = RandomBytes(1u << 20, 3);
    const AnswerCase cases[] = {
        {"ok", Response("200 OK", "hello"), true, 200, "hello", ""},
        {"no content", "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n", true, 204, "", ""},
        {"large binary", Response("200 OK", binary, "Content-Type: application/octet-stream\r\n"), true, 200, binary, ""},
        {"body until close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nuntil the end", true, 200, "until the end", ""},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n5\r\nhello\r\n6\r\n world\r\n0\r\n\r\n", true, 200, "hello world", ""},
        {"not found keeps its body", Response("404 Not Found", "no such page"), false, 404, "no such page", "HTTP 404"},
        {"server error", Response("500 Internal Server Error", "oops"), false, 500, "oops", "HTTP 500"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server([&](const std::string&) { return c.answer; });
        auto request = WebRequest::Get(server.Url("/story/chapter1.json"));
        ASSERT_TRUE(WaitUntilDone(*request));
        EXPECT_EQ(request->Succeeded(), c.succeeded);
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_TRUE(request->Text() == c.text) << "text of " << request->Text().size() << " bytes";
        EXPECT_EQ(request->Progress(), 1.0f);
        auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].rfind("GET /story/chapter1.json HTTP/1.1\r\n", 0), 0u) << requests[0];
    }
}

// The limit holds whether the server declares the length or not, and an answer of exactly
// the limit still arrives whole.
TEST_F(WebRequestTest, AnAnswerOverTheSizeLimitFailsWithoutItsBody) {
    constexpr size_t kLimit = 64 * 1024;
    const std::string fits(kLimit, 'a');
    const std::string over(kLimit + 1, 'b');
    const std::string huge = RandomBytes(4u << 20, 5);
    const AnswerCase cases[] = {
        {"exactly the limit", Response("200 OK", fits), true, 200, fits, ""},
        {"one byte over, declared", Response("200 OK", over), false, 200, "", "answer larger than 65536 bytes"},
        {"one byte over, until close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + over, false, 200, "",
         "answer larger than 65536 bytes"},
        {"megabytes, chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n400000\r\n" +
                                   huge + "\r\n0\r\n\r\n", false, 200, "", "answer larger than 65536 bytes"},
        {"error page over the limit", Response("404 Not Found", over), false, 404, "", "answer larger than 65536 bytes"},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server([&](const std::string&) { return c.answer; });
        auto request = WebRequest::Get(server.Url("/date"), 10, kLimit);
        ASSERT_TRUE(WaitUntilDone(*request));
        EXPECT_EQ(request->Succeeded(), c.succeeded);
        EXPECT_EQ(request->ResponseCode(), c.code);
        EXPECT_EQ(request->Error(), c.error);
        EXPECT_TRUE(request->Text() == c.text) << "text of " << request->Text().size() << " bytes";
    }
}

TEST_F(WebRequestTest, TransportFailuresFinishWithoutAResponse) {
    LoopbackServer garbage([](const std::string&) { return std::string("this is not http\r\n\r\n"); });
    const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/x";
    struct Case {
        const char* name;
        std::string url;
    };
    const Case cases[] = {
        {"closed port", closed},
        {"not http", garbage.Url("/x")},
        {"malformed url", "http://[::1/x"},
        {"empty url", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto start = std::chrono::steady_clock::now();
        auto request = WebRequest::Get(c.url, 5);
        ASSERT_TRUE(WaitUntilDone(*request, 4s));  // fails on its own, well before the timeout
        EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->ResponseCode(), 0);
        EXPECT_FALSE(request->Error().empty());
        EXPECT_TRUE(request->Text().empty());
    }
}

TEST_F(WebRequestTest, FollowsRedirectsOnlyToHttp) {
    TempDir dir;
    WriteFile(dir.Path() / "secret.txt", "local secret");
    const std::string fileUrl = "file://" + (dir.Path() / "secret.txt").string();
    LoopbackServer server([&](const std::string& request) {
        auto has = [&](const char* path) { return request.rfind(std::string("GET ") + path + " ", 0) == 0; };
        if (has("/start")) return Response("302 Found", "", "Location: /final\r\n");
        if (has("/final")) return Response("200 OK", "arrived");
        if (has("/to-file")) return Response("302 Found", "", "Location: " + fileUrl + "\r\n");
        if (has("/to-ftp")) return Response("301 Moved Permanently", "", "Location: ftp://127.0.0.1:" + std::to_string(ClosedPort()) + "/x\r\n");
        return Response("404 Not Found", "");
    });

    auto followed = WebRequest::Get(server.Url("/start"));
    ASSERT_TRUE(WaitUntilDone(*followed));
    EXPECT_TRUE(followed->Succeeded()) << followed->Error();
    EXPECT_EQ(followed->ResponseCode(), 200);
    EXPECT_EQ(followed->Text(), "arrived");

    for (const char* path : {"/to-file", "/to-ftp"}) {
        SCOPED_TRACE(path);
        auto refused = WebRequest::Get(server.Url(path));
        ASSERT_TRUE(WaitUntilDone(*refused));
        EXPECT_FALSE(refused->Succeeded());
        EXPECT_NE(refused->Error().find("Unsupported protocol"), std::string::npos) << refused->Error();
        EXPECT_EQ(refused->Text().find("local secret"), std::string::npos);
    }

    // Asking for another scheme outright is refused just the same.
    auto direct = WebRequest::Get(fileUrl);
    ASSERT_TRUE(WaitUntilDone(*direct));
    EXPECT_FALSE(direct->Succeeded());
    EXPECT_NE(direct->Error().find("Unsupported protocol"), std::string::npos) << direct->Error();
    EXPECT_TRUE(direct->Text().empty());
}

TEST_F(WebRequestTest, SilentServerTimesOutAndAbortIsPrompt) {
    LoopbackServer silent([](const std::string&) { return std::string(); });
    auto start = std::chrono::steady_clock::now();
    auto timed = WebRequest::Get(silent.Url("/slow"), 0.3);
    ASSERT_TRUE(WaitUntilDone(*timed, 5s));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_FALSE(timed->Succeeded());
    EXPECT_NE(timed->Error().find("Timeout"), std::string::npos) << timed->Error();
    // The silent server is busy with that connection until it stops, so the next ones queue in its backlog.

    auto aborted = WebRequest::Get(silent.Url("/slow"), 60);
    std::this_thread::sleep_for(50ms);
    start = std::chrono::steady_clock::now();
    aborted->Abort();
    ASSERT_TRUE(WaitUntilDone(*aborted, 2s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    EXPECT_FALSE(aborted->Succeeded());
    EXPECT_EQ(aborted->Error(), "aborted");
    aborted->Abort();  // harmless once done
    EXPECT_EQ(aborted->Error(), "aborted");

    auto dropped = WebRequest::Get(silent.Url("/slow"), 60);
    std::this_thread::sleep_for(50ms);
    start = std::chrono::steady_clock::now();
    dropped.reset();  // the destructor aborts and joins
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

TEST_F(WebRequestTest, ErrorsAndSafeUrlNeverHoldSecrets) {
    const std::string port = std::to_string(ClosedPort());
    auto request = WebRequest::Get("http://player:hunter2@127.0.0.1:" + port + "/save?token=s3cr3t#frag-secret", 5);
    EXPECT_EQ(request->SafeUrl(), "http://127.0.0.1:" + port + "/save");
    ASSERT_TRUE(WaitUntilDone(*request));
    EXPECT_FALSE(request->Succeeded());
    for (const char* secret : {"player", "hunter2", "s3cr3t", "frag-secret"}) {
        EXPECT_EQ(request->Error().find(secret), std::string::npos) << request->Error();
    }

    // A redirect target may carry its own token.
    LoopbackServer server([](const std::string&) { return Response("302 Found", "", "Location: file:///tmp/x?key=t0ken-in-redirect\r\n"); });
    auto redirected = WebRequest::Get(server.Url("/"));
    ASSERT_TRUE(WaitUntilDone(*redirected));
    EXPECT_FALSE(redirected->Succeeded());
    EXPECT_EQ(redirected->Error().find("t0ken-in-redirect"), std::string::npos) << redirected->Error();
}

// A download keeps nothing in memory: the body is in the file when it succeeds, and the file
// is gone when it does not, whatever the reason.
TEST_F(WebRequestTest, DownloadsWriteTheBodyToAFileOrLeaveNone) {
    constexpr size_t kLimit = 256 * 1024;
    const std::string body = RandomBytes(200 * 1024, 7);
    const std::string over = RandomBytes(kLimit + 1, 8);
    struct Case {
        const char* name;
        std::string answer;
        bool succeeded;
        std::string error;
        bool exceeded;
    };
    const Case cases[] = {
        {"whole body", Response("200 OK", body), true, "", false},
        {"not found", Response("404 Not Found", "missing"), false, "HTTP 404", false},
        {"over the limit", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + over, false,
         "answer larger than 262144 bytes", true},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n" + body.substr(0, 10), false, "", false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server([&](const std::string&) { return c.answer; });
        const fs::path file = dir.Path() / "download.part";
        WriteFile(file, "older content");
        auto request = WebRequest::Download(server.Url("/pack/file"), file, 10, kLimit);
        ASSERT_TRUE(WaitUntilDone(*request));
        EXPECT_EQ(request->Succeeded(), c.succeeded) << request->Error();
        if (!c.error.empty()) {
            EXPECT_EQ(request->Error(), c.error);
        }
        EXPECT_EQ(request->ExceededLimit(), c.exceeded);
        EXPECT_TRUE(request->Text().empty());
        if (c.succeeded) {
            std::ifstream in(file, std::ios::binary);
            const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_TRUE(written == body) << written.size() << " bytes written";
            EXPECT_EQ(request->BytesReceived(), body.size());
        } else {
            EXPECT_FALSE(fs::exists(file));
        }
    }
    auto nowhere = WebRequest::Download("http://127.0.0.1:1/x", dir.Path() / "no such folder" / "file");
    ASSERT_TRUE(WaitUntilDone(*nowhere));
    EXPECT_EQ(nowhere->Error().rfind("cannot write file", 0), 0u) << nowhere->Error();
}

TEST(WebRequestRedactTest, RemovesCredentialsQueryAndFragment) {
    struct Case {
        const char* url;
        const char* safe;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/a/b", "http://127.0.0.1:8080/a/b"},
        {"https://user:pass@host/path?x=1#top", "https://host/path"},
        {"http://user@host", "http://host"},
        {"http://a:b@c@host:1/p", "http://host:1/p"},
        {"http://host?token=1", "http://host"},
        {"http://host#frag", "http://host"},
        {"http://host/p?q=a/b@c", "http://host/p"},
        {"user:pass@host/path?x", "host/path"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WebRequest::RedactUrl(c.url), c.safe) << c.url;
}

TEST(FileRequestTest, SynchronousReadsAreDoneWhenReturned) {
    TempDir dir;
    WriteFile(dir.Path() / "a.txt", "alpha");
    World world;
    FileRequest::SetSynchronous(world, true);
    auto found = FileRequest::Read(dir.Path() / "a.txt");
    auto missing = FileRequest::Read(dir.Path() / "none.txt");
    ASSERT_TRUE(found->IsDone());
    EXPECT_TRUE(found->Succeeded());
    EXPECT_EQ(found->Text(), "alpha");
    ASSERT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->ResponseCode(), 404);
}

// The switch was the process's: a headless run's test left every later world reading inline.
TEST(FileRequestTest, InlineReadsAreTheChoiceOfTheWorldThatMadeItAndEndWithIt) {
    EXPECT_FALSE(FileRequest::Synchronous());  // no world
    auto headless = std::make_unique<World>();
    FileRequest::SetSynchronous(*headless, true);
    EXPECT_TRUE(FileRequest::Synchronous());
    {
        World windowed;  // current while it lives
        EXPECT_FALSE(FileRequest::Synchronous());
    }
    EXPECT_TRUE(FileRequest::Synchronous());
    headless.reset();
    EXPECT_FALSE(FileRequest::Synchronous());
    World next;
    EXPECT_FALSE(FileRequest::Synchronous());
}

}  // namespace
}  // namespace engine
