// One batch of sprites drawn from their art files on worker threads, handed back piece by piece
// in the order the pieces are done, so that the sprite cache's thread makes each texture while
// the workers draw the rest. The workers first read the sprites' files side by side, which tells
// how many pixels each raster will have; then each takes the next item: a sprite (the largest
// raster first), or one band of one of the batch's largest SVGs, whose sprite item plans its bands
// (SvgBands.h) and puts them first in the queue, so that idle workers share the picture the frame
// waits for. A band's rows come back ready for an ARGB8888 texture; a sprite drawn whole comes back
// as the reader made it. Without workers (the browser build has no threads) next() and drawHere()
// draw on the calling thread, an item at a time: there, bands cut a large SVG into steps of a few
// milliseconds, joined into one picture before it is handed back (kJoinedBands).
#pragma once

#include "platform/core/Assets.h"

#include <SDL_rect.h>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace engine {

struct SvgBand;

// A sprite to draw at w x h pixels (each at least 1).
struct SpriteRequest {
    std::string name;
    int w = 1;
    int h = 1;
    bool later = false; // drawn after every sprite of the batch that is not
};

// A sprite's file as read, or why it could not be.
struct SpriteSource {
    std::string path;
    std::string bytes;
    bool svg = false;
    std::string error;
};

// A drawn part of one sprite of the batch.
struct DrawnPiece {
    enum class Kind {
        Whole, // the sprite's pixels as drawn (surface), or null and the error
        Plan,  // the sprite comes in `bands` pieces of Rows, for a picture of width x height
        Rows,  // rows first .. first + count - 1 of the picture, ARGB8888 at pixels / pitch
    };
    std::size_t sprite = 0; // its index in the batch
    Kind kind = Kind::Whole;
    SDL_Surface* surface = nullptr; // the receiver frees it (Whole and Rows)
    const void* pixels = nullptr;   // Rows
    int pitch = 0;                  // Rows
    int first = 0;                  // Rows
    int count = 0;                  // Rows
    int width = 0;                  // Plan
    int height = 0;                 // Plan
    std::size_t bands = 0;          // Plan
    bool opaque = false;            // Whole, Rows: every pixel fully opaque
    SDL_Rect content{}; // Whole, Rows: the pixels not fully transparent, in the picture's rows
    std::string error;  // Whole: why there are no pixels
};

// Which SVG sprites of a batch are drawn in bands, and how.
struct BandSharing {
    int bandPixels = 0;            // pixels a band holds at most (0: nothing is banded)
    int mostBands = 0;             // bands a sprite is cut into at most
    std::size_t bandedSprites = 0; // the batch's largest sprites that may be banded
    bool joined = false; // the bands come back as one Whole piece, not as Plan and Rows pieces
};

// Workers share the two largest sprites of a frame (its background and its curtain), a band
// each, in at most six, each band put into the texture as it comes.
inline constexpr BandSharing kWorkerBands{96 * 1024, 6, 2, false};
// One thread draws every large SVG a band at a time, each band a few milliseconds at a phone's
// pace; the bands are joined into the picture, which then becomes a texture like any sprite
// drawn whole (kept to its content).
inline constexpr BandSharing kJoinedBands{40 * 1024, 1 << 16, static_cast<std::size_t>(-1), true};
// Every sprite drawn whole.
inline constexpr BandSharing kNoBands{};

class SpriteDrawing {
  public:
    // Starts drawing the sprites, the largest raster first, on up to `threads` worker threads
    // (none: next() and drawHere() draw them), large SVGs in bands as `bands` says (worker bands
    // only with two threads or more).
    SpriteDrawing(const AssetPaths& assets, std::vector<SpriteRequest> sprites, std::size_t threads,
                  BandSharing bands = kWorkerBands);
    // Waits for the workers, and frees the pixels of pieces nobody took.
    ~SpriteDrawing();
    SpriteDrawing(const SpriteDrawing&) = delete;
    SpriteDrawing& operator=(const SpriteDrawing&) = delete;

    // The next piece done, waiting for one; empty once every piece has been handed out.
    std::optional<DrawnPiece> next();

    // The next piece if one is done now, without waiting.
    std::optional<DrawnPiece> nextIfDone();

    // Draws items (a file read, a sprite, a band) on the calling thread, the first whatever its
    // time, until `enough` holds or none is left; the pieces done are then taken with
    // nextIfDone(). For a drawing without workers.
    void drawHere(const std::function<bool()>& enough);

    // True once every piece has been handed out.
    bool finished();

    // Takes no further items: once the items being drawn now are done, nothing more comes.
    void stop();

    // The sprites of the batch, as asked for.
    const std::vector<SpriteRequest>& sprites() const { return sprites_; }

  private:
    struct Item {
        enum class Kind {
            Read,   // read the sprite's file and how large its raster will be
            Sprite, // draw it whole, or plan its bands
            Band,   // draw one band of it
        };
        std::size_t sprite = 0;
        std::size_t band = 0;
        Kind kind = Kind::Read;
    };
    struct Banded; // a sprite being drawn in bands

    void work();
    bool runOne(std::unique_lock<std::mutex>& lock);
    void readFile(std::size_t sprite);
    void queueSprites(); // with the lock, once every file is read
    void drawSprite(std::size_t sprite);
    void drawBand(const Item& item);
    void queueBands(std::size_t sprite, std::unique_ptr<Banded> banded);
    void joinBand(Banded& banded, const SvgBand& band, SDL_Surface* drawn);
    void deliver(DrawnPiece piece);

    const AssetPaths assets_;
    const std::vector<SpriteRequest> sprites_;
    std::vector<SpriteSource> sources_; // per sprite: its file
    std::vector<std::int64_t> pixels_;  // per sprite: the pixels of its raster, once read
    const BandSharing bands_;           // how large SVGs are drawn in bands
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Item> items_;
    std::size_t running_ = 0;   // items being drawn now
    std::size_t planning_ = 0;  // of them, reads and sprites (which may add items)
    std::size_t plansSoon_ = 0; // of them, sprites not wanted later
    std::size_t unread_ = 0;    // files not read yet: the sprites are queued when none is left
    bool stopped_ = false;
    std::vector<bool> bandable_;    // per sprite: one of the largest, which may be drawn in bands
    std::vector<std::size_t> rank_; // per sprite: its place in the order the sprites are drawn
    std::deque<DrawnPiece> done_;
    std::vector<std::unique_ptr<Banded>> banded_; // per sprite; set while planning it
    std::vector<std::thread> workers_;
};

} // namespace engine
