// The service worker of Wardrobe's browser build: after the first visit the game plays
// offline. The build writes the list of the page's files into it (web/PageFiles.cmake fills
// in PAGE); its cache is named after the build, so a new build is a new worker with a new cache.
//
// - install: every file of the list is fetched and checked (size and SHA-256) before it goes
//   into this build's cache; one file that fails fails the install, so the cache is whole or
//   not there at all;
// - activate (at the next launch once a new build is installed, when no page of the old one
//   is open): the caches of other builds are removed, so two builds never mix;
// - fetch: a file of the list is answered from this build's cache, the page itself for the
//   folder's address; anything else, and a request that asks to pass every cache (the
//   loader's Retry), goes to the network.
'use strict';

// The build writes the list over the placeholder (the template stays a script ESLint reads).
const PAGE = /* @PAGE_FILES@ */ { build: '', files: {} };
const CACHE = `wardrobe-${PAGE.build}`;
const scope = new URL(self.registration.scope);

// The address a file is fetched at: its name with its digest, which a host may cache for good.
function versioned(name) {
  return new URL(`${name}?v=${PAGE.files[name].sha256.slice(0, 16)}`, scope).href;
}

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// Fetches one file and checks it against the list; resolves to a response to cache.
async function fetchChecked(name, cacheMode) {
  const response = await fetch(versioned(name), { cache: cacheMode });
  if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
  const bytes = await response.arrayBuffer();
  const want = PAGE.files[name];
  if (bytes.byteLength !== want.size) {
    throw new Error(`${name}: ${bytes.byteLength} bytes, the build has ${want.size}`);
  }
  if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== want.sha256) {
    throw new Error(`${name}: its SHA-256 differs from the build's`);
  }
  const headers = new Headers({ 'Content-Type': response.headers.get('Content-Type') || '' });
  return new Response(bytes, { status: 200, headers });
}

// The HTTP cache first (the loader has just fetched these files); a copy that fails the
// check is fetched once more from the network.
async function cacheFile(cache, name) {
  let response;
  try {
    response = await fetchChecked(name, 'default');
  } catch {
    response = await fetchChecked(name, 'reload');
  }
  await cache.put(new URL(name, scope).href, response);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      await Promise.all(Object.keys(PAGE.files).map((name) => cacheFile(cache, name)));
      // The list itself, for the loader when the page is offline.
      await cache.put(new URL('files.json', scope).href, new Response(JSON.stringify(PAGE),
        { headers: { 'Content-Type': 'application/json' } }));
    } catch (error) {
      await caches.delete(CACHE); // never a cache with some files missing or wrong
      throw error;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('wardrobe-') && name !== CACHE) await caches.delete(name);
    }
  })());
});

// The name of a file of the list that a request asks for, or null.
function listedName(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  return name === 'files.json' || Object.hasOwn(PAGE.files, name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  const name = listedName(event.request);
  if (!name || event.request.cache === 'reload' || event.request.cache === 'no-store') return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const cached = await cache.match(new URL(name, scope).href);
    return cached || fetch(event.request);
  })());
});
