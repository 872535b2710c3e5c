// The game's service worker: keeps one whole build for offline play.
//
// scripts/web-app writes BUILD (a hash of every file of the build) and FILES (their paths) into the copy of
// this file it puts beside the page, so each build has a worker of its own bytes and the browser installs
// it as an update. Installing fetches every file of the build, past the HTTP cache, into the cache named
// after the build; only when all of them are in does the worker take over, and it then deletes every
// other cache of the game. Pages are answered from that one cache, so a page never mixes the files of two
// builds. Cached answers get the cross-origin isolation headers again, so the game's threads work offline
// too.
const BUILD = "@BUILD@";
const FILES = @FILES@;
const PAGE = "index.html";
const PREFIX = "sixages-";
const CACHE = PREFIX + BUILD;
const ISOLATION = {
  "Cross-Origin-Opener-Policy": "same-origin",
  "Cross-Origin-Embedder-Policy": "require-corp",
  "Cross-Origin-Resource-Policy": "same-origin",
};

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" })));
    // The first install has no page of an older build to disturb; an update waits for the page to ask.
    if (!self.registration.active) await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("message", (event) => {
  if (event.data === "activate") self.skipWaiting();
  if (event.data === "build") event.source.postMessage({ build: BUILD });
});

// `response` with the isolation headers; without its body for a HEAD request, which the page uses to learn
// the sizes for its progress bar.
async function isolated(response, head) {
  const headers = new Headers(response.headers);
  for (const [name, value] of Object.entries(ISOLATION)) headers.set(name, value);
  if (head) {
    if (!headers.has("Content-Length")) headers.set("Content-Length", String((await response.clone().blob()).size));
    return new Response(null, { status: response.status, statusText: response.statusText, headers });
  }
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  const url = new URL(request.url);
  const head = request.method === "HEAD";
  if ((request.method !== "GET" && !head) || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // A page address ("./", "index.html?x") is answered with the page itself.
    const key = request.mode === "navigate" ? new URL(PAGE, self.registration.scope).href : request.url;
    const cached = await cache.match(key, { ignoreSearch: request.mode === "navigate", ignoreMethod: true });
    return isolated(cached || (await fetch(request)), head);
  })());
});
