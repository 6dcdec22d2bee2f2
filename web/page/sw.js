// Keeps every file of the page, so that it opens offline after one visit. The cache's name
// changes with the files, and the old one is dropped once the new one is complete.
const CACHE = "pondrel-VERSION";
// Each file with the SHA-256 of its bytes; the folder's address ("./") is index.html again.
const FILES = "FILES";
// The app's manifest as written, kept without a fetch of its own.
const MANIFEST = "MANIFEST";

const hex = buffer => [...new Uint8Array(buffer)].map(b => b.toString(16).padStart(2, "0")).join("");

// The page has just fetched most of these files, so the worker takes them from the browser's
// HTTP cache as they are, even where the browser would ask the server again first (a folder
// copied to its host minutes ago is "fresh" for seconds only): a first visit then fetches each
// file once. A copy of another version (an earlier visit's) is fetched again from the server.
async function current(file, digest, address = file) {
  for (const mode of ["force-cache", "reload"]) {
    const response = await fetch(new Request(address, {cache: mode}));
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    if (hex(await crypto.subtle.digest("SHA-256", await response.clone().arrayBuffer())) === digest) return response;
  }
  throw new Error(`${file} on the server is not the version this worker keeps`);
}

// The page's own file is in the HTTP cache under the address the page was opened at: the folder's,
// or one with a figure (?vertices=…), which are the same file. The page that registered this
// worker tells which; an update found without a page open fetches the file by its name.
async function pageAddress() {
  const folder = new URL("./", self.location.href).href;
  const pages = await self.clients.matchAll({type: "window", includeUncontrolled: true});
  const page = pages.map(client => new URL(client.url))
                    .find(url => [folder, folder + "index.html"].includes(url.origin + url.pathname));
  return page ? page.origin + page.pathname + page.search : "index.html";
}

self.addEventListener("install", event => {
  // Where the browser can, it takes the page's files from the cache by itself, without a turn
  // through this worker. The page's own address goes through the worker below: it may carry a
  // figure, and the cache holds it without one.
  event.addRoutes?.({condition: {not: {requestMode: "navigate"}}, source: {cacheName: CACHE}}).catch(() => {});
  event.waitUntil((async () => {
    const page = await pageAddress();
    const responses = await Promise.all(Object.entries(FILES).map(async ([file, digest]) =>
      [file, await current(file, digest, file === "index.html" ? page : file)]));
    const cache = await caches.open(CACHE);
    await cache.put("manifest.webmanifest",
                    new Response(MANIFEST, {headers: {"Content-Type": "application/manifest+json"}}));
    for (const [file, response] of responses) {
      if (file === "index.html") await cache.put("./", response.clone());
      await cache.put(file, response);
    }
    await self.skipWaiting();
  })());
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
