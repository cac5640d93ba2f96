// Keeps the page's files after one visit, so that the page starts and plays with the network
// gone, and never serves a stale or a mixed page:
// - The page's own files (FILES) are kept by their exact names in a cache of this build's own,
//   filled whole as the worker installs, and served from it, whatever the address's parameters.
//   A new build's worker waits while a page of the old one is loading; a page that has loaded
//   its script and its wasm tells it to take over, for the next load. It claims no page, so a
//   page runs the script and the wasm of one build.
// - Anything else the page fetches from its site (a script) comes from the network first; a copy
//   is kept only for when the network is gone.
'use strict';
const BUILD = '@VERSION@';
const CACHE = 'veldar-' + BUILD;
const KEPT = 'veldar-fetched';
const FILES = ['./', @PAGE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('veldar-') &&
                                              name !== CACHE && name !== KEPT)
      .map((name) => caches.delete(name)))));
});

// The page's own file that the address names, as FILES names it, or null.
function ownFile(url) {
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || './';
  return FILES.includes(name) ? name : null;
}

async function fromNetwork(request) {
  try {
    const answer = await fetch(request);
    if (answer.ok) {
      const kept = await caches.open(KEPT);
      await kept.put(request, answer.clone());
    }
    return answer;
  } catch (error) {
    const kept = await (await caches.open(KEPT)).match(request);
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== location.origin) return;
  const name = ownFile(url);
  if (name === null) {
    event.respondWith(fromNetwork(request));
    return;
  }
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(new URL(name, self.registration.scope).href))
    .then((page) => page || fetch(request)));
});
