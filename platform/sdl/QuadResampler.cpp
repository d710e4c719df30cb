#include "platform/sdl/QuadResampler.h"

#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Quads covering fewer window pixels than this (particles, small icons) are left to SDL: its
// cost is small there, and they change too often to keep.
constexpr float kSmallestArea = 64 * 64;

// Rows of one quad that one thread resamples at a time.
constexpr int kBandRows = 32;

// A resampled texture is made this much larger than it needs to be, so that a quad whose
// bounds grow by a pixel as it turns keeps its texture.
constexpr int kCapacityStep = 32;

int roundUp(int n, int step) {
    return (n + step - 1) / step * step;
}

// Linear blend of two pixels, each channel by f/256 towards b (two channels per multiply).
inline Uint32 lerp(Uint32 a, Uint32 b, Uint32 f) {
    const Uint32 g = 256 - f;
    const Uint32 rb = (((a & 0xff00ffu) * g + (b & 0xff00ffu) * f) >> 8) & 0xff00ffu;
    const Uint32 ag = ((((a >> 8) & 0xff00ffu) * g + ((b >> 8) & 0xff00ffu) * f) >> 8) & 0xff00ffu;
    return rb | (ag << 8);
}

// A sprite's pixels as locked for reading.
struct SourcePixels {
    const Uint8* pixels = nullptr;
    int pitch = 0;
    int w = 0, h = 0;
    const Uint32* row(int y) const {
        return reinterpret_cast<const Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    }
};

// The texel at (x, y); outside the sprite it is transparent for a turned quad (its edges are
// smoothed like the rest) and the nearest edge texel for an unturned one (it stays opaque).
inline Uint32 texel(const SourcePixels& s, int x, int y, bool clamp) {
    if (x < 0 || y < 0 || x >= s.w || y >= s.h) {
        if (!clamp) {
            return 0;
        }
        x = std::clamp(x, 0, s.w - 1);
        y = std::clamp(y, 0, s.h - 1);
    }
    return s.row(y)[x];
}

// The quad's mapping from window pixels to sprite texels, in 16.16 fixed point: the texel
// coordinate of a pixel's centre is origin + column * stepX + row * stepY.
struct Mapping {
    std::int64_t u0, v0;   // at the output rectangle's top-left pixel
    std::int64_t duX, dvX; // one pixel to the right
    std::int64_t duY, dvY; // one pixel down
};

// Where a call's texels go: its source (or the whole sprite), texels per window pixel, the
// turn, and the pivot in window pixels.
struct Placement {
    SDL_Rect source;
    double kx, ky;
    double cs, sn;
    double px, py;
};

Placement placementOf(const DrawCall& c, int tw, int th) {
    const SDL_Rect source = c.source.w > 0 ? c.source : SDL_Rect{0, 0, tw, th};
    const double rad = c.angle * M_PI / 180.0;
    return Placement{source,
                     source.w / static_cast<double>(c.rect.w),
                     source.h / static_cast<double>(c.rect.h),
                     std::cos(rad),
                     std::sin(rad),
                     c.rect.x + c.pivot.x,
                     c.rect.y + c.pivot.y};
}

Mapping mappingOf(const DrawCall& c, SDL_Rect out, int tw, int th) {
    const Placement t = placementOf(c, tw, th);
    const double cs = t.cs;
    const double sn = t.sn;
    const double px = t.px;
    const double py = t.py;
    // Window pixel centre -> turned back about the pivot -> the quad's own axes -> texels.
    const double dx = out.x + 0.5 - px;
    const double dy = out.y + 0.5 - py;
    const double u = t.source.x + (dx * cs + dy * sn + c.pivot.x) * t.kx - 0.5;
    const double v = t.source.y + (-dx * sn + dy * cs + c.pivot.y) * t.ky - 0.5;
    constexpr double one = 65536.0;
    auto fixed = [](double x) { return static_cast<std::int32_t>(std::lround(x * one)); };
    return Mapping{fixed(u),          fixed(v),         fixed(cs * t.kx),
                   fixed(-sn * t.ky), fixed(sn * t.kx), fixed(cs * t.ky)};
}

// Multiplies the colour channels by shade/255 and alpha by alpha/255 (SDL's colour and alpha
// modulation, done here once instead of in every blit).
inline Uint32 modulate(Uint32 p, Uint32 shade, Uint32 alpha) {
    if (shade == 255 && alpha == 255) {
        return p;
    }
    auto scaled = [](Uint32 channel, Uint32 by) { return (channel * by + 127) / 255; };
    return (scaled(p >> 24, alpha) << 24) | (scaled((p >> 16) & 0xff, shade) << 16) |
           (scaled((p >> 8) & 0xff, shade) << 8) | scaled(p & 0xff, shade);
}

constexpr Uint32 kAlphaMask = 0xff000000u;

