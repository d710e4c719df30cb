// The browser build played by touch in Debian's headless Chromium on a phone-sized screen:
// the title is drawn, its website link opens from the tap, then taps go from the title
// through the how-to cards, the map's start button, level 1 (a colour put on, the done
// button, back to the map) and into a dress-up level; the screen turns to landscape and back,
// the page is hidden and shown again, and the game carries on through all of it. The game
// names each scene it enters on the console ("scene: NAME"); any console error, and any
// warning but the browser's own listed below, fails the test. A browser without WebGL or
// WebAssembly gets a message instead of the game.
//
//   node --test tests/web/        (after scripts/web; .ci/run does both)
//
// Taps land on button centres read from the scene files (web/positions.mjs). Screenshots go to
// build/web-test/ (title.png is the README's docs/screenshots/web-phone.png).
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { ConsoleLog, launchChromium, phone, root, servePage } from '../../web/browser.mjs';
import { buttonAt, objectAt, toPage } from '../../web/positions.mjs';

const shots = join(root, 'build', 'web-test');

// Warnings that the browser writes about itself, not about our code: SwiftShader's note on
// reading pixels back (the screenshots do), and Chromium's deprecation of SDL 2's
// ScriptProcessorNode audio output.
const browserNotes = [/GL Driver Message .*ReadPixels/, /ScriptProcessorNode is deprecated/];

let server;
let browser;
let page;
let log;
let viewport = phone.viewport;
const refused = []; // requests for anything but the page's server
// The dress-up character, where a put-on item shows.
const girl = { at: objectAt('Level2', 'Dressing/Girl'), size: 500 };

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await servePage();
  browser = await launchChromium();
  const context = await browser.newContext(phone);
  // Nothing leaves this machine: a request anywhere but the page's server is refused.
  await context.route((url) => !url.href.startsWith(server.url), (route) => {
    refused.push(route.request().url());
    return route.abort();
  });
  // Notes which input event, if any, was being handled when the page opened a window.
  await context.addInitScript(() => {
    const open = window.open.bind(window);
    window.open = (...args) => {
      window.openedDuring = window.event ? window.event.type : 'no event';
      return open(...args);
    };
  });
  page = await context.newPage();
  log = new ConsoleLog(page);
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// How many distinct colours a screenshot has (on a 64 x 64 grid of samples), read back
// through a 2D canvas of a blank page.
async function colourCount(png) {
  const probe = await page.context().newPage();
  try {
    return await probe.evaluate(async (data) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      const pixels = g.getImageData(0, 0, image.width, image.height).data;
      const colours = new Set();
      for (let j = 0; j < 64; ++j) {
        for (let i = 0; i < 64; ++i) {
          const x = Math.floor((i + 0.5) * image.width / 64);
          const y = Math.floor((j + 0.5) * image.height / 64);
          const k = (y * image.width + x) * 4;
          colours.add((pixels[k] << 16) | (pixels[k + 1] << 8) | pixels[k + 2]);
        }
      }
      return colours.size;
    }, png.toString('base64'));
  } finally {
    await probe.close();
  }
}

// The mean brightness (0 to 255, the channels' average) of a screenshot, on the same grid.
async function brightness(png) {
  const probe = await page.context().newPage();
  try {
    return await probe.evaluate(async (data) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      const pixels = g.getImageData(0, 0, image.width, image.height).data;
      let sum = 0;
      for (let j = 0; j < 64; ++j) {
        for (let i = 0; i < 64; ++i) {
          const x = Math.floor((i + 0.5) * image.width / 64);
          const y = Math.floor((j + 0.5) * image.height / 64);
          const k = (y * image.width + x) * 4;
          sum += (pixels[k] + pixels[k + 1] + pixels[k + 2]) / 3;
        }
      }
      return sum / (64 * 64);
    }, png.toString('base64'));
  } finally {
    await probe.close();
  }
}

async function screenshot(name, clip) {
  const png = await page.screenshot(clip ? { clip } : {});
  if (name) writeFileSync(join(shots, `${name}.png`), png);
  return png;
}

// A tap (touchstart, touchend) on a design-space point.
async function tapAt(point) {
  const at = toPage(point, viewport);
  await page.touchscreen.tap(at.x, at.y);
}

