// A few milliseconds of a frame for work that can go on in the next one (textures made from
// what the workers drew behind a curtain or ahead of a scene), so that no frame grows past its
// 16.7 ms for it.
#pragma once

#include <SDL_timer.h>

namespace engine {

class FrameBudget {
  public:
    // Starts the budget of `ms` milliseconds now.
    explicit FrameBudget(int ms)
        : start_(SDL_GetPerformanceCounter()),
          most_(SDL_GetPerformanceFrequency() * static_cast<Uint64>(ms) / 1000) {}

    // True once the milliseconds are used up.
    bool spent() const { return SDL_GetPerformanceCounter() - start_ >= most_; }

    // The milliseconds used since the budget started.
    double spentMs() const {
        return static_cast<double>(SDL_GetPerformanceCounter() - start_) * 1000.0 /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

  private:
    Uint64 start_;
    Uint64 most_;
};

} // namespace engine
