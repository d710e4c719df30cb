// What the browser test (tests/web) and the benchmark (bench/web) share: serving build/web
// with web/serve.py, starting Debian's Chromium through playwright-core (which downloads no
// browser), opening the page on a phone-sized touch screen, and following the game's console.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..');
export const pageDir = join(root, 'build', 'web');

// A phone in portrait: 390 x 844 CSS pixels at device pixel ratio 3, with touch.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// Debian's Chromium: /usr/bin/chromium, or the first `chromium` on PATH.
export function chromiumPath() {
  if (existsSync('/usr/bin/chromium')) return '/usr/bin/chromium';
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no Chromium found (scripts/web installs Debian\'s chromium package)');
  }
}

// Serves build/web (or another folder: a copy of the page, the benchmark's floor page) on a free
// port of 127.0.0.1; resolves to { url, stop }.
export function servePage(dir = pageDir) {
  if (!existsSync(dir) || (dir === pageDir && !existsSync(join(dir, 'index.html')))) {
    throw new Error(`no ${dir === pageDir ? `${dir}/index.html` : dir}: build it first with scripts/web`);
  }
  const server = spawn('python3', [join(root, 'web', 'serve.py'), '--port', '0', dir], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    let seen = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`web/serve.py ended (${code}) before serving`)));
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const found = seen.match(/at (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (found) resolve({ url: found[1], stop: () => server.kill() });
    });
  });
}

// Starts headless Chromium with nothing that reaches outside this machine (and any further
// command-line switches).
export async function launchChromium(extraArgs = []) {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic', ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// Everything the page writes to its console, with a way to wait for a line.
export class ConsoleLog {
  constructor(page) {
    this.lines = []; // { type, text, at } with `at` in ms since the log started
    this.start = Date.now();
    this.waiters = [];
    page.on('console', (message) => this.add(message.type(), message.text()));
    page.on('pageerror', (error) => this.add('error', `page error: ${error.message}`));
  }

  add(type, text) {
    this.lines.push({ type, text, at: Date.now() - this.start });
    this.waiters = this.waiters.filter((w) => !w.check());
  }

  // Lines that are errors or warnings.
  problems() {
    return this.lines.filter((l) => l.type === 'error' || l.type === 'warning');
  }

  // The scenes the game announced ("scene: NAME"), in order.
  scenes() {
    return this.lines.filter((l) => l.text.startsWith('scene: ')).map((l) => l.text.slice(7));
  }

  // Resolves once a line (after the first `after` lines) satisfies `test`; rejects after `ms`.
  waitFor(test, ms = 15000, after = 0) {
    return new Promise((resolve, reject) => {
      const waiter = {
        check: () => {
          const line = this.lines.slice(after).find((l) => test(l.text));
          if (line) resolve(line);
          return !!line;
        },
      };
      if (waiter.check()) return;
      this.waiters.push(waiter);
      setTimeout(() => {
        if (this.waiters.includes(waiter)) {
          this.waiters = this.waiters.filter((w) => w !== waiter);
          reject(new Error(`no console line matching ${test} within ${ms} ms; last lines:\n` +
            this.lines.slice(-10).map((l) => `  ${l.type}: ${l.text}`).join('\n')));
        }
      }, ms);
    });
  }

  // Resolves when the game announces the scene `name` (counting only announcements from
  // line `after` on).
  waitForScene(name, ms = 15000, after = 0) {
    return this.waitFor((text) => text === `scene: ${name}`, ms, after);
  }
}

// Headless Chromium with a profile of its own in `dir` (installability is only judged there,
// never in an incognito context), opened on a phone; resolves to the context.
export async function launchWithProfile(dir, options = {}) {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--disable-quic'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launchPersistentContext(dir, { executablePath: chromiumPath(), headless: true,
    args, ...phone, ...options });
}
