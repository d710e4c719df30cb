// The content beyond the title's: content.json lists each file's path in the page's file
// system and its place in content.data (web/split_content.py). Both are fetched once the
// title's first frame is drawn, so that on a slow network the title's own files (index.data)
// come first, and every file is written into the file system before the game is told
// (Module.wardrobeContentComplete), which holds scene loads until then (app/PlayCommand.cpp).
// A launch at a scene named in the address (index.html?scene=NAME) waits for the whole
// content before the game starts. Compiled into index.js (--pre-js): it runs before the
// game's runtime reads Module.
(function () {
  'use strict';
  let loading = null;
  const filesATask = 100;

  // Where a file of the build is fetched from: the page's locateFile, when it gives one (a
  // page that serves files under addresses of their own), else beside index.js.
  const located = (name) => (typeof Module.locateFile === 'function' ? Module.locateFile(name, '') : name);

  // One fetch: through the page's loader where there is one (web/loader.js, which checks the
  // file's size and SHA-256 against the build's list), else straight from the host.
  async function fetchOnce(name) {
    if (typeof Module.wardrobeFetch === 'function') {
      return new Response(await Module.wardrobeFetch(name));
    }
    const url = located(name);
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
    return response;
  }

  // A fetch tried again after a second and after three (a dropped connection on a phone).
  async function fetched(name, read) {
    let last;
    for (const wait of [0, 1000, 3000]) {
      if (wait) await new Promise((resolve) => setTimeout(resolve, wait));
      try {
        return await read(await fetchOnce(name));
      } catch (e) {
        last = e;
      }
    }
    throw last;
  }

  function loadContent() {
    if (loading) return loading;
    loading = Promise.all([
      fetched('content.json', (r) => r.json()),
      fetched('content.data', (r) => r.arrayBuffer()),
    ]).then(async ([list, data]) => {
      if (data.byteLength !== list.bytes) {
        throw new Error('content.data holds ' + data.byteLength + ' bytes, not ' + list.bytes);
      }
      // Some files a task, the game's frames between them: the 800 files written at once held a
      // phone's main thread for a tenth of a second.
      for (let first = 0; first < list.files.length; first += filesATask) {
        if (first > 0) await new Promise((resolve) => setTimeout(resolve, 0));
        for (const [path, offset, size] of list.files.slice(first, first + filesATask)) {
          FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
          FS.writeFile(path, new Uint8Array(data, offset, size));
        }
      }
      Module.wardrobeContentComplete = true;
    }).catch((e) => {
      // The page says so with its Retry where it can; the game holds scene loads meanwhile.
      if (typeof Module.wardrobeContentFailed === 'function') {
        Module.wardrobeContentFailed(e);
      } else {
        console.error('wardrobe: the game\'s scenes could not be loaded (' + e.message +
                      '); reload the page to play on');
      }
    });
    return loading;
  }

  const print = Module.print;
  Module.print = function (text) {
    if (print) print(text); else console.log(text);
    if (text === 'wardrobe: first frame presented') loadContent();
  };

  if ((Module.arguments || []).indexOf('--scene') >= 0) {
    Module.preRun = [].concat(Module.preRun || [], function () {
      addRunDependency('wardrobe-content');
      loadContent().then(() => removeRunDependency('wardrobe-content'));
    });
  }
})();
