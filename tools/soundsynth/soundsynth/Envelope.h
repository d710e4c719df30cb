// Amplitude envelopes. Every segment is smooth (raised-cosine attack and release), and the
// release ends on exactly zero, so no note starts or stops with a click.
#pragma once

namespace soundsynth {

// Attack, decay and release in seconds; sustain as a level in [0, 1]. The decay falls
// exponentially toward the sustain level with time constant `decay`; with no decay (0) the
// attack rises to the sustain level itself.
struct Adsr {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 0.0;
    double release = 0.05;

    // Level at `t` seconds after the note starts, for a note held `gate` seconds.
    double at(double t, double gate) const;

    // Seconds from the note start until the level is back at zero.
    double length(double gate) const { return gate + release; }

  private:
    double held(double t) const;
};

} // namespace soundsynth
