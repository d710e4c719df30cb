// Where the browser test and the benchmark tap: button centres read from the scene files
// (assets/scenes), in design space (720 x 1280, origin top-left), and the mapping from design
// space to the page's CSS pixels, letterboxed as the game fits it (Viewport::fit in
// platform/core/Camera.cpp).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { root } from './browser.mjs';

export const design = { width: 720, height: 1280 };

function readScene(name) {
  return JSON.parse(readFileSync(join(root, 'assets', 'scenes', `${name}.json`), 'utf8'));
}

// Every object of a scene with its world position (parents' positions and scales applied;
// the design space's centre is the world origin, y grows downwards).
function* objects(list, parentPath = '', at = [0, 0], scale = 1) {
  for (const object of list) {
    const p = object.position || [0, 0];
    const world = [at[0] + p[0] * scale, at[1] + p[1] * scale];
    const path = parentPath ? `${parentPath}/${object.name}` : object.name;
    yield { object, path, world };
    yield* objects(object.children || [], path, world, scale * (object.scale ?? 1));
  }
}

// The design-space centre of the button in `scene` with a click binding to class.op (and the
// argument, when given). Throws when the scene has no such button, or more than one.
export function buttonAt(scene, className, op, arg) {
  return centreOf(scene, `a button bound to ${className}.${op}${arg === undefined ? '' : ` ${arg}`}`,
    ({ object }) => (object.button?.onClick || []).some((b) =>
      b.class === className && b.op === op && (arg === undefined || b.arg === arg)));
}

// The design-space centre of the object at `path` in `scene` (a tap panel, say).
export function objectAt(scene, path) {
  return centreOf(scene, `the object ${path}`, (o) => o.path === path);
}

function centreOf(scene, what, matches) {
  const all = [...objects(readScene(scene).objects)];
  const camera = all.find((o) => o.object.camera && o.object.camera.main);
  const centre = camera ? camera.world : [0, 0];
  const found = all.filter(matches);
  if (found.length !== 1) throw new Error(`${scene}: ${found.length} of ${what}, not one`);
  const [x, y] = found[0].world;
  return { x: x - centre[0] + design.width / 2, y: y - centre[1] + design.height / 2 };
}

// A design-space point in the page's CSS pixels for a viewport of that many CSS pixels.
export function toPage(point, viewport) {
  const scale = Math.min(viewport.width / design.width, viewport.height / design.height);
  return {
    x: (viewport.width - design.width * scale) / 2 + point.x * scale,
    y: (viewport.height - design.height * scale) / 2 + point.y * scale,
  };
}