// Resamples rows [first, end) of the output rectangle into `out` (its rows, `pitch` bytes),
// modulated by shade and alpha.
void resampleRows(const SourcePixels& src, const Mapping& m, bool clamp, Uint32 shade, Uint32 alpha,
                  int width, int first, int end, Uint8* out, int pitch) {
    for (int row = first; row < end; ++row) {
        auto* dst = reinterpret_cast<Uint32*>(out + static_cast<std::ptrdiff_t>(row) * pitch);
        std::int32_t u = m.u0 + m.duY * row;
        std::int32_t v = m.v0 + m.dvY * row;
        for (int col = 0; col < width; ++col, u += m.duX, v += m.dvX) {
            const int x = static_cast<int>(u >> 16);
            const int y = static_cast<int>(v >> 16);
            const auto fu = static_cast<Uint32>((u >> 8) & 0xff);
            const auto fv = static_cast<Uint32>((v >> 8) & 0xff);
            Uint32 p00, p10, p01, p11;
            if (x >= 0 && y >= 0 && x + 1 < src.w && y + 1 < src.h) {
                const Uint32* r0 = src.row(y) + x;
                const Uint32* r1 = src.row(y + 1) + x;
                p00 = r0[0];
                p10 = r0[1];
                p01 = r1[0];
                p11 = r1[1];
            } else if (!clamp && (x < -1 || y < -1 || x >= src.w || y >= src.h)) {
                dst[col] = 0;
                continue;
            } else {
                p00 = texel(src, x, y, clamp);
                p10 = texel(src, x + 1, y, clamp);
                p01 = texel(src, x, y + 1, clamp);
                p11 = texel(src, x + 1, y + 1, clamp);
            }
            if (((p00 | p10 | p01 | p11) & kAlphaMask) == 0) {
                dst[col] = 0; // clear space between the drawing's parts
                continue;
            }
            dst[col] = modulate(lerp(lerp(p00, p10, fu), lerp(p01, p11, fu), fv), shade, alpha);
        }
    }
}

