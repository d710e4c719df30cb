// Linked into the browser build (--js-library): how the page's sound starts.
//
// SDL's audio back end hands the AudioContext it makes to autoResumeAudioContext; the one the
// page's loader made while the code downloaded (Module.SDL2.audioContext) is handed to it as
// soon as this script runs. A browser lets audio start only from an input that is the
// player's own doing: a key, a mouse button going down, a finger lifting (touchend; a resume
// tried on touchstart is refused, with a console warning). This takes the place of
// emscripten's own version, which also tries on touchstart: the context is resumed from those
// inputs alone, and the listeners go once it runs.
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext__postset:
    'if (Module["SDL2"] && Module["SDL2"].audioContext) ' +
    'autoResumeAudioContext(Module["SDL2"].audioContext);',
  $autoResumeAudioContext: function (context) {
    var inputs = ['keydown', 'mousedown', 'touchend'];
    function stopListening() {
      inputs.forEach(function (input) { document.removeEventListener(input, resume, true); });
    }
    function resume() {
      if (context.state === 'running') {
        stopListening();
        return;
      }
      context.resume().then(function () {
        if (context.state === 'running') stopListening();
      });
    }
    inputs.forEach(function (input) { document.addEventListener(input, resume, true); });
  },
});
