// The loader of Wardrobe's browser build (web/index.html runs it).
//
// Index:
//   the panel        words, a progress bar and a button over the game while it loads or fails
//   what it needs    WebAssembly and WebGL (the game's own context, and its AudioContext made
//                    while the code downloads), or a sentence saying which is missing
//   back             the page keeps a history entry; the browser's back is the game's back
//   the first tap    fullscreen (and portrait on a phone) where the browser allows it
//   downloads        files.json (asked for by index.html's head), then, once the page has
//                    painted, index.js, index.wasm and every content package, each
//                    checked against its size and SHA-256 before use, with the bytes counted
//   starting         the checked bytes handed to emscripten's index.js; the service worker
//                    registered once the title's first frame is up
//
// Every failure before the game runs is one sentence and a Retry that loads everything afresh
// (past the browser's and the service worker's caches); a crash of the running game (an
// abort) is one sentence and a Restart.
(function () {
  'use strict';

  // ---- the panel -----------------------------------------------------------------------------

  const canvas = document.getElementById('canvas');
  const panel = document.getElementById('message');
  const words = document.getElementById('words');
  const progress = document.getElementById('progress');
  const again = document.getElementById('again');
  let playing = false; // the title's first frame is up
  let failed = false;
  const retryKey = 'wardrobe-retry';
  const retrying = sessionStorage.getItem(retryKey) === '1';
  sessionStorage.removeItem(retryKey);

  // A sentence, and optionally a button: 'Retry' loads again past every cache, 'Restart'
  // loads the page again.
  function show(text, button) {
    words.textContent = text;
    progress.hidden = true;
    again.hidden = !button;
    if (button) {
      again.textContent = button;
      again.onclick = () => {
        if (button === 'Retry') sessionStorage.setItem(retryKey, '1');
        location.reload();
      };
    }
    panel.hidden = false;
    if (button) again.focus();
  }

  function fail(text, button = 'Retry') {
    if (failed) return;
    failed = true;
    console.warn(`wardrobe: ${text}`);
    show(text, button);
  }

  // ---- what it needs -------------------------------------------------------------------------

  // The game's own drawing context, made on its canvas with the attributes SDL's OpenGL ES 2
  // renderer asks for (no alpha, a depth buffer, no stencil, no antialiasing). The browser
  // hands the game this same context when it asks, so the check that WebGL works makes no
  // context of its own to throw away. (It saves the game's start little: SDL then sizes the
  // canvas, which makes its drawing buffer again.)
  const gameContextAttributes = { alpha: false, depth: true, stencil: false, antialias: false };
  function makeGameContext() {
    try {
      return !!canvas.getContext('webgl', gameContextAttributes);
    } catch {
      return false;
    }
  }

  // The page's AudioContext, made while the code downloads: making one holds the main thread
  // for some 35 ms, which came inside the game's start. SDL's audio takes the context it finds in
  // Module.SDL2 (audio.js resumes it at the first tap); where none could be made, SDL tries
  // again itself.
  let audioContext = null;
  function makeAudioContext() {
    const Context = window.AudioContext || window.webkitAudioContext;
    try {
      audioContext = Context ? new Context() : null;
    } catch {
      // None: SDL tries again itself.
    }
  }

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    show('Wardrobe needs WebAssembly, which this browser lacks or has turned off. ' +
         'Please open the game in an up-to-date browser.');
    return;
  }
  if (!makeGameContext()) {
    show('Wardrobe needs WebGL, which this browser lacks or has turned off. ' +
         'Please turn on hardware acceleration or open the game in another browser.');
    return;
  }

  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    fail('The graphics were lost. Restart the game to play on.', 'Restart');
  });

  // ---- back ----------------------------------------------------------------------------------

  // The page sits on two history entries: the page's own and the game's above it. The
  // browser's back (Android's back, a swipe on iOS) lands on the page's entry; the game then
  // goes one step up and the game's entry is put back, or, where the game has no step up (the
  // title, the how-to cards), the page lets the browser go back past itself.
  function armBack() {
    if (history.state && history.state.wardrobe === 'game') return;
    if (!history.state || history.state.wardrobe !== 'page') {
      history.replaceState({ wardrobe: 'page' }, '');
    }
    history.pushState({ wardrobe: 'game' }, '');
  }
  armBack();
  window.addEventListener('popstate', (event) => {
    if (!event.state || event.state.wardrobe !== 'page') return;
    if (playing && !failed && window.Module._wardrobe_back()) {
      armBack();
    } else {
      history.back();
    }
  });

  // ---- the first tap -------------------------------------------------------------------------

  // A tap's frame runs inside the tap's own handler, after SDL's handlers have queued it, so
  // that a link the tap opens is opened while the browser still counts it as the player's.
  // The listeners sit on the window: they run after SDL's, which sit on the canvas and on
  // the document. A tap also puts the game's history entry back if the page had let it go.
  function tapped() {
    if (!playing || failed) return;
    armBack();
    window.Module._wardrobe_tap_frame();
  }
  window.addEventListener('touchend', tapped);
  window.addEventListener('mouseup', tapped);

  // The first finger's tap asks for the whole screen, and then for portrait, where the
  // browser allows it (an installed app already has both; a desktop browser is left alone).
  function fillScreen() {
    window.removeEventListener('touchend', fillScreen);
    const root = document.documentElement;
    if (!document.fullscreenEnabled || document.fullscreenElement || !root.requestFullscreen ||
        !matchMedia('(display-mode: browser)').matches) return;
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock &&
        screen.orientation.lock('portrait'))
      .catch(() => {}); // refused or not on this device: the game plays on as it is
  }
  window.addEventListener('touchend', fillScreen);

  // ---- downloads -----------------------------------------------------------------------------

  class LoadError extends Error {}

  const kib = (bytes) => `${Math.round(bytes / 1024)} KiB`;
  const hex = (buffer) =>
    Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');

  // Retry passes every cache; otherwise the browser may revalidate or take its copy.
  const cacheMode = retrying ? 'reload' : 'default';
  let page = null; // files.json
  const versioned = (name) => page && page.files[name] ?
    `${name}?v=${page.files[name].sha256.slice(0, 16)}` : name;

  // No byte for this long is a download that has stalled.
  const stallMs = 20000;
  // A game that has not shown its first frame this long after its code started has failed
  // without a word (it logs why on the console): the player is told instead of left waiting.
  const startMs = 20000;

  // Resolves to the response of `url`, or throws a LoadError that says what went wrong.
  async function request(name, url, mode, signal) {
    let response;
    try {
      response = await fetch(url, { cache: mode, signal });
    } catch {
      throw new LoadError(`Wardrobe could not download ${name}: the connection failed. ` +
                          'Check the connection and try again.');
    }
    if (!response.ok) {
      const status = `${response.status}${response.statusText ? ` ${response.statusText}` : ''}`;
      throw new LoadError(`Wardrobe could not download ${name}: the server answered ${status}.`);
    }
    return response;
  }

  async function readManifest() {
    // The page asked for it already (index.html); asked again when that failed.
    const early = retrying ? null : await window.wardrobeFileList;
    delete window.wardrobeFileList;
    const response = early && early.ok ? early :
      await request('its list of files', 'files.json', retrying ? 'reload' : 'no-cache');
    try {
      page = await response.json();
    } catch {
      throw new LoadError('Wardrobe could not read its list of files (files.json is damaged).');
    }
  }

  // The game's WebAssembly, compiled while it downloads (the bytes are checked all the same,
  // and the module is used only when they pass).
  let compiling = null;

  // Downloads one file of the list, telling `counted` of each chunk, and checks it.
  async function download(name, counted) {
    const want = page.files[name];
    const stop = new AbortController();
    let timer = setTimeout(() => stop.abort(), stallMs);
    const response = await request(name, versioned(name), cacheMode, stop.signal);
    let body = response.body;
    if (name === 'index.wasm' && WebAssembly.compileStreaming) {
      const [counting, compiled] = body.tee();
      body = counting;
      compiling = WebAssembly.compileStreaming(new Response(compiled,
        { headers: { 'Content-Type': 'application/wasm' } }));
      compiling.catch(() => {}); // a failed download says so itself
    }
    const chunks = [];
    let got = 0;
    try {
      const reader = body.getReader();
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        clearTimeout(timer);
        timer = setTimeout(() => stop.abort(), stallMs);
        chunks.push(value);
        got += value.length;
        counted(value.length);
      }
    } catch {
      throw new LoadError(`The download of ${name} broke off after ${kib(got)} of ` +
                          `${kib(want.size)}. Check the connection and try again.`);
    } finally {
      clearTimeout(timer);
    }
    if (got !== want.size) {
      throw new LoadError(got < want.size ?
        `${name} arrived incomplete (${kib(got)} of ${kib(want.size)}); the download was cut short.` :
        `${name} arrived with ${kib(got)} instead of ${kib(want.size)}: it is not this build's file.`);
    }
    const bytes = new Uint8Array(got);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== want.sha256) {
      throw new LoadError(`${name} arrived damaged: its contents differ from this build's.`);
    }
    return bytes.buffer;
  }

  // What the game needs before it starts: its code and every content package.
  // The rest of the content (content.json, content.data) is not among them: the game fetches
  // it through wardrobeFetch once the title is drawn (web/content.js).
  const laterFiles = new Set(['content.json', 'content.data']);
  function neededFiles() {
    return Object.keys(page.files).filter((name) => !laterFiles.has(name) &&
      (name === 'index.js' || name === 'index.wasm' || name.endsWith('.data')));
  }

  // Downloads them side by side; the bar moves with the bytes of all of them. The words stay as
  // the page first drew them ("Loading Wardrobe…") until the game is up or a failure is said:
  // the bar tells how far it has come, and a line rewritten with every chunk would be drawn
  // and centred again many times a second, each time a new largest paint to the browser.
  async function downloadAll() {
    const names = neededFiles();
    const total = names.reduce((sum, name) => sum + page.files[name].size, 0);
    let loaded = 0;
    progress.max = total;
    progress.value = 0;
    const counted = (bytes) => {
      if (failed) return; // another file failed: its sentence stays
      loaded += bytes;
      progress.value = loaded;
    };
    const buffers = await Promise.all(names.map((name) => download(name, counted)));
    return Object.fromEntries(names.map((name, i) => [name, buffers[i]]));
  }

  // ---- starting ------------------------------------------------------------------------------

  function registerWorker() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .catch((e) => console.warn(`wardrobe: no offline play (${e.message})`));
  }

  // index.html?scene=NAME starts at that scene instead of the title (the benchmark visits
  // every scene so); only a plain name is passed on.
  function gameArguments() {
    const scene = new URLSearchParams(location.search).get('scene');
    return scene && /^[A-Za-z0-9]{1,32}$/.test(scene) ? ['play', '--scene', scene] : [];
  }

  function start(files, wasm) {
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([files['index.js']], { type: 'text/javascript' }));
    window.Module = {
      canvas,
      ...(audioContext ? { SDL2: { audioContext } } : {}),
      arguments: gameArguments(),
      locateFile: (path) => versioned(path.replace(/^.*\//, '')),
      // The content packages, checked already: handed over by name instead of fetched again.
      getPreloadedPackage: (url) => {
        const name = url.replace(/[?#].*$/, '').replace(/^.*\//, '');
        const bytes = files[name];
        delete files[name];
        return bytes || null;
      },
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(wasm, imports)
          .then((instance) => receive(instance, wasm))
          .catch(() => fail('Wardrobe could not start: this browser would not run its code.'));
        return {};
      },
      print: (text) => {
        console.log(text);
        if (text === 'wardrobe: first frame presented' && !failed) {
          playing = true;
          panel.hidden = true;
          registerWorker();
        }
      },
      printErr: (text) => console.error(text),
      // The rest of the content, checked as every file is; a failure is said as every other.
      wardrobeFetch: (name) => download(name, () => {}),
      wardrobeContentFailed: (error) => fail(error instanceof LoadError ? error.message :
        `Wardrobe could not load its scenes (${error.message}).`),
      onRuntimeInitialized: () => setTimeout(() => {
        if (!playing) fail('Wardrobe could not start (its first picture never came).', 'Restart');
      }, startMs),
      onAbort: () => fail(playing ?
        'Wardrobe stopped because of an error. Restart to play again.' :
        'Wardrobe stopped while starting, because of an error.', 'Restart'),
    };
    // The code that does not run (a syntax error, say) is named as such.
    window.addEventListener('error', (event) => {
      if (event.filename === script.src && !playing) {
        fail('Wardrobe could not start: its code (index.js) would not run in this browser.');
      }
    });
    script.onerror = () => fail('Wardrobe could not start: its code (index.js) would not load.');
    document.body.appendChild(script);
  }

  // Resolves once the page has painted (or after a tenth of a second, as in a tab in the
  // background, which paints nothing): the game's code and content, most of the bytes, are
  // asked for once the loader is on the screen rather than racing it.
  function painted() {
    return Promise.race([
      new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))),
      new Promise((resolve) => setTimeout(resolve, 100)),
    ]);
  }

  async function load() {
    try {
      await readManifest();
      const missing = ['index.js', 'index.wasm'].filter((name) => !page.files[name]);
      if (missing.length) throw new LoadError(`The list of files lacks ${missing.join(' and ')}.`);
      await painted();
      const downloading = downloadAll();
      makeAudioContext();
      const files = await downloading;
      let wasm;
      try {
        wasm = await (compiling || WebAssembly.compile(files['index.wasm']));
      } catch {
        throw new LoadError('Wardrobe could not start: this browser could not compile its ' +
                            'WebAssembly code (index.wasm).');
      }
      delete files['index.wasm'];
      start(files, wasm);
    } catch (e) {
      fail(e instanceof LoadError ? e.message : `Wardrobe could not be loaded (${e.message}).`);
    }
  }

  progress.hidden = false;
  load();
})();
