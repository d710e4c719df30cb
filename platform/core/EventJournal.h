// What happened in the game, in order, one word each, for the tools that look at a game from
// outside (`wardrobe run`'s `expect events` and `expect advert`): scene loads ("load:Menu"),
// sounds asked of a registry ("sound:click"), links handed to the browser
// ("link:https://wardrobe-game.example/"), advert requests and their adverts on and off the
// screen ("advert:requested", "advert:shown", "advert:closed") and analytics calls
// ("analytics:level1complet", "analytics:beaconstart" when the second analytics SDK starts).
//
// The journal is process-wide, like the log, so that every layer can note into it without
// being handed one; it is off unless a tool turns it on, so that a game played for hours keeps
// no growing list, and startAfresh empties it. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine::journal {

namespace detail {
struct State {
    bool on = false;
    std::vector<std::string> events;
};
inline State& state() {
    static State journal;
    return journal;
}
} // namespace detail

// Starts or stops noting events (kept events stay).
inline void record(bool on) {
    detail::state().on = on;
}

// Notes one event while the journal records.
inline void note(std::string event) {
    if (detail::state().on) {
        detail::state().events.push_back(std::move(event));
    }
}

// Every event noted since the last clear, in order.
inline const std::vector<std::string>& events() {
    return detail::state().events;
}

// Forgets every event and stops recording (a new process).
inline void clear() {
    detail::state() = {};
}

} // namespace engine::journal
