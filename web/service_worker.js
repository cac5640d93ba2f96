// Keeps the page's files after one visit, so that the page starts and plays with the network
// gone. The page's own files come from what was kept, whatever the address's parameters; what
// else the page fetches from its site (a script) comes from the network, and is kept in case
// the network goes.
'use strict';
const CACHE = 'veldar-@VERSION@';
const FILES = ['./', @PAGE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('veldar-') &&
                                              name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const page = await cache.match(request, { ignoreSearch: true });
    if (page) return page;
    try {
      const answer = await fetch(request);
      if (answer.ok) await cache.put(request, answer.clone());
      return answer;
    } catch (error) {
      const kept = await cache.match(request);
      if (kept) return kept;
      throw error;
    }
  }));
});
