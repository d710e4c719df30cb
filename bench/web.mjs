// The browser build's budgets, measured in Debian's headless Chromium (SwiftShader WebGL) on
// the phone viewport of the browser test (390 x 844 CSS pixels at device pixel ratio 3), with
// the page's main thread slowed N times (--throttle N: CDP Emulation.setCPUThrottlingRate, the
// slowdown Lighthouse's mobile figures use is 4):
//   - download: every file of build/web raw and gzipped, and what a fresh load fetched (as
//     web/serve.py sends it, gzipped), before the title's first frame and after it;
//   - first frame: from navigation to the animation frame after the game's first presented
//     frame (the one the browser composites), over fresh page loads;
//   - the floor: frame intervals of a page built by the same toolchain with the same SDL and
//     canvas that draws one opaque full-canvas texture a frame, and one with 8 blended layers
//     (bench/web/FloorPage.cpp, build/web-floor/; --floors 1,2,8 measures the layer counts
//     listed instead), in the same run: SwiftShader draws WebGL on the processor here, so a
//     game's frame interval says something only against these;
//   - frame intervals in every scene (opened fresh with index.html?scene=NAME, measured once
//     its entry settles, nobody tapping), each against the one-layer floor;
//   - a tapped play-through (Title, Play, the how-to cards, the map, level 1, back to the map,
//     level 2): for each tap the longest main-thread task until the next tap, the time from
//     the touchend handler's start to the next animation frame and the browser's delay before
//     the handler (from the event's time stamp), and the time from the handler until the frame
//     intervals are back at the floor's pace (the median of 10 intervals in a row within 1.25x
//     its median) and at the new scene's own steady pace (the same against its median in the
//     table);
//     and the total blocking time after the title's first frame (the parts of main-thread tasks
//     past 50 ms, summed).
// Any console error on any page fails the run (exit status 1, the errors listed).
//
//   node bench/web.mjs [--throttle N] [--network mobile] [--first-only] [--loads N] [--seconds S]
//                      [--ratio R] [--floors N,N,...]                           (after scripts/web)
import { gzipSync } from 'node:zlib';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join } from 'node:path';
import { ConsoleLog, launchChromium, pageDir, phone, root, servePage } from '../web/browser.mjs';
import { buttonAt, objectAt, toPage } from '../web/positions.mjs';

const option = (name, fallback) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? Number(process.argv[i + 1]) : fallback;
};
const loads = option('--loads', 5);
const seconds = option('--seconds', 3);
const throttle = option('--throttle', 1);
// --network mobile: Lighthouse's mobile network (150 ms round trip, 1.6 Mbps down, 675 kbps up)
// on every page; --first-only: the download and the first frame alone.
const network = process.argv.includes('--network') ? process.argv[process.argv.indexOf('--network') + 1] : null;
if (network !== null && network !== 'mobile') throw new Error('--network takes "mobile"');
const firstOnly = process.argv.includes('--first-only');
// The floor pages' layer counts; the first 1 is the floor every scene is held against.
const floorLayers = process.argv.includes('--floors') ?
  process.argv[process.argv.indexOf('--floors') + 1].split(',').map(Number) : [1, 8];
if (!floorLayers.includes(1) || floorLayers.some((n) => !(n >= 1 && n <= 64))) {
  throw new Error('--floors takes layer counts from 1 to 64, 1 among them');
}
// --ratio R: another device pixel ratio, to see how the frame intervals follow the pixels.
const screen = { ...phone, deviceScaleFactor: option('--ratio', phone.deviceScaleFactor) };
const floorDir = join(root, 'build', 'web-floor');

