// Keeps every file of the page, so that it opens offline after one visit. The cache's name
// changes with the files, and the old one is dropped once the new one is complete.
const CACHE = "pondrel-VERSION";
const FILES = "FILES";

self.addEventListener("install", event => {
  // Where the browser can, it takes the page's files from the cache by itself, without a turn
  // through this worker. The page's own address goes through the worker below: it may carry a
  // figure, and the cache holds it without one.
  event.addRoutes?.({condition: {not: {requestMode: "navigate"}}, source: {cacheName: CACHE}}).catch(() => {});
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(n => n.startsWith("pondrel-") && n !== CACHE).map(n => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The address may carry a figure (?vertices=…): the page is the same file.
self.addEventListener("fetch", event => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then(cache => cache.match(event.request, {ignoreSearch: true}))
    .then(hit => hit || fetch(event.request)));
});
