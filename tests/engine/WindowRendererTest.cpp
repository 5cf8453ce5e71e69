#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/io/Paths.h"
#include "engine/render/RenderSystem.h"
#include "engine/app/WindowRenderer.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFiles.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace engine;

namespace {

// Allocations the X11, D-Bus and GL libraries make and keep for the process are not ours
// to free; leak checking looks away while a window is opened and drawn.
struct ForeignLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    ForeignLeaksIgnored() { __lsan_disable(); }
    ~ForeignLeaksIgnored() { __lsan_enable(); }
#else
    ~ForeignLeaksIgnored() {}  // keeps the guard a used variable without the sanitizer
#endif
};

struct Pixel {
    int r, g, b;
};

class Shot {
public:
    explicit Shot(const std::string& file) : s_(IMG_Load(file.c_str())) {
        if (s_) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s_, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s_);
            s_ = c;
        }
    }
    ~Shot() {
        if (s_) SDL_FreeSurface(s_);
    }
    bool ok() const { return s_ != nullptr; }
    int w() const { return s_->w; }
    int h() const { return s_->h; }
    // x, y from the top-left corner, as in the file.
    Pixel At(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(s_->pixels) + y * s_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    int DarkPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Pixel p = At(x, y);
                n += (p.r + p.g + p.b) < 200;
            }
        return n;
    }

private:
    SDL_Surface* s_;
};

void ExpectNear(Pixel p, Pixel want, const char* what) {
    EXPECT_NEAR(p.r, want.r, 3) << what;
    EXPECT_NEAR(p.g, want.g, 3) << what;
    EXPECT_NEAR(p.b, want.b, 3) << what;
}

// Renders the gallery through a window renderer and checks known points of the picture.
void RenderGalleryAndCheck(WindowRenderer::Mode mode) {
    Paths::SetDataFolder(GAME_TEST_DATA_DIR);
    World world;
    engine::SceneFiles::Of(world).SetSceneFolder(std::string(GAME_TEST_DATA_DIR) + "/scenes");
    engine::SceneFiles::Of(world).SetTemplateFolder(std::string(GAME_TEST_DATA_DIR) + "/templates");
    WindowRenderer renderer;
    ASSERT_TRUE(renderer.Open(1280, 640, "gallery", mode));
    ASSERT_NE(engine::SceneFiles::Of(world).LoadScene("ui_gallery", LoadSceneMode::Single), nullptr);
    for (int i = 0; i < 3; ++i) {
        world.Step(1.0f / 60.0f);
        renderer.Present(world);
    }
    EXPECT_FALSE(renderer.CloseRequested());
    const std::string file = (std::filesystem::temp_directory_path() / ("gallery_" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(renderer.SaveScreenshot(file));
    Shot shot(file);
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.w(), 1280);
    ASSERT_EQ(shot.h(), 640);
    // The camera's background where nothing stands.
    ExpectNear(shot.At(20, 20), {0x2A, 0x34, 0x42}, "background");
    // The Play button (centre 190, 140 from the top) is tinted green; its label is dark text.
    ExpectNear(shot.At(100, 140), {0x33, 0xB3, 0x4D}, "button face");
    EXPECT_GT(shot.DarkPixels(160, 125, 220, 155), 40) << "label text";
    EXPECT_EQ(shot.DarkPixels(80, 125, 120, 155), 0) << "no text beside the label";
    // The slider's fill is blue, left of its handle at 60%.
    ExpectNear(shot.At(100, 450), {0x3C, 0x8C, 0xDC}, "slider fill");
    std::filesystem::remove(file);
}

TEST(WindowRenderer, OffscreenSoftwareRendererNeedsNoDisplay) {
    const char* display = std::getenv("DISPLAY");
    std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    RenderGalleryAndCheck(WindowRenderer::Mode::Offscreen);
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
}

// A private X server for the test's lifetime, on a display number of its own. The server is
// asked for a fixed number and the test waits for its socket: handing the number back through
// a pipe (-displayfd) failed now and then ("Cannot write display number"). A number another
// server holds makes this one exit, and the next number is tried.
class Xvfb {
public:
    Xvfb() {
        const int first = 200 + static_cast<int>(getpid() % 500);
        for (int n = first; n < first + 20 && display_.empty(); ++n) Start(n);
    }
    ~Xvfb() { Stop(); }
    const std::string& Display() const { return display_; }

private:
    void Start(int number) {
        const std::string name = ":" + std::to_string(number);
        const std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
        std::error_code ec;
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock", ec)) return;
        pid_ = fork();
        if (pid_ == 0) {
            execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        if (pid_ < 0) return;
        // Up to ten seconds for the server to accept clients; an exit means the number was taken.
        for (int i = 0; i < 1000; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                return;
            }
            if (std::filesystem::exists(socket, ec)) {
                display_ = name;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Stop();
    }
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

    pid_t pid_ = -1;
    std::string display_;
};

bool HaveXvfb() {
    for (const char* dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
        if (std::filesystem::exists(std::string(dir) + "Xvfb")) return true;
    return false;
}

TEST(WindowRenderer, DrawsTheGalleryInAWindowUnderXvfb) {
    if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    Xvfb server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    const char* display = std::getenv("DISPLAY");
    std::string saved = display ? display : "";
    setenv("DISPLAY", server.Display().c_str(), 1);
    {
        ForeignLeaksIgnored ignore;
        RenderGalleryAndCheck(WindowRenderer::Mode::Window);
    }
    if (saved.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", saved.c_str(), 1);
}

TEST(WindowRenderer, OpeningAWindowWithoutADisplayFails) {
    const char* display = std::getenv("DISPLAY");
    std::string saved = display ? display : "";
    setenv("DISPLAY", ":9999", 1);  // no server there
    unsetenv("WAYLAND_DISPLAY");
    {
        ForeignLeaksIgnored ignore;
        WindowRenderer renderer;
        EXPECT_FALSE(renderer.Open(320, 200, "none", WindowRenderer::Mode::Window));
        EXPECT_FALSE(renderer.IsOpen());
    }
    if (saved.empty()) unsetenv("DISPLAY");
    else setenv("DISPLAY", saved.c_str(), 1);
}

}  // namespace