// Window pixels the quad covers, turned about its pivot, with one texel more all round for
// the filter's reach (never past the sprite's own edges).
SDL_Rect boundsOf(const DrawCall& c, int tw, int th) {
    const Placement t = placementOf(c, tw, th);
    // In the quad's own axes, from its rect's top-left corner.
    const double left = std::max(-1 / t.kx, -t.source.x / t.kx);
    const double right = std::min(c.rect.w + 1 / t.kx, (tw - t.source.x) / t.kx);
    const double top = std::max(-1 / t.ky, -t.source.y / t.ky);
    const double bottom = std::min(c.rect.h + 1 / t.ky, (th - t.source.y) / t.ky);
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (double lx : {left, right}) {
        for (double ly : {top, bottom}) {
            const double ax = lx - c.pivot.x;
            const double ay = ly - c.pivot.y;
            const double x = t.px + ax * t.cs - ay * t.sn;
            const double y = t.py + ax * t.sn + ay * t.cs;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    const int ix0 = static_cast<int>(std::floor(x0));
    const int iy0 = static_cast<int>(std::floor(y0));
    const int ix1 = static_cast<int>(std::ceil(x1));
    const int iy1 = static_cast<int>(std::ceil(y1));
    return SDL_Rect{ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

} // namespace

QuadResampler::QuadResampler(SDL_Renderer* renderer, WorkerPool& pool)
    : renderer_(renderer), pool_(pool) {}

QuadResampler::~QuadResampler() {
    clear();
}

void QuadResampler::clear() {
    for (auto& [key, entry] : entries_) {
        SDL_DestroyTexture(entry.texture);
    }
    entries_.clear();
}

bool QuadResampler::wanted(const DrawCall& c, int tw, int th) const {
    if (c.rect.w * c.rect.h < kSmallestArea) {
        return false;
    }
    return c.angle != 0 || std::abs(c.rect.w - static_cast<float>(tw)) > 0.01f ||
           std::abs(c.rect.h - static_cast<float>(th)) > 0.01f;
}

QuadResampler::Entry* QuadResampler::prepareEntry(std::pair<SDL_Texture*, int> key,
                                                  const DrawCall& c, SDL_Rect clip, bool& fresh) {
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect bounds = boundsOf(c, tw, th);
    SDL_Rect rect;
    if (!SDL_IntersectRect(&bounds, &clip, &rect)) {
        return nullptr;
    }
    const Shape shape{c.texture,
                      c.rect.w,
                      c.rect.h,
                      c.angle,
                      c.rect.x - std::floor(c.rect.x),
                      c.rect.y - std::floor(c.rect.y),
                      SDL_Rect{rect.x - bounds.x, rect.y - bounds.y, rect.w, rect.h},
                      c.alpha,
                      c.shade,
                      c.source,
                      c.pivot};
    Entry& e = entries_[key];
    e.used = true;
    e.rect = rect;
    fresh = !(e.texture && e.shape == shape);
    if (!fresh) {
        return &e;
    }
    e.shape = shape;
    if (!e.texture || e.capacityW < rect.w || e.capacityH < rect.h) {
        if (e.texture) {
            SDL_DestroyTexture(e.texture);
        }
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        SDL_QueryTexture(c.texture, &format, nullptr, nullptr, nullptr);
        e.capacityW = roundUp(rect.w, kCapacityStep);
        e.capacityH = roundUp(rect.h, kCapacityStep);
        e.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, e.capacityW,
                                      e.capacityH);
        if (!e.texture) {
            entries_.erase(key);
            return nullptr;
        }
    }
    return &e;
}

// Which quad of its texture this call is, so a texture drawn twice keeps two results. A frame
// has a few dozen quads, so a list beats a map that would allocate a node for each.
int QuadResampler::nextQuadOf(SDL_Texture* texture) {
    for (auto& [seen, count] : quadsOfTexture_) {
        if (seen == texture) {
            return count++;
        }
    }
    quadsOfTexture_.emplace_back(texture, 1);
    return 0;
}

const std::vector<DrawCall>& QuadResampler::resample(const std::vector<DrawCall>& frame,
                                                     SDL_Rect clip) {
    calls_.clear();
    bands_.clear();
    quadsOfTexture_.clear();
    fresh_.clear();
    for (auto& [key, entry] : entries_) {
        entry.used = false;
    }
    for (const DrawCall& c : frame) {
        int tw = 0;
        int th = 0;
        int access = 0;
        Uint32 format = 0;
        SDL_QueryTexture(c.texture, &format, &access, &tw, &th);
        SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(c.texture, &scaleMode);
        // A texture meant to be scaled by nearest pixels (the placeholder checker) stays SDL's.
        if (access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_ARGB8888 ||
            scaleMode == SDL_ScaleModeNearest || !wanted(c, tw, th)) {
            calls_.push_back(c);
            continue;
        }
        bool isFresh = false;
        Entry* e = prepareEntry({c.texture, nextQuadOf(c.texture)}, c, clip, isFresh);
        if (!e) {
            continue; // wholly outside the clip
        }
        DrawCall copy = c;
        copy.texture = e->texture;
        copy.source = SDL_Rect{0, 0, e->rect.w, e->rect.h};
        copy.rect = SDL_FRect{static_cast<float>(e->rect.x), static_cast<float>(e->rect.y),
                              static_cast<float>(e->rect.w), static_cast<float>(e->rect.h)};
        copy.angle = 0;
        copy.alpha = 255; // both are in the resampled pixels
        copy.shade = 255;
        // A turned quad has transparent corners, whatever its sprite.
        copy.blend = c.angle != 0 ? SDL_BLENDMODE_BLEND : c.blend;
        calls_.push_back(copy);
        if (isFresh) {
            fresh_.push_back(Fresh{&c, e});
        } else {
            ++reused_;
        }
    }
    if (!fresh_.empty()) {
        resampleFresh(fresh_);
    }
    dropUnused();
    return calls_;
}

void QuadResampler::resampleFresh(const std::vector<Fresh>& fresh) {
    // Every sprite is locked to be read and every result to be written, then the threads
    // work through the bands of rows.
    std::map<SDL_Texture*, SourcePixels> sources;
    struct Job {
        const SourcePixels* source;
        Mapping mapping;
        bool clamp;
        Uint32 shade, alpha;
        int width;
        Uint8* pixels;
        int pitch;
    };
    std::vector<Job> jobs;
    std::vector<SDL_Texture*> locked;
    for (const Fresh& f : fresh) {
        SDL_Texture* sprite = f.call->texture;
        auto [it, added] = sources.try_emplace(sprite);
        SourcePixels& src = it->second;
        if (added) {
            void* pixels = nullptr;
            SDL_QueryTexture(sprite, nullptr, nullptr, &src.w, &src.h);
            if (SDL_LockTexture(sprite, nullptr, &pixels, &src.pitch) == 0) {
                src.pixels = static_cast<const Uint8*>(pixels);
                locked.push_back(sprite);
            }
        }
        void* out = nullptr;
        int pitch = 0;
        if (!src.pixels || SDL_LockTexture(f.entry->texture, nullptr, &out, &pitch) != 0) {
            f.entry->shape = Shape{}; // tried again next frame
            continue;
        }
        locked.push_back(f.entry->texture);
        ++resampled_;
        jobs.push_back(Job{&src, mappingOf(*f.call, f.entry->rect, src.w, src.h),
                           f.call->angle == 0, f.call->shade, f.call->alpha, f.entry->rect.w,
                           static_cast<Uint8*>(out), pitch});
        for (int row = 0; row < f.entry->rect.h; row += kBandRows) {
            bands_.push_back(
                Band{jobs.size() - 1, row, std::min(row + kBandRows, f.entry->rect.h)});
        }
    }
    pool_.run(bands_.size(), [&](std::size_t i) {
        const Band& b = bands_[i];
        const Job& j = jobs[b.job];
        resampleRows(*j.source, j.mapping, j.clamp, j.shade, j.alpha, j.width, b.firstRow, b.endRow,
                     j.pixels, j.pitch);
    });
    for (SDL_Texture* t : locked) {
        SDL_UnlockTexture(t);
    }
}

void QuadResampler::dropUnused() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
