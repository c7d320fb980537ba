// Keeps one build of the game for offline play (web/tools/package.mjs writes
// BUILD above: the build's version and the files of its page). Installing fills
// a cache of its own with all of them at once, or fails whole, and then takes
// over at once: a page already running has every file it needs loaded. Requests
// are answered from this build's cache (the page's own address with the page),
// then from an older build's, for a page of that build still starting, then
// from the network. Older builds' caches go once a page of this build starts, no
// other page is open and no newer build is on its way.
const CACHE = `velmora-${BUILD.version}`;
const CACHE_PREFIX = 'velmora-';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(BUILD.files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

// Only the newest build's worker drops caches: while a newer one installs, this one's
// pages still start, and the newer cache being filled is not an older build's.
async function dropOlderBuilds() {
  if (self.registration.installing || self.registration.waiting) return;
  const pages = await self.clients.matchAll({ type: 'window' });
  if (pages.length > 1) return;
  for (const name of await caches.keys()) {
    if (name.startsWith(CACHE_PREFIX) && name !== CACHE) await caches.delete(name);
  }
}

async function answer(request) {
  const cache = await caches.open(CACHE);
  if (request.mode === 'navigate') return (await cache.match('./')) ?? fetch(request);
  return (await cache.match(request)) ?? (await caches.match(request)) ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
  if (request.mode === 'navigate') event.waitUntil(dropOlderBuilds());
});
