// The sprites a frame lacks (or that a look at a scene's first frame would), each once, in the
// order the frame met them: the scene renderer notes them while it builds its quads and hands
// them to the scheduler to be drawn together (SpriteScheduler.h).
#pragma once

#include "platform/raster/SpriteDrawing.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SpriteNotes {
  public:
    // Notes a sprite at w x h pixels (each at least 1) unless it is noted already; its place
    // among the noted.
    std::size_t note(std::string_view name, int w, int h) {
        w = std::max(1, w);
        h = std::max(1, h);
        for (std::size_t i = 0; i < sprites_.size(); ++i) {
            if (sprites_[i].w == w && sprites_[i].h == h && sprites_[i].name == name) {
                return i;
            }
        }
        sprites_.push_back(SpriteRequest{std::string(name), w, h});
        return sprites_.size() - 1;
    }

    const std::vector<SpriteRequest>& sprites() const { return sprites_; }
    std::size_t size() const { return sprites_.size(); }
    bool empty() const { return sprites_.empty(); }

    // Pixel bytes of their textures, drawn whole.
    std::size_t bytes() const {
        std::size_t total = 0;
        for (const SpriteRequest& s : sprites_) {
            total += static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h) * 4;
        }
        return total;
    }

    // The noted sprites, taken out of the notes' hands.
    std::vector<SpriteRequest> take() { return std::exchange(sprites_, {}); }

    void clear() { sprites_.clear(); }
    void swap(SpriteNotes& other) noexcept { sprites_.swap(other.sprites_); }

  private:
    std::vector<SpriteRequest> sprites_;
};

} // namespace engine