async function tapButton(scene, className, op, arg) {
  await tapAt(buttonAt(scene, className, op, arg));
}

// Taps, and waits for the game to announce the next scene.
async function tapInto(nextScene, scene, className, op) {
  const seen = log.lines.length;
  await tapButton(scene, className, op);
  await log.waitForScene(nextScene, 15000, seen);
  // The scene's entry curtain takes taps away for its first moments.
  await page.waitForTimeout(1500);
}

// A region of the page around a design-space point, `size` design pixels square.
function around(point, size) {
  const a = toPage({ x: point.x - size / 2, y: point.y - size / 2 }, viewport);
  const b = toPage({ x: point.x + size / 2, y: point.y + size / 2 }, viewport);
  return { x: a.x, y: a.y, width: b.x - a.x, height: b.y - a.y };
}

// Taps a button and tells whether the picture around `region` (a design-space point and a
// size) changed; the picture after the tap is kept as `name`.png when a name is given.
async function tapChanges(button, region, name) {
  const clip = around(region.at, region.size);
  const before = await screenshot(null, clip);
  await tapAt(button);
  await page.waitForTimeout(600);
  return !before.equals(await screenshot(name, clip));
}

// Hides or shows the page; resolves to the console lines the game wrote while the browser
// was telling it (a hidden page gets no more animation frames, so the game must act there).
async function hidePage(hidden) {
  // Headless Chromium keeps every page visible (another tab brought forward or the window
  // minimised change nothing), so the page is told as a browser tells it: the document's
  // visibility turns and visibilitychange fires.
  return page.evaluate((hide) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hide });
    Object.defineProperty(document, 'visibilityState', { configurable: true,
      get: () => (hide ? 'hidden' : 'visible') });
    const lines = [];
    const log = console.log;
    console.log = (...args) => {
      lines.push(String(args[0]));
      log(...args);
    };
    try {
      document.dispatchEvent(new Event('visibilitychange'));
    } finally {
      console.log = log;
    }
    return lines;
  }, hidden);
}

test('the page loads and draws the title at the device pixel ratio', async () => {
  await page.goto(server.url);
  assert.equal(await page.title(), 'Wardrobe');
  await log.waitForScene('Title', 30000);
  await log.waitFor((text) => text === 'wardrobe: first frame presented');
  await page.waitForTimeout(1000);
  const size = await page.evaluate(() => {
    const c = document.querySelector('canvas');
    return { width: c.width, height: c.height, message: document.getElementById('message').hidden };
  });
  assert.deepEqual(size, { width: 390 * 3, height: 844 * 3, message: true });
  const colours = await colourCount(await screenshot('title'));
  assert.ok(colours > 100, `the title shows ${colours} colours: not drawn`);
});

test('the settings\' website button opens the link from inside the tap', async () => {
  await tapAt(objectAt('Title', 'SettingsButton'));
  await page.waitForTimeout(800);
  await screenshot('title-settings');
  // Chromium lets a window.open through for a few seconds after a tap; Safari on a phone only
  // inside the tap's handler, which is where the game opens it.
  const [popup] = await Promise.all([
    page.waitForEvent('popup', { timeout: 5000 }),
    tapButton('Title', 'managerparametre', 'Website'),
  ]);
  await popup.waitForLoadState().catch(() => {});
  assert.ok(refused.includes('https://wardrobe-game.example/'), `the popup asked for ${refused}`);
  assert.equal(await page.evaluate(() => window.openedDuring), 'touchend');
  await popup.close();
  await tapAt(objectAt('Title', 'Settings/Board/Close'));
  await page.waitForTimeout(800);
});

test('taps play from the title through the how-to cards to the map', async () => {
  await tapInto('Main2', 'Title', 'Scenescripte', 'ToMain2');
  const sound = await page.evaluate(() => window.Module.SDL2?.audioContext?.state);
  assert.equal(sound, 'running', 'the first tap starts the sound');
  for (let card = 0; card < 3; ++card) {
    await tapButton('Main2', 'SelectionGame', 'ChangeCar', 1);
    await page.waitForTimeout(500);
  }
  await screenshot('howto');
  await tapInto('Menu', 'Main2', 'Scenescripte', 'ToMenu');
});

