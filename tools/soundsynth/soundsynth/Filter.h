// Filters for shaping noise and softening tones.
#pragma once

namespace soundsynth {

// The three outputs of a state-variable filter for one input sample.
struct FilterOutputs {
    double low;
    double band;
    double high;
};

// Topology-preserving state-variable filter (trapezoidal integration): stays stable and
// smooth when its cutoff moves every sample, which the whoosh sweep needs.
class StateVariableFilter {
  public:
    // Cutoff in Hz (clamped below Nyquist), resonance q around 0.5 (soft) to 10 (ringing).
    void tune(double cutoffHz, double q);

    // Filters one sample.
    FilterOutputs process(double input);

  private:
    double g_ = 0.0;
    double k_ = 2.0;
    double a1_ = 0.0;
    double a2_ = 0.0;
    double a3_ = 0.0;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

// One-pole low-pass: a gentle 6 dB per octave roll-off for taking the edge off a tone.
class OnePoleLowpass {
  public:
    // Cutoff in Hz.
    explicit OnePoleLowpass(double cutoffHz);

    // Filters one sample.
    double process(double input) {
        state_ += coefficient_ * (input - state_);
        return state_;
    }

  private:
    double coefficient_;
    double state_ = 0.0;
};

} // namespace soundsynth
