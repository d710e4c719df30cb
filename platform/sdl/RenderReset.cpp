/*
 * Tells SDL's two render resets from other events, and empties the sprite cache only for a device
 * reset.
 */
#include "platform/sdl/RenderReset.h"

#include "platform/core/Log.h"
#include "platform/sdl/SpriteCache.h"

namespace engine {

bool handleRenderReset(const SDL_Event& event, SpriteCache& sprites) {
    if (event.type == SDL_RENDER_TARGETS_RESET) {
        return true;
    }
    if (event.type != SDL_RENDER_DEVICE_RESET) {
        return false;
    }
    // Logged before clear(), while size() still counts the textures about to go.
    log::info("wardrobe: render device reset; " + std::to_string(sprites.size()) +
              " sprite textures dropped, made again as they are drawn");
    sprites.clear();
    return true;
}

} // namespace engine
