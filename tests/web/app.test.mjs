// The browser build as an installed app, in Debian's headless Chromium on a phone-sized screen:
// installable (Chromium reports no installability errors), offline after one visit (a reload
// without network draws the title and plays), a progress bar that moves with the bytes, each
// kind of failed download answered with its sentence and a Retry that works once the fault is
// gone, a crash answered with Restart, the browser's back going one step up in the game and
// leaving only from the how-to cards, the hint to turn a sideways phone, the first tap asking
// for fullscreen, and the server's cache headers.
//
//   node --test tests/web/        (after scripts/web; .ci/run does both)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync }
  from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { ConsoleLog, launchChromium, launchWithProfile, pageDir, phone, root, servePage }
  from '../../web/browser.mjs';
import { buttonAt, toPage } from '../../web/positions.mjs';

const files = JSON.parse(readFileSync(join(pageDir, 'files.json'), 'utf8')).files;
const digest = (name) => files[name].sha256.slice(0, 16);

let server;
before(async () => {
  server = await servePage();
});
after(() => server?.stop());

// A fresh page with the game's console followed; requests for anything but the page's
// server are refused (unless `routed` is false: Chromium's service worker is left out of
// the page's requests while a route is set).
async function openPage(context, routed = true) {
  if (routed) {
    await context.route((url) => !url.href.startsWith(server.url), (route) => route.abort());
  }
  const page = await context.newPage();
  return { page, log: new ConsoleLog(page) };
}

const firstFrame = (text) => text === 'wardrobe: first frame presented';

async function tapButton(page, scene, className, op) {
  const at = toPage(buttonAt(scene, className, op), page.viewportSize());
  await page.touchscreen.tap(at.x, at.y);
}

// Taps, and waits for the game to announce the next scene and its curtain to rise.
async function tapInto(page, log, nextScene, scene, className, op) {
  const seen = log.lines.length;
  await tapButton(page, scene, className, op);
  await log.waitForScene(nextScene, 15000, seen);
  await page.waitForTimeout(1500);
}

// What the loading panel shows: its words and its button, or null when it is hidden.
function panel(page) {
  return page.evaluate(() => {
    const message = document.getElementById('message');
    if (message.hidden) return null;
    const button = document.getElementById('again');
    return { words: document.getElementById('words').textContent,
      button: button.hidden ? null : button.textContent };
  });
}

async function waitForPanel(page, ms = 8000) {
  await page.waitForFunction(() => !document.getElementById('again').hidden, null,
    { timeout: ms });
  return panel(page);
}

describe('installed and offline', () => {
  let dir;
  let context;
  before(async () => {
    dir = mkdtempSync(join(tmpdir(), 'wardrobe-profile-'));
    context = await launchWithProfile(dir);
  });
  after(async () => {
    await context?.close();
    rmSync(dir, { recursive: true, force: true });
  });

  test('installable: a manifest with its icons and a service worker, no errors', async () => {
    const { page, log } = await openPage(context, false);
    await page.goto(server.url);
    await log.waitFor(firstFrame, 30000);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.deepEqual(parsed.icons.map((i) => [i.src, i.sizes, i.purpose]), [
      ['icon-192.png', '192x192', 'any'], ['icon-512.png', '512x512', 'any'],
      ['icon-maskable-512.png', '512x512', 'maskable']]);
    assert.equal(parsed.orientation, 'portrait');
    const apple = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="apple-touch-icon"]');
      const response = await fetch(link.href);
      return [response.status, response.headers.get('content-type')];
    });
    assert.deepEqual(apple, [200, 'image/png']);
  });

  test('after one online visit, an offline reload draws the title and plays', async () => {
    const page = context.pages().find((p) => p.url().startsWith(server.url));
    // The worker's cache holds every file of the build once it is active.
    const cached = await page.evaluate(async () => {
      const worker = await navigator.serviceWorker.ready;
      while (worker.active.state !== 'activated') await new Promise((r) => setTimeout(r, 100));
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.startsWith('wardrobe-')));
      return (await cache.keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
    });
    assert.deepEqual(cached, [...Object.keys(files), 'files.json'].sort());

    await context.setOffline(true);
    try {
      const log = new ConsoleLog(page);
      await page.reload();
      await log.waitForScene('Title', 30000);
      await log.waitFor(firstFrame);
      assert.equal(await panel(page), null, 'no message over the game');
      assert.equal(await page.evaluate(() => !!navigator.serviceWorker.controller), true);
      await page.waitForTimeout(1500);
      await tapInto(page, log, 'Main2', 'Title', 'Scenescripte', 'ToMain2');
    } finally {
      await context.setOffline(false);
    }
  });
});

