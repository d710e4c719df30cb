// The sound output of a back end, as the window's life-cycle handling sees it: the app going
// to the background or losing focus pauses it, coming back resumes it.
#pragma once

namespace engine {

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    // Stops the output from being heard; voices keep their place.
    virtual void pause() = 0;

    // Makes the output heard again from where it was paused.
    virtual void resume() = 0;
};

} // namespace engine
