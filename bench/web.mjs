// The browser build's budgets, measured in Debian's headless Chromium (SwiftShader WebGL) on
// the phone viewport of the browser test (390 x 844 CSS pixels at device pixel ratio 3):
//   - download: every byte the page fetches, as sent by web/serve.py (gzipped), and each
//     file's size raw and gzipped;
//   - first frame: from navigation to the animation frame after the game's first presented
//     frame (the one the browser composites), over fresh page loads;
//   - frame intervals: requestAnimationFrame intervals in every scene, each opened fresh with
//     index.html?scene=NAME and measured once its entry settles (the scene's own animations
//     and particles run; nobody taps);
//   - scene switches: the longest interval around each scene change of a tapped play-through
//     (the frame that loads the scene and rasterises its sprites);
//   - with each, how long the game's own animation-frame callbacks took on the page's main
//     thread (the rest of a frame interval is the browser's: compositing the 3x canvas with
//     SwiftShader, which renders WebGL on the CPU here).
//
//   node bench/web.mjs [--loads N] [--seconds S] [--ratio R]      (after scripts/web)
import { gzipSync } from 'node:zlib';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { ConsoleLog, launchChromium, pageDir, phone, root, servePage } from '../web/browser.mjs';
import { buttonAt, toPage } from '../web/positions.mjs';

const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const loads = option('--loads', 5);
const seconds = option('--seconds', 3);
// --ratio R: another device pixel ratio, to see how the frame intervals follow the pixels.
const screen = { ...phone, deviceScaleFactor: option('--ratio', phone.deviceScaleFactor) };

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const mib = (bytes) => `${(bytes / 1048576).toFixed(2)} MiB`;
const ms = (x) => `${x.toFixed(1)} ms`;
const sorted = (xs) => [...xs].sort((a, b) => a - b);
const quantile = (xs, q) => {
  const s = sorted(xs);
  return s.length ? s[Math.min(s.length - 1, Math.floor(q * (s.length - 1) + 0.5))] : NaN;
};

// Before the page's own script: records when the game's console lines came, when the first
// frame was composited, every animation frame's time, and how long each of the game's own
// animation-frame callbacks took on the page's main thread.
function instrument() {
  window.benchFrames = [];
  window.benchCallbacks = [];
  window.benchLines = {};
  const log = console.log.bind(console);
  const raf = window.requestAnimationFrame.bind(window);
  console.log = (...args) => {
    const text = String(args[0]);
    if (!(text in window.benchLines)) window.benchLines[text] = performance.now();
    if (text === 'wardrobe: first frame presented' && window.benchFirstFrame === undefined) {
      window.benchFirstFrame = null;
      raf(() => { window.benchFirstFrame = performance.now(); });
    }
    log(...args);
  };
  window.requestAnimationFrame = (callback) => raf((t) => {
    const start = performance.now();
    callback(t);
    window.benchCallbacks.push([start, performance.now() - start]);
  });
  const tick = (t) => {
    window.benchFrames.push(t);
    raf(tick);
  };
  raf(tick);
}

async function openPage(browser, url) {
  const context = await browser.newContext(screen);
  await context.addInitScript(instrument);
  const page = await context.newPage();
  const log = new ConsoleLog(page);
  const transferred = new Map();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const urls = new Map();
  cdp.on('Network.responseReceived', (e) => urls.set(e.requestId, e.response.url));
  cdp.on('Network.loadingFinished', (e) => transferred.set(urls.get(e.requestId), e.encodedDataLength));
  await page.goto(url);
  await page.waitForFunction(() => typeof window.benchFirstFrame === 'number', null, { timeout: 30000 });
  // A tap's frame runs in the tap's handler (web/index.html): timed like the others.
  await page.evaluate(() => {
    // Emscripten's stub for the export puts the export itself in its place on the first
    // call: that call (one extra frame) comes first, so that the wrapper stays.
    window.Module._wardrobe_tap_frame();
    const frameNow = window.Module._wardrobe_tap_frame;
    window.Module._wardrobe_tap_frame = () => {
      const start = performance.now();
      frameNow();
      window.benchCallbacks.push([start, performance.now() - start]);
    };
  });
  return { context, page, log, transferred };
}

const intervalsSince = (frames, from) => {
  const out = [];
  for (let i = 1; i < frames.length; ++i) if (frames[i - 1] >= from) out.push(frames[i] - frames[i - 1]);
  return out;
};