describe('a new build', () => {
  // A copy of the page, served on its own, that the test turns into later builds by changing
  // a file and listing the folder again as the build does.
  let site;
  let profile;
  let served;
  let context;
  before(async () => {
    site = mkdtempSync(join(tmpdir(), 'wardrobe-site-'));
    profile = mkdtempSync(join(tmpdir(), 'wardrobe-profile-'));
    cpSync(pageDir, site, { recursive: true });
    served = await servePage(site);
    context = await launchWithProfile(profile);
  });
  after(async () => {
    await context?.close();
    served?.stop();
    rmSync(site, { recursive: true, force: true });
    rmSync(profile, { recursive: true, force: true });
  });

  const relist = () => execFileSync('cmake', [`-DPAGE_DIR=${site}`,
    `-DWORKER_TEMPLATE=${join(root, 'web', 'sw.js')}`, '-P', join(root, 'web', 'PageFiles.cmake')]);
  const buildOf = (dir) => JSON.parse(readFileSync(join(dir, 'files.json'), 'utf8')).build;
  // The build the page plays (the list it was given) and the worker's caches.
  const state = (page) => page.evaluate(async () => ({
    playing: (await (await fetch('files.json')).json()).build,
    caches: (await caches.keys()).filter((n) => n.startsWith('wardrobe-')).sort(),
  }));
  // Opens the game as a player launches it; the first visit is loaded once more so that the
  // worker serves the page, as it does from the second launch on.
  const launch = async () => {
    const page = await context.newPage();
    const log = new ConsoleLog(page);
    await page.goto(served.url);
    await log.waitFor(firstFrame, 30000);
    const controlled = await page.evaluate(async () => {
      const worker = await navigator.serviceWorker.ready;
      while (worker.active.state !== 'activated') await new Promise((r) => setTimeout(r, 100));
      return !!navigator.serviceWorker.controller;
    });
    if (!controlled) {
      const seen = log.lines.length;
      await page.reload();
      await log.waitFor(firstFrame, 30000, seen);
    }
    return page;
  };
  // Asks the browser to look for a new worker; resolves to the new worker's end state
  // ('installed' when waiting for the next launch, 'redundant' when its install failed).
  // Found by trying: this Chromium answers the first update() after a worker is registered
  // only about 60 s later (later ones at once), which is most of this test's time.
  const lookForUpdate = (page) => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await registration.update();
    const worker = registration.installing || registration.waiting;
    if (!worker) return 'none';
    while (worker.state === 'installing') await new Promise((r) => setTimeout(r, 20));
    return worker.state;
  });

  test('is taken at the next launch, the old cache removed; a build with a bad file is not',
    { timeout: 150000 }, async () => {
      const first = buildOf(site);
      let page = await launch();
      assert.deepEqual(await state(page), { playing: first, caches: [`wardrobe-${first}`] });

      appendFileSync(join(site, 'page.css'), '/* the next build */\n');
      relist();
      const second = buildOf(site);
      assert.notEqual(second, first);
      assert.equal(await lookForUpdate(page), 'installed');
      assert.deepEqual(await state(page), { playing: first,
        caches: [`wardrobe-${first}`, `wardrobe-${second}`].sort() }, 'the open page keeps its build');

      // The next launch: the new worker takes over once the browser has let the last page
      // of the old build go, which it does a moment after the page closes (a phone's next
      // launch comes long after); a launch that came too early plays the old build whole.
      await page.close();
      for (let launches = 1; ; ++launches) {
        await new Promise((r) => setTimeout(r, 1000));
        page = await launch();
        const now = await state(page);
        if (now.playing === second || launches === 3) {
          assert.deepEqual(now, { playing: second, caches: [`wardrobe-${second}`] });
          break;
        }
        assert.equal(now.playing, first, 'an early launch plays the old build');
        await page.close();
      }

      // A third build with a new icon, which the host serves damaged (cut short on the way
      // up, say): its worker does not install and nothing of it is cached.
      const icon = readFileSync(join(site, 'icon-512.png'));
      writeFileSync(join(site, 'icon-512.png'), Buffer.concat([icon, Buffer.from('new')]));
      relist();
      writeFileSync(join(site, 'icon-512.png'), icon.subarray(0, 1000));
      assert.equal(await lookForUpdate(page), 'redundant');
      assert.deepEqual(await state(page), { playing: second, caches: [`wardrobe-${second}`] });
      await page.close();
    });
});