// What a player feels, at 4x on this screen (issue budgets): no task over 100 ms after the
// title's first frame, a tap answered within 100 ms, a new scene at the floor's pace within
// 1 s, the title within 2 s, every scene within 1.25x the one-layer floor.
// On Lighthouse's mobile network the title has 5 s.
const budget = { task: 100, answer: 100, settle: 1000, first: network ? 5000 : 2000, ratio: 1.25 };

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const mib = (bytes) => `${(bytes / 1048576).toFixed(2)} MiB`;
const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(1)} ms` : 'none');
const sorted = (xs) => [...xs].sort((a, b) => a - b);
const quantile = (xs, q) => {
  const s = sorted(xs);
  return s.length ? s[Math.min(s.length - 1, Math.floor(q * (s.length - 1) + 0.5))] : NaN;
};
const verdict = (ok) => (ok ? 'met' : 'NOT met');

// Before the page's own script: records when the game's console lines came, when the first
// frame was composited, every animation frame's time, every long task, and each touchend: the
// event's time stamp, when the first handler (this one, capturing on the window) started, and
// when the next animation frame began.
function instrument() {
  window.benchFrames = [];
  window.benchLines = {};
  window.benchLong = [];
  window.benchTouches = [];
  const log = console.log.bind(console);
  const raf = window.requestAnimationFrame.bind(window);
  const firstLine = (text) => {
    if (!(text in window.benchLines)) window.benchLines[text] = performance.now();
    const first = text === 'wardrobe: first frame presented' || text === 'floor: first frame presented';
    if (first && window.benchFirstFrame === undefined) {
      window.benchFirstFrame = null;
      raf(() => { window.benchFirstFrame = performance.now(); });
    }
  };
  console.log = (...args) => {
    firstLine(String(args[0]));
    log(...args);
  };
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.benchLong.push([e.startTime, e.duration]);
  }).observe({ entryTypes: ['longtask'] });
  window.addEventListener('touchend', (e) => {
    const touch = { stamp: e.timeStamp, handler: performance.now(), frame: null };
    window.benchTouches.push(touch);
    raf(() => { touch.frame = performance.now(); });
  }, { capture: true });
  const tick = (t) => {
    window.benchFrames.push(t);
    raf(tick);
  };
  raf(tick);
}

// Console errors of every page, listed and failing the run at its end.
const consoleErrors = [];

async function openPage(browser, url, what) {
  const context = await browser.newContext(screen);
  await context.addInitScript(instrument);
  const page = await context.newPage();
  const log = new ConsoleLog(page);
  page.on('console', (m) => { if (m.type() === 'error') consoleErrors.push(`${what}: ${m.text()}`); });
  page.on('pageerror', (e) => consoleErrors.push(`${what}: page error: ${e.message}`));
  const cdp = await context.newCDPSession(page);
  if (throttle !== 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  if (network === 'mobile') {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
      downloadThroughput: (1638.4 * 1024) / 8, uploadThroughput: (675 * 1024) / 8 });
  }
  await page.goto(url);
  await page.waitForFunction(() => typeof window.benchFirstFrame === 'number', null, { timeout: 60000 });
  return { context, page, log };
}

const intervalsSince = (frames, from, until = Infinity) => {
  const out = [];
  for (let i = 1; i < frames.length; ++i) {
    if (frames[i - 1] >= from && frames[i] <= until) out.push(frames[i] - frames[i - 1]);
  }
  return out;
};

// Median and 95th frame interval of a page left alone for `seconds` after 1.5 s to settle.
async function steadyIntervals(page) {
  await page.waitForTimeout(1500);
  const from = await page.evaluate(() => performance.now());
  await page.waitForTimeout(seconds * 1000);
  const intervals = intervalsSince(await page.evaluate(() => window.benchFrames), from);
  return { count: intervals.length, median: quantile(intervals, 0.5), p95: quantile(intervals, 0.95),
    slowest: Math.max(...intervals) };
}

async function main() {
  const server = await servePage();
  const floorServer = existsSync(join(floorDir, 'floor.js')) ? await servePage(floorDir) : null;
  const browser = await launchChromium();
  const chromium = browser.version();
  const loadBefore = loadavg();
  try {
    console.log(`Wardrobe in the browser: headless Chromium ${chromium}, ${phone.viewport.width} x ` +
      `${phone.viewport.height} CSS pixels at ratio ${screen.deviceScaleFactor}, main thread ` +
      `slowed ${throttle}x${network ? ', Lighthouse\'s mobile network' : ''}; machine load ${loadBefore.map((l) => l.toFixed(1)).join(' ')} (1, 5, 15 min)\n`);

    // Download.
    console.log('download (build/web/):');
    let raw = 0;
    let zipped = 0;
    for (const file of readdirSync(pageDir).sort()) {
      const bytes = readFileSync(join(pageDir, file));
      const gz = gzipSync(bytes, { level: 9 }).length;
      raw += bytes.length;
      zipped += gz;
      console.log(`  ${file.padEnd(13)} ${kib(bytes.length).padStart(12)} raw ${kib(gz).padStart(12)} gzipped`);
    }
    console.log(`  all files     ${mib(raw).padStart(12)} raw ${mib(zipped).padStart(12)} gzipped ` +
      `(budget 2.5 MB = 2.38 MiB: ${verdict(zipped <= 2.5e6)})`);

    // First frame, over fresh loads.
    const firsts = [];
    const started = [];
    let before = 0;
    let after = 0;
    for (let i = 0; i < loads; ++i) {
      const { context, page } = await openPage(browser, server.url, 'title load');
      const first = await page.evaluate(() => window.benchFirstFrame);
      firsts.push(first);
      started.push(await page.evaluate(() => window.benchLines['wardrobe: window open, renderer "opengles2"']));
      await page.waitForFunction(() => window.Module && window.Module.wardrobeContentComplete === true, null, { timeout: 60000 });
      // What came over the network (gzipped) before and after the title's first frame.
      const split = await page.evaluate(() => {
        const out = { before: 0, after: 0 };
        const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
        for (const e of entries) out[e.responseEnd <= window.benchFirstFrame ? 'before' : 'after'] += e.transferSize;
        return out;
      });
      before = split.before;
      after = split.after;
      await context.close();
    }
    console.log(`  fetched by a fresh load (gzipped by web/serve.py, with headers): ${mib(before)} ` +
      `before the title's first frame, ${mib(after)} after it (the rest of the content)\n`);
    const firstMedian = quantile(firsts, 0.5);
    console.log(`first frame after navigation, ${loads} fresh loads: median ${ms(firstMedian)}, ` +
      `slowest ${ms(Math.max(...firsts))} (budget ${budget.first} ms: ${verdict(firstMedian <= budget.first)})`);
    const firstFrameWork = firsts.map((t, i) => t - started[i]);
    console.log(`  of which loading, compiling and starting up to the game's window: median ` +
      `${ms(quantile(started, 0.5))}; the first frame itself (the title's sprites rasterised ` +
      `at ${screen.deviceScaleFactor}x on the one thread, then composited): median ${ms(quantile(firstFrameWork, 0.5))}\n`);

    if (firstOnly) return;

    // The floor pages.
    const floors = {};
    if (floorServer) {
      console.log(`floor pages (bench/web/FloorPage.cpp), ${seconds} s after 1.5 s to settle:`);
      for (const layers of floorLayers) {
        const { context, page } = await openPage(browser, `${floorServer.url}floor.html?layers=${layers}`, `floor ${layers}`);
        floors[layers] = await steadyIntervals(page);
        const f = floors[layers];
        console.log(`  ${String(layers).padStart(2)} layer${layers > 1 ? 's' : ' '}  ${String(f.count).padStart(5)} frames ` +
          `median ${ms(f.median).padStart(9)}  95th ${ms(f.p95).padStart(9)}`);
        await context.close();
      }
      console.log('');
    } else {
      console.log('no floor page (build/web-floor/floor.js): build it with scripts/web\n');
    }
    const floor = floors[1] ? floors[1].median : NaN;

    // Frame intervals in every scene.
    const scenes = readdirSync(join(root, 'assets', 'scenes')).filter((f) => f.endsWith('.json'))
      .map((f) => f.slice(0, -5)).filter((s) => s !== 'Demo').sort();
    console.log(`frame intervals, ${seconds} s in each scene after 1.5 s to settle, against the one-layer ` +
      `floor's median ${ms(floor)} (budget: within ${budget.ratio}x):`);
    console.log('  scene      frames   median      95th   slowest   x floor');
    let worstRatio = 0;
    const sceneMedian = {};
    for (const scene of scenes) {
      const { context, page } = await openPage(browser, `${server.url}?scene=${scene}`, `scene ${scene}`);
      const s = await steadyIntervals(page);
      const ratio = s.median / floor;
      sceneMedian[scene] = s.median;
      worstRatio = Math.max(worstRatio, ratio);
      console.log(`  ${scene.padEnd(9)} ${String(s.count).padStart(6)} ${ms(s.median).padStart(9)} ` +
        `${ms(s.p95).padStart(9)} ${ms(s.slowest).padStart(9)}   ${Number.isFinite(ratio) ? ratio.toFixed(2) + 'x' : '-'}`);
      await context.close();
    }
    console.log(`  slowest scene: ${worstRatio.toFixed(2)}x the floor (${verdict(worstRatio <= budget.ratio)})\n`);

    // A tapped play-through.
    console.log('tapped play-through (each tap: longest main-thread task until the next tap; touchend ' +
      'handler to the next frame, and the browser\'s delay before the handler; back at the floor\'s pace, and at the ' +
      'scene\'s own steady pace: the median of 10 intervals in a row within 1.25x):');
    const { context, page, log } = await openPage(browser, server.url, 'play-through');
    const titleFirst = await page.evaluate(() => window.benchFirstFrame);
    await page.waitForFunction(() => window.Module.wardrobeContentComplete === true, null, { timeout: 60000 });
    await page.waitForTimeout(1500);
    const card = buttonAt('Main2', 'SelectionGame', 'ChangeCar', 1);
    const steps = [
      ['Title: Play', buttonAt('Title', 'Scenescripte', 'ToMain2'), 'Main2'],
      ['how-to card 2', card], ['how-to card 3', card], ['how-to card 4', card],
      ['how-to: Start', buttonAt('Main2', 'Scenescripte', 'ToMenu'), 'Menu'],
      ['map: open', buttonAt('Menu', 'startMenu', 'STarMEnuu')],
      ['map: level 1', buttonAt('Menu', 'forsceen', 'ToLevel1'), 'Level1'],
      ['level 1: lips', buttonAt('Level1', 'OperationLevel1', 'lips3click')],
      ['level 1: eyeshade tab', objectAt('Level1', 'Makeup/Tabs/Tab_eyeshade')],
      ['level 1: eyeshade', buttonAt('Level1', 'OperationLevel1', 'eyeshade2click')],
      ['level 1: blush tab', objectAt('Level1', 'Makeup/Tabs/Tab_blush')],
      ['level 1: blush', buttonAt('Level1', 'OperationLevel1', 'blush4click')],
      ['level 1: eye tab', objectAt('Level1', 'Makeup/Tabs/Tab_eye')],
      ['level 1: eye', buttonAt('Level1', 'OperationLevel1', 'eye3click')],
      ['level 1: done', buttonAt('Level1', 'showcanave2', 'SHowcanave22')],
      ['level 1: to the map', buttonAt('Level1', 'Scenescripte', 'ToMenuLevel1'), 'Menu'],
      ['map: level 2', buttonAt('Menu', 'forsceen', 'ToLevel2'), 'Level2'],
    ];
    const taps = [];
    for (const [name, point, next] of steps) {
      const seen = log.lines.length;
      const touches = await page.evaluate(() => window.benchTouches.length);
      const at = toPage(point, phone.viewport);
      await page.touchscreen.tap(at.x, at.y);
      if (next) await log.waitForScene(next, 30000, seen);
      // A scene's entry curtain takes taps away for its first moments.
      await page.waitForTimeout(next ? 2500 : 900);
      const touch = await page.evaluate((i) => window.benchTouches[i], touches);
      taps.push({ name, next, touch });
    }
    await page.waitForTimeout(500);
    const frames = await page.evaluate(() => window.benchFrames);
    const long = await page.evaluate(() => window.benchLong);
    const pace = budget.ratio * floor;
    let worst = { task: 0, answer: 0, settle: 0 };
    console.log('  tap                           longest task   handler->frame   delay before   at floor pace    at own pace');
    let scene = 'Title';
    taps.forEach((t, i) => {
      const from = t.touch ? t.touch.handler : NaN;
      // The next tap's task begins a little before its handler.
      const until = i + 1 < taps.length && taps[i + 1].touch ? taps[i + 1].touch.handler - 5 : Infinity;
      const task = Math.max(0, ...long.filter(([s]) => s >= from - 5 && s < until).map(([, d]) => d));
      const answer = t.touch && t.touch.frame ? t.touch.frame - t.touch.handler : NaN;
      const delay = t.touch ? t.touch.handler - t.touch.stamp : NaN;
      // From the handler to the first run of 10 intervals whose median is within 1.25x a pace
      // (the floor's median, or the steady median of the scene the tap leaves the player in):
      // the intervals come in whole display refreshes, so one run is judged by its median.
      const backAt = (limit) => {
        for (let k = 1; k + 10 <= frames.length && Number.isFinite(limit); ++k) {
          if (frames[k - 1] < from) continue;
          if (frames[k - 1] >= until) break;
          const run = [];
          for (let j = k; j < k + 10; ++j) run.push(frames[j] - frames[j - 1]);
          if (quantile(run, 0.5) <= limit) return frames[k - 1] - from;
        }
        return NaN;
      };
      const settle = backAt(pace);
      scene = t.next || scene;
      const own = backAt(budget.ratio * sceneMedian[scene]);
      worst = { task: Math.max(worst.task, task), answer: Math.max(worst.answer, answer || 0),
        settle: Math.max(worst.settle, Number.isFinite(settle) ? settle : Infinity) };
      console.log(`  ${(t.name + (t.next ? ` (-> ${t.next})` : '')).padEnd(30)}${ms(task).padStart(12)}` +
        `${ms(answer).padStart(17)}${ms(delay).padStart(15)}${ms(settle).padStart(16)}${ms(own).padStart(16)}`);
    });
    const blocking = long.filter(([s]) => s >= titleFirst).reduce((a, [, d]) => a + Math.max(0, d - 50), 0);
    console.log(`  longest task after the title's first frame: ${ms(worst.task)} (budget ${budget.task} ms: ` +
      `${verdict(worst.task <= budget.task)}); slowest answer ${ms(worst.answer)} (budget ${budget.answer} ms: ` +
      `${verdict(worst.answer <= budget.answer)}); slowest back at the floor's pace ${ms(worst.settle)} ` +
      `(budget ${budget.settle} ms: ${verdict(worst.settle <= budget.settle)})`);
    console.log(`  total blocking time after the title's first frame: ${ms(blocking)}`);
    await context.close();
    const loadAfter = loadavg();
    console.log(`\nmachine load at the end ${loadAfter.map((l) => l.toFixed(1)).join(' ')} (1, 5, 15 min)`);
  } finally {
    await browser.close();
    server.stop();
    if (floorServer) floorServer.stop();
  }
  if (consoleErrors.length) {
    console.error(`\nFAILED: ${consoleErrors.length} console error(s):`);
    for (const e of consoleErrors) console.error(`  ${e}`);
    process.exitCode = 1;
  }
}

await main();
