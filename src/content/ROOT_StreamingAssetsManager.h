#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace Root {

// Sprites made from image files under the streaming-assets path (the data folder):
// achievement icons, minigame previews.
class ROOT_StreamingAssetsManager : public engine::Component {
public:
    // The whole image with its pivot at the bottom-left corner; none, with the error logged,
    // for a missing folder, a missing file or an image that does not decode. `size` is the
    // texture's size before decoding, which replaces it.
    std::optional<engine::Sprite> LoadSpriteFromFileBytes(const std::string& directoryPath, const std::string& fileName,
                                                          engine::Vec2 size);
    // Reads the file asynchronously and sets the sprite on the image only when the read and
    // the decoding succeeded.
    engine::Routine SetSpriteOnImage(std::string directoryPath, std::string fileName, engine::Vec2 size,
                                     engine::Weak<engine::Image> image);
};

}  // namespace Root