async function main() {
  const server = await servePage();
  const browser = await launchChromium();
  const chromium = browser.version();
  try {
    console.log(`Wardrobe in the browser: headless Chromium ${chromium}, ${phone.viewport.width} x ` +
      `${phone.viewport.height} CSS pixels at ratio ${screen.deviceScaleFactor}\n`);

    // Download.
    console.log('download (build/web/):');
    let raw = 0;
    let zipped = 0;
    for (const file of readdirSync(pageDir).sort()) {
      const bytes = readFileSync(join(pageDir, file));
      const gz = gzipSync(bytes, { level: 9 }).length;
      raw += bytes.length;
      zipped += gz;
      console.log(`  ${file.padEnd(12)} ${kib(bytes.length).padStart(12)} raw ${kib(gz).padStart(12)} gzipped`);
    }
    console.log(`  all files    ${mib(raw).padStart(12)} raw ${mib(zipped).padStart(12)} gzipped`);

    // First frame, over fresh loads.
    const firsts = [];
    const started = [];
    let fetched = 0;
    for (let i = 0; i < loads; ++i) {
      const { context, page, transferred } = await openPage(browser, server.url);
      firsts.push(await page.evaluate(() => window.benchFirstFrame));
      started.push(await page.evaluate(() => window.benchLines['wardrobe: window open, renderer "opengles2"']));
      fetched = [...transferred.values()].reduce((a, b) => a + b, 0);
      await context.close();
    }
    console.log(`  fetched by the page (gzipped by web/serve.py, with headers): ${mib(fetched)} ` +
      `(budget 2.5 MB = 2.38 MiB)\n`);
    console.log(`first frame after navigation, ${loads} fresh loads: median ${ms(quantile(firsts, 0.5))}, ` +
      `slowest ${ms(Math.max(...firsts))} (budget 1500 ms)`);
    const firstFrameWork = firsts.map((t, i) => t - started[i]);
    console.log(`  of which loading, compiling and starting up to the game's window: median ` +
      `${ms(quantile(started, 0.5))}; the first frame itself (the title's sprites rasterised ` +
      `at ${screen.deviceScaleFactor}x on the one thread, then composited): median ${ms(quantile(firstFrameWork, 0.5))}\n`);

    // Frame intervals in every scene.
    const scenes = readdirSync(join(root, 'assets', 'scenes')).filter((f) => f.endsWith('.json'))
      .map((f) => f.slice(0, -5)).filter((s) => s !== 'Demo').sort();
    console.log(`frame intervals, ${seconds} s in each scene after 1.5 s to settle (budget: median <= 17 ms, 95th <= 25 ms):`);
    console.log('  scene      frames   median      95th   slowest   our callback: median  95th');
    for (const scene of scenes) {
      const { context, page, log } = await openPage(browser, `${server.url}?scene=${scene}`);
      await page.waitForTimeout(1500);
      const from = await page.evaluate(() => performance.now());
      await page.waitForTimeout(seconds * 1000);
      const intervals = intervalsSince(await page.evaluate(() => window.benchFrames), from);
      const callbacks = (await page.evaluate(() => window.benchCallbacks))
        .filter(([start]) => start >= from).map(([, took]) => took);
      const problems = log.problems().filter((l) => !/GL Driver Message|ScriptProcessorNode/.test(l.text));
      console.log(`  ${scene.padEnd(9)} ${String(intervals.length).padStart(6)} ${ms(quantile(intervals, 0.5)).padStart(9)} ` +
        `${ms(quantile(intervals, 0.95)).padStart(9)} ${ms(Math.max(...intervals)).padStart(9)}` +
        `   ${ms(quantile(callbacks, 0.5)).padStart(12)} ${ms(quantile(callbacks, 0.95)).padStart(8)}` +
        (problems.length ? `   (console: ${problems[0].text})` : ''));
      await context.close();
    }

    // Scene switches in a tapped play-through.
    console.log('\nscene switches (longest frame interval from the tap to 1 s after the new scene):');
    const { context, page, log } = await openPage(browser, server.url);
    await page.waitForTimeout(1500);
    const steps = [
      ['Title', 'Scenescripte', 'ToMain2', 'Main2'],
      ['Main2', 'Scenescripte', 'ToMenu', 'Menu'],
      ['Menu', 'startMenu', 'STarMEnuu', null],
      ['Menu', 'forsceen', 'ToLevel1', 'Level1'],
    ];
    for (const [scene, className, op, next] of steps) {
      const from = await page.evaluate(() => performance.now());
      const seen = log.lines.length;
      const at = toPage(buttonAt(scene, className, op), phone.viewport);
      await page.touchscreen.tap(at.x, at.y);
      if (next) await log.waitForScene(next, 15000, seen);
      await page.waitForTimeout(next ? 1000 : 1500);
      if (!next) continue;
      const intervals = intervalsSince(await page.evaluate(() => window.benchFrames), from);
      const callbacks = (await page.evaluate(() => window.benchCallbacks))
        .filter(([start]) => start >= from).map(([, took]) => took);
      console.log(`  ${scene} -> ${next}: ${ms(Math.max(...intervals))}; our longest callback ` +
        `(the scene load and its sprites): ${ms(Math.max(...callbacks))}`);
    }
    await context.close();
  } finally {
    await browser.close();
    server.stop();
  }
}

await main();
