// Sprite textures for one SDL renderer, rasterised from the art files at the pixel size they
// are drawn at and kept by name and size, so a scene load that shows the same sprites finds
// them ready. SVG files go through SDL_image's SVG reader at that size; PNG files are loaded
// as they are. A missing or unreadable file gives one error line naming it and a magenta
// checker placeholder in its place, never a crash.
#pragma once

#include "platform/core/Assets.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class SpriteCache {
  public:
    // A cache for textures of this renderer, reading art from the asset folders.
    SpriteCache(SDL_Renderer* renderer, AssetPaths assets);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The texture of a sprite at w x h pixels (at least 1 x 1), made on first use; a
    // placeholder when the file is missing or unreadable. Never null while the renderer works.
    SDL_Texture* get(std::string_view name, int w, int h);

    // Drops every texture (e.g. when the window size changes); the counters stay.
    void clear();

    // Lookups answered from the cache.
    std::uint64_t hits() const { return hits_; }

    // Lookups that had to rasterise (or make a placeholder).
    std::uint64_t misses() const { return misses_; }

    // Textures held now.
    std::size_t size() const { return textures_.size(); }

  private:
    struct Key {
        std::string name;
        int w = 0;
        int h = 0;
    };
    struct KeyView {
        std::string_view name;
        int w = 0;
        int h = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.name, k.w, k.h}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.name, k.w, k.h}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            const KeyView x = view(a);
            const KeyView y = view(b);
            return x.w == y.w && x.h == y.h && x.name == y.name;
        }
    };

    SDL_Texture* make(const std::string& name, int w, int h);
    SDL_Surface* rasterise(const std::string& name, int w, int h);
    void reportOnce(const std::string& name, const std::string& message);

    SDL_Renderer* renderer_;
    AssetPaths assets_;
    std::unordered_map<Key, SDL_Texture*, KeyHash, KeyEqual> textures_;
    std::set<std::string> reported_;
    std::uint64_t hits_ = 0;
    std::uint64_t misses_ = 0;
};

} // namespace engine