describe('loading and failing', () => {
  let browser;
  before(async () => {
    browser = await launchChromium();
  });
  after(async () => browser?.close());

  // A context without the service worker, so that every file comes from the server (and
  // through the routes that break it).
  const plainContext = () => browser.newContext({ ...phone, serviceWorkers: 'block' });

  test('the progress bar moves with the bytes as they arrive, then gives way to the title',
    async () => {
      const context = await plainContext();
      try {
        await context.addInitScript(() => {
          window.progressSeen = [];
          const look = () => {
            const bar = document.getElementById('progress');
            if (bar && !bar.hidden && bar.max > 1) window.progressSeen.push(bar.value / bar.max);
            if (!window.progressDone) setTimeout(look, 50);
          };
          look();
        });
        const { page, log } = await openPage(context);
        const cdp = await context.newCDPSession(page);
        // About 1.6 Mbps with 150 ms round trips, as a slow phone connection.
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
          downloadThroughput: 200 * 1024, uploadThroughput: 100 * 1024 });
        await page.goto(server.url);
        await log.waitFor(firstFrame, 60000);
        const seen = await page.evaluate(() => {
          window.progressDone = true;
          return window.progressSeen;
        });
        const moving = seen.filter((v) => v > 0 && v < 1);
        assert.ok(new Set(moving).size >= 10, `the bar took ${new Set(moving).size} values`);
        assert.deepEqual(seen, [...seen].sort((a, b) => a - b), 'it never goes back');
        assert.equal(await panel(page), null, 'the panel gives way to the title');
      } finally {
        await context.close();
      }
    });

  const flipMiddle = (body) => {
    const copy = Buffer.from(body);
    const start = Math.floor(copy.length / 2);
    for (let i = start; i < start + 4096; ++i) copy[i] ^= 0xff;
    return copy;
  };
  const broken = Buffer.from('\0asm\x01\0\0\0this is no WebAssembly module');
  const listing = (name, body) => {
    const page = JSON.parse(readFileSync(join(pageDir, 'files.json'), 'utf8'));
    page.files[name] = { size: body.length, sha256: createHash('sha256').update(body).digest('hex') };
    return JSON.stringify(page);
  };

  // Each fault: the file it breaks, how, and the words that must say so.
  for (const [kind, name, answer, words] of [
    ['an HTTP error', 'index.wasm', () => ({ status: 503, body: 'busy' }),
      /could not download index\.wasm: the server answered 503/],
    ['a truncated content package', 'index.data',
      (body) => ({ body: body.subarray(0, Math.floor(body.length / 2)) }),
      /index\.data arrived incomplete \(\d+ KiB of \d+ KiB\)/],
    ['a corrupted content package', 'index.data', (body) => ({ body: flipMiddle(body) }),
      /index\.data arrived damaged/],
    ['a .js that does not load', 'index.js', () => ({ status: 404, body: 'gone' }),
      /could not download index\.js: the server answered 404/],
    ['a .js that does not run', 'index.js', null, /its code \(index\.js\) would not run/],
    ['WebAssembly that does not compile', 'index.wasm', null,
      /could not compile its WebAssembly code/],
  ]) {
    test(`${kind} shows its sentence and Retry, which loads the game once the fault is gone`,
      async () => {
        const context = await plainContext();
        try {
          const { page, log } = await openPage(context);
          const path = new URL(name, server.url).pathname;
          const isFile = (url) => url.pathname === path;
          if (answer) {
            await context.route(isFile, async (route) => {
              const original = await route.fetch();
              const { status = 200, body } = answer(await original.body());
              await route.fulfill({ status, body, headers: original.headers() });
            });
          } else {
            // Bytes that match the list (the build's list rewritten for them), but that the
            // browser cannot use.
            const body = name === 'index.js' ? Buffer.from('var Module = ;') : broken;
            await context.route(isFile, (route) => route.fulfill({ status: 200, body }));
            await context.route((url) => url.pathname.endsWith('/files.json'),
              (route) => route.fulfill({ status: 200, body: listing(name, body),
                contentType: 'application/json' }));
          }
          await page.goto(server.url);
          const shown = await waitForPanel(page);
          assert.match(shown.words, words);
          assert.equal(shown.button, 'Retry');
          assert.doesNotMatch(shown.words, /Aborted|RuntimeError|ASSERTIONS/);
          assert.equal(log.lines.some((l) => firstFrame(l.text)), false, 'no game was started');

          await context.unrouteAll({ behavior: 'ignoreErrors' });
          await context.route((url) => !url.href.startsWith(server.url), (r) => r.abort());
          await page.click('#again');
          await log.waitForScene('Title', 30000);
          await log.waitFor(firstFrame);
          assert.equal(await panel(page), null);
        } finally {
          await context.close();
        }
      });
  }

  test('a crash of the running game shows a sentence and Restart, which starts it again',
    async () => {
      const context = await plainContext();
      try {
        const { page, log } = await openPage(context);
        await page.goto(server.url);
        await log.waitFor(firstFrame, 30000);
        // emscripten's abort(), which a failed assertion or a trap of the game ends in.
        await page.evaluate(() => setTimeout(() => window.abort('a test crash')));
        const shown = await waitForPanel(page);
        assert.match(shown.words, /Wardrobe stopped because of an error/);
        assert.equal(shown.button, 'Restart');
        assert.doesNotMatch(shown.words, /a test crash|Aborted/);
        const seen = log.lines.length;
        await page.click('#again');
        await log.waitFor(firstFrame, 30000, seen);
      } finally {
        await context.close();
      }
    });
});

