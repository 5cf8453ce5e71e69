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
#include "engine/app/FrameDamage.h"
#include "engine/app/Runner.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;
union SDL_Event;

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

    // How the last Draw made its picture: a window keeps each frame in a texture and, when
    // little changed, draws again only where it did.
    // The kept frame is read back a band at a time after a frame drawn whole (reading all of
    // it at once costs a software rasteriser a third of a frame): until every band is taken,
    // the bands not yet taken are drawn again with what changed.
    static constexpr int kKeptBands = 8;
    struct FrameReport {
        bool kept = false;         // the kept frame copied, then only the places that changed drawn
        int64_t redrawnArea = 0;   // pixels of the places drawn (the whole screen when drawn whole)
        size_t places = 0;         // rectangles drawn again
        int bandsKept = 0;         // bands of the kept frame that match this frame after it
    };
    const FrameReport& LastFrame() const { return report_; }

private:
    // One drawing call of a frame, as the renderer makes it.
    struct Op {
        enum class Kind : uint8_t { Clear, Fill, Geometry, Copy };
        Kind kind = Kind::Geometry;
        SDL_Texture* texture = nullptr;
        uint64_t serial = 0;  // which pixels the texture held (a texture's address is used again)
        DrawBlend blend = DrawBlend::Alpha;
        frame_damage::Box clip;    // y down, as SDL has it
        frame_damage::Box bounds;  // every pixel it can touch
        uint8_t r = 0, g = 0, b = 0;  // Clear and Fill
        size_t item = 0;              // Copy: the list's item
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // indices from its first vertex
    };
    struct Frame {
        std::vector<Op> ops;
        std::vector<uint64_t> hashes;
        struct Vertex {
            float x, y;
            uint8_t r, g, b, a;
            float u, v;
            bool operator==(const Vertex&) const = default;
        };
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        void Clear() {
            ops.clear();
            hashes.clear();
            vertices.clear();
            indices.clear();
        }
    };
    SDL_Texture* TextureFor(int textureId, uint64_t& serial);
    SDL_Texture* TextFor(const DrawItem& item, float& w, float& h, uint64_t& serial);
    void ReleaseAll();
    void PrimeRasteriser();
    void MakeOps(const DrawList& list);
    static bool SameOp(const Frame& a, size_t i, const Frame& b, size_t j);
    // Draws the ops; inside region only when given.
    void Replay(const DrawList& list, const frame_damage::Box* region);
    bool KeptFrameReady();
    static int OnEvent(void* self, SDL_Event* event);
    void CopyAxisAlignedQuad(const DrawList& list, const DrawItem& item, SDL_Texture* tex, const SDL_Rect& clip);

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
    std::vector<uint64_t> serials_;       // of each, given when its pixels were uploaded
    uint64_t nextSerial_ = 0;
    struct TextTexture {
        SDL_Texture* texture;
        int w, h;
        uint64_t lastUsed;
        uint64_t serial;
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
    Frame ops_, lastOps_;                                // this frame's ops and the last one's
    SDL_Texture* kept_ = nullptr;                        // the last frame's picture
    uint32_t keptBands_ = 0;  // bit b: band b of the kept frame holds the last frame's pixels
    bool keptUsable_ = false;  // a window of 8 bits a channel
    std::vector<uint32_t> pixels_;  // read back from the window for the kept frame
    bool watching_ = false;
    FrameReport report_;
    DrawList last_;
    World* world_ = nullptr;
    bool quitSeen_ = false;
};

}  // namespace engine