test('the map opens level 1; a colour is put on, done, and back to the map', async () => {
  await tapButton('Menu', 'startMenu', 'STarMEnuu');
  await page.waitForTimeout(1500);
  await screenshot('map-open');
  await tapInto('Level1', 'Menu', 'forsceen', 'ToLevel1');

  const face = { at: objectAt('Level1', 'Face'), size: 360 };
  assert.ok(await tapChanges(buttonAt('Level1', 'OperationLevel1', 'lips3click'), face, 'level1-lips'),
    'the lips colour shows on the face');

  // Three tabs opened bring the done button.
  for (const [tab, op] of [['Tab_eyeshade', 'eyeshade2click'], ['Tab_blush', 'blush4click'],
    ['Tab_eye', 'eye3click']]) {
    await tapAt(objectAt('Level1', `Makeup/Tabs/${tab}`));
    await page.waitForTimeout(400);
    await tapButton('Level1', 'OperationLevel1', op);
    await page.waitForTimeout(400);
  }
  await tapButton('Level1', 'showcanave2', 'SHowcanave22');
  await page.waitForTimeout(1500);
  await screenshot('level1-result');
  await tapInto('Menu', 'Level1', 'Scenescripte', 'ToMenuLevel1');
});

test('the map leads into the dress-up level', async () => {
  await tapInto('Level2', 'Menu', 'forsceen', 'ToLevel2');
  assert.ok(await tapChanges(buttonAt('Level2', 'OperationLevel2', 'Dress3click'), girl, 'level2'),
    'the dress shows on the girl');
});

test('turned to landscape and back, the game fits the screen and plays on', async () => {
  viewport = { width: 844, height: 390 };
  await page.setViewportSize(viewport);
  await page.waitForTimeout(1000);
  const size = await page.evaluate(() => [document.querySelector('canvas').width,
    document.querySelector('canvas').height]);
  assert.deepEqual(size, [844 * 3, 390 * 3]);
  assert.ok(await tapChanges(buttonAt('Level2', 'OperationLevel2', 'Dress5click'), girl,
    'level2-landscape'), 'a tap in landscape puts the dress on');
  // Beside design space the room goes on (the backdrop drawn again under a light veil): the
  // sides are drawn, bright and varied, not flat dark bars.
  const stageLeft = toPage({ x: 0, y: 0 }, viewport).x;
  for (const [name, x] of [['left', 0], ['right', viewport.width - stageLeft + 4]]) {
    const side = await screenshot(`level2-landscape-${name}`,
      { x, y: 0, width: stageLeft - 4, height: viewport.height });
    assert.ok(await colourCount(side) > 20, `the ${name} side shows the room`);
    assert.ok(await brightness(side) > 128, `the ${name} side is no dark bar`);
  }

  viewport = phone.viewport;
  await page.setViewportSize(viewport);
  await page.waitForTimeout(1000);
  assert.ok(await colourCount(await screenshot('level2-portrait')) > 100);
});

test('hidden, the game pauses its sound and frames; shown, it carries on', async () => {
  assert.deepEqual(await hidePage(true), ['wardrobe: sound paused']);
  const first = await screenshot();
  await page.waitForTimeout(700);
  const second = await screenshot();
  assert.ok(first.equals(second), 'no frame is drawn while the page is hidden');

  assert.deepEqual(await hidePage(false), ['wardrobe: sound resumed']);
  assert.ok(await tapChanges(buttonAt('Level2', 'OperationLevel2', 'Dress7click'), girl),
    'a tap after the page is shown again puts the dress on');
});