describe('back, sideways and fullscreen', () => {
  let browser;
  let context;
  let page;
  let log;
  before(async () => {
    browser = await launchChromium();
    context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
    await context.addInitScript(() => {
      window.contextsAsked = [];
      const get = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
        window.contextsAsked.push({ canvas: this.id, kind, attributes: { ...attributes } });
        return get.call(this, kind, attributes);
      };
      window.audioContextsMade = 0;
      window.AudioContext = class extends window.AudioContext {
        constructor(...args) {
          super(...args);
          window.audioContextsMade += 1;
        }
      };
      window.fullscreenAsked = [];
      const ask = Element.prototype.requestFullscreen;
      Element.prototype.requestFullscreen = function (...args) {
        window.fullscreenAsked.push(window.event ? window.event.type : 'no event');
        return ask.apply(this, args);
      };
    });
    ({ page, log } = await openPage(context));
  });
  after(async () => browser?.close());

  test('the first tap asks for fullscreen', async () => {
    // A page of the same site before the game, for the browser's back to go back to.
    await page.goto(new URL('icon.svg', server.url).href);
    await page.goto(server.url);
    await log.waitFor(firstFrame, 30000);
    await page.waitForTimeout(1500);
    await tapInto(page, log, 'Main2', 'Title', 'Scenescripte', 'ToMain2');
    assert.deepEqual(await page.evaluate(() => window.fullscreenAsked), ['touchend']);
    // A page in fullscreen fills the emulated screen; leave it so the taps land as before.
    await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
  });

  test('the game draws into the context the loader made, and sounds through its AudioContext', async () => {
    // The loader makes both while the code downloads; the game must be handed the same ones,
    // not others with attributes of their own.
    const asked = await page.evaluate(() => window.contextsAsked);
    assert.ok(asked.length >= 2, JSON.stringify(asked));
    assert.ok(asked.every((a) => a.canvas === 'canvas' && a.kind === 'webgl'), JSON.stringify(asked));
    const [loader, ...game] = asked;
    for (const attributes of game.map((a) => a.attributes)) {
      for (const [name, value] of Object.entries(loader.attributes)) {
        assert.equal(attributes[name], value, `the game asks for ${name}: ${JSON.stringify(asked)}`);
      }
    }
    assert.equal(await page.evaluate(() => window.audioContextsMade), 1);
    assert.equal(await page.evaluate(() => window.Module.SDL2.audioContext.state), 'running');
  });

  test('back from a level lands on the map, back from the map on the how-to cards', async () => {
    await tapInto(page, log, 'Menu', 'Main2', 'Scenescripte', 'ToMenu');
    await tapButton(page, 'Menu', 'startMenu', 'STarMEnuu');
    await page.waitForTimeout(1500);
    await tapInto(page, log, 'Level1', 'Menu', 'forsceen', 'ToLevel1');

    let seen = log.lines.length;
    await page.evaluate(() => history.back());
    await log.waitForScene('Menu', 15000, seen);
    await page.waitForTimeout(1500);
    assert.equal(page.url(), server.url, 'the page stays');

    seen = log.lines.length;
    await page.evaluate(() => history.back());
    await log.waitForScene('Main2', 15000, seen);
    await page.waitForTimeout(1500);
    assert.equal(page.url(), server.url, 'the page stays');
    assert.equal(page.isClosed(), false);
  });

  test('Escape on the map goes to the how-to cards too', async () => {
    await tapInto(page, log, 'Menu', 'Main2', 'Scenescripte', 'ToMenu');
    const seen = log.lines.length;
    await page.keyboard.press('Escape');
    await log.waitForScene('Main2', 15000, seen);
    await page.waitForTimeout(1500);
  });

  test('on the how-to cards the browser\'s back leaves the page', async () => {
    await page.evaluate(() => history.back());
    await page.waitForURL((url) => url.pathname.endsWith('/icon.svg'), { timeout: 10000 });
  });

  test('a phone held sideways is asked to turn; upright, the hint goes', async () => {
    const seen = log.lines.length;
    await page.goto(server.url);
    await log.waitFor(firstFrame, 30000, seen);
    const hint = () => page.evaluate(() => {
      const turn = document.getElementById('turn');
      return getComputedStyle(turn).display !== 'none' ? turn.textContent : null;
    });
    assert.equal(await hint(), null);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(300);
    assert.match(await hint(), /Turn your phone upright/);
    await page.setViewportSize(phone.viewport);
    await page.waitForTimeout(300);
    assert.equal(await hint(), null);
  });
});

test('the server caches the files asked for by their digest for good and revalidates the rest',
  async () => {
    const headers = async (path, extra = {}) => {
      const r = await fetch(new URL(path, server.url), { headers: extra });
      await r.arrayBuffer();
      return { status: r.status, cache: r.headers.get('cache-control'),
        type: r.headers.get('content-type'), tag: r.headers.get('etag') };
    };
    const forGood = 'public, max-age=31536000, immutable';
    assert.deepEqual(
      { ...(await headers(`index.wasm?v=${digest('index.wasm')}`)), tag: undefined },
      { status: 200, cache: forGood, type: 'application/wasm', tag: undefined });
    assert.equal((await headers(`index.data?v=${digest('index.data')}`)).cache, forGood);
    for (const path of ['', 'index.html', 'sw.js', 'files.json', 'index.wasm',
      'index.wasm?v=0000000000000000']) {
      assert.equal((await headers(path)).cache, 'no-cache', path);
    }
    assert.equal((await headers('manifest.webmanifest')).type, 'application/manifest+json');
    const { tag } = await headers('index.html');
    assert.equal((await headers('index.html', { 'If-None-Match': tag })).status, 304);
  });
