#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Occlusion.h"
#include "engine/app/Runner.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;

namespace engine {

class World;

// Draws a world's draw list with SDL: in a window, or off-screen into a surface through
// SDL's software renderer (headless screenshots, no display needed).
class WindowRenderer : public Presenter {
public:
    enum class Mode { Window, HiddenWindow, Offscreen };

    WindowRenderer() = default;
    ~WindowRenderer() override;
    WindowRenderer(const WindowRenderer&) = delete;
    WindowRenderer& operator=(const WindowRenderer&) = delete;

    // False when no window can be made (no display) or SDL fails; the caller runs headless.
    bool Open(int width, int height, const std::string& title, Mode mode);
    bool Open(int width, int height, const std::string& title, bool offscreen) override {
        return Open(width, height, title, offscreen ? Mode::Offscreen : Mode::Window);
    }
    void SetDisplay(int display) override { display_ = display; }
    bool IsOpen() const { return renderer_ != nullptr; }
    Mode GetMode() const { return mode_; }

    // Draws the world's current draw list (rebuilt first when the output size changed)
    // and shows it; also makes sure the world reads the window's events.
    void Present(World& world) override;
    // Draws without showing (for screenshots of a window).
    void Render(World& world);
    void Draw(const DrawList& list);
    // The window's close button (or the platform's quit) was seen by the world's input.
    bool CloseRequested() override;
    // PNG of the last frame drawn.
    bool SaveScreenshot(const std::string& pngFile) override;

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    SDL_Texture* TextureFor(int textureId);
    SDL_Texture* TextFor(const DrawItem& item, float& w, float& h);
    void ReleaseAll();
    template <class Flush>
    bool CopyAxisAlignedQuad(const DrawList& list, const DrawItem& item, SDL_Texture* tex, const SDL_Rect& clip, Flush& flush);

    Mode mode_ = Mode::Window;
    int display_ = 0;  // the main screen's window sets the screen size and takes the window requests
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;
    bool ownsVideo_ = false;
    bool software_ = false;  // SDL's software rasteriser (off-screen, or a window without a GPU)
    int width_ = 0, height_ = 0;
    std::vector<SDL_Texture*> textures_;  // by TextureCache id
    std::vector<uint64_t> revisions_;     // the pixels each was made from (TextureCache revision)
    struct TextTexture {
        SDL_Texture* texture;
        int w, h;
        uint64_t lastUsed;
    };
    std::map<std::string, TextTexture> texts_;  // by face and characters
    // A text item finds its texture by the characters it shares with its layout and its
    // outline, so a kept text makes no key each frame. Each holds the characters it was
    // made for: their address cannot stand for other characters while it is kept.
    struct TextShortcut {
        std::shared_ptr<const std::string> text;
        FontKey font;
        std::map<std::string, TextTexture>::iterator entry;
        uint64_t lastUsed = 0;  // its own: a text laid out anew leaves its old characters behind
    };
    struct ShortcutHash {
        size_t operator()(const std::pair<const std::string*, int>& k) const noexcept {
            return std::hash<const std::string*>{}(k.first) ^ (static_cast<size_t>(k.second) * 0x9e3779b97f4a7c15ull);
        }
    };
    std::unordered_map<std::pair<const std::string*, int>, TextShortcut, ShortcutHash> shortcuts_;
    uint64_t frame_ = 0;
    Occlusion occlusion_;
    std::vector<char> hidden_, cameraHidden_, opaque_;  // of the list being drawn
    DrawList last_;
    World* world_ = nullptr;
    bool quitSeen_ = false;
};

}  // namespace engine