// The mean difference per colour channel (0..255) of two PNGs over a region of design space,
// and the pictures' sizes; both are of the canvas's pixels.
async function difference(a, b, region) {
  const from = toPage({ x: region.at.x - region.size / 2, y: region.at.y - region.size / 2 },
    viewport);
  const to = toPage({ x: region.at.x + region.size / 2, y: region.at.y + region.size / 2 },
    viewport);
  const ratio = phone.deviceScaleFactor;
  const probe = await page.context().newPage();
  try {
    return await probe.evaluate(async ([first, second, rect]) => {
      const read = async (data) => {
        const image = new Image();
        image.src = `data:image/png;base64,${data}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const g = canvas.getContext('2d');
        g.drawImage(image, 0, 0);
        return { w: image.width, h: image.height,
          pixels: g.getImageData(rect.x, rect.y, rect.w, rect.h).data };
      };
      const p = await read(first);
      const q = await read(second);
      let sum = 0;
      for (let i = 0; i < p.pixels.length; i += 4) {
        for (let c = 0; c < 3; ++c) sum += Math.abs(p.pixels[i + c] - q.pixels[i + c]);
      }
      return { sizes: [[p.w, p.h], [q.w, q.h]], mean: sum / (p.pixels.length / 4 * 3) };
    }, [a.toString('base64'), b.toString('base64'), {
      x: Math.round(from.x * ratio), y: Math.round(from.y * ratio),
      w: Math.round((to.x - from.x) * ratio), h: Math.round((to.y - from.y) * ratio) }]);
  } finally {
    await probe.close();
  }
}

test('the camera on the show stage downloads a photo of the character without the buttons',
  async () => {
    // Five confirms bring the done button, which puts the outfit on the show stage.
    for (let i = 0; i < 5; ++i) {
      await tapButton('Level2', 'showbuttonDone', 'showdone');
      await page.waitForTimeout(300);
    }
    await tapButton('Level2', 'showcanave2', 'SHowcanave22');
    await page.waitForTimeout(1500);
    const stage = await screenshot('level2-show');
    const [download] = await Promise.all([
      page.waitForEvent('download', { timeout: 15000 }),
      tapButton('Level2', 'PhotoCamera', 'TakePhoto'),
    ]);
    assert.match(download.suggestedFilename(), /^wardrobe-\d{8}-\d{6}\.png$/);
    const photo = readFileSync(await download.path());
    writeFileSync(join(shots, 'level2-photo.png'), photo);
    assert.equal(photo.subarray(0, 8).toString('hex'), '89504e470d0a1a0a', 'a PNG');
    // The model where the player saw her; where the camera button was, the stage behind it.
    const model = { at: objectAt('Level2', 'Show/Model'), size: 160 };
    const camera = { at: buttonAt('Level2', 'PhotoCamera', 'TakePhoto'), size: 100 };
    const onModel = await difference(stage, photo, model);
    const onCamera = await difference(stage, photo, camera);
    assert.deepEqual(onModel.sizes, [[390 * 3, 844 * 3], [390 * 3, 844 * 3]],
      'the photo has the canvas\'s pixels, the bands included');
    assert.ok(onModel.mean < 12, `the photo shows the character (${onModel.mean} apart)`);
    assert.ok(onCamera.mean > 30, `the photo shows no camera button (${onCamera.mean} apart)`);
    await page.waitForTimeout(300);
    await screenshot('level2-photo-card');
  });

test('the console has no error and no warning of ours, and the scenes came in order', () => {
  const problems = log.problems().filter((l) => !browserNotes.some((note) => note.test(l.text)));
  assert.deepEqual(problems, []);
  assert.deepEqual(log.scenes(), ['Title', 'Main2', 'Menu', 'Level1', 'Menu', 'Level2']);
});

// A browser that lacks what the game needs shows a line that says what, not a blank page.
// WebGL is switched off in Chromium; WebAssembly is taken away before the page runs.
for (const [lacking, switches, takeAway, words] of [
  ['WebGL', ['--disable-webgl'], null, /needs WebGL/],
  ['WebAssembly', [], () => { delete window.WebAssembly; }, /needs WebAssembly/],
]) {
  test(`without ${lacking} the page says so`, async () => {
    const lacks = await launchChromium(switches);
    try {
      const context = await lacks.newContext(phone);
      if (takeAway) await context.addInitScript(takeAway);
      const other = await context.newPage();
      await other.goto(server.url);
      await other.waitForTimeout(500);
      const shown = await other.evaluate(() => ({
        message: document.getElementById('message').hidden ? '' :
          document.getElementById('message').textContent,
        game: !!document.querySelector('script[src="index.js"]'),
      }));
      assert.match(shown.message, words);
      assert.equal(shown.game, false, 'the game is not loaded');
    } finally {
      await lacks.close();
    }
  });
}
