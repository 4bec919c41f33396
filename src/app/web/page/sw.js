// The service worker of the installed game. Every file but the page and this worker is named by its
// content, so a file of that name is the right one whichever build cached it. One build is one cache,
// "pupcare-" + its version, which only ever holds that build's files:
//
// - The first install takes over at once, empty, and caches each file of its build as the page
//   downloads it; when the page has everything, it asks for the rest ("complete").
// - An install over an older build fills its cache whole before it counts as installed, taking what
//   the older caches hold and downloading only what changed; it then waits, while the old build plays,
//   for the page's next launch to tell it to take over ("take-over"), and drops the other caches then.
// - The page itself is asked from the network first (a revalidation: nothing comes back unless it
//   changed); without a network, or when it is slow, the cached page starts at once.

const VERSION = "%PUPCARE_VERSION%";
const FILES = %PUPCARE_FILES%;
const PAGE = "%PUPCARE_PAGE%";
const CACHE = "pupcare-" + VERSION;
const PAGE_WAIT_MS = 3000;

const address = (file) => new URL(file, self.registration.scope).href;
const ADDRESSES = new Set(FILES.map(address));
const ourCaches = () => caches.keys().then((names) => names.filter((n) => n.startsWith("pupcare-")));

// The page of this build: the one whose content the version names.
async function isThisBuild(page) {
    const digest = await crypto.subtle.digest("SHA-256", await page.clone().arrayBuffer());
    const hex = [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, "0")).join("");
    return hex.startsWith(VERSION);
}

// Each file of the build not yet in its cache: from another build's cache when one has it (a name
// is its content), or downloaded; the page, whose name stays, always from the network, and only
// when it is this build's. Fails when any file cannot be had.
async function fill(cache) {
    const others = (await ourCaches()).filter((n) => n !== CACHE);
    await Promise.all(
        FILES.map(async (file) => {
            const url = address(file);
            if (await cache.match(url)) return;
            let found = null;
            for (const name of file === PAGE ? [] : others) found = found || (await (await caches.open(name)).match(url));
            const response = found || (await fetch(url, {cache: file === PAGE ? "no-cache" : "default"}));
            if (!response.ok) throw new Error(file + ": HTTP " + response.status);
            if (file === PAGE && !(await isThisBuild(response))) throw new Error("the server has another build now");
            await cache.put(url, response);
        }),
    );
}

self.addEventListener("install", (event) => {
    event.waitUntil(
        (async () => {
            const cache = await caches.open(CACHE);
            if ((await ourCaches()).length === 1 && !self.registration.active) return self.skipWaiting();
            try {
                await fill(cache);
            } catch (e) {
                // A half-filled cache is no build: the old one stays in use.
                await caches.delete(CACHE);
                throw e;
            }
        })(),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        ourCaches()
            .then((names) => Promise.all(names.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
            .then(() => self.clients.claim()),
    );
});

self.addEventListener("message", (event) => {
    if (event.data === "take-over") event.waitUntil(self.skipWaiting());
    else if (event.data === "complete") event.waitUntil(caches.open(CACHE).then(fill).catch((e) => console.log("sw: " + e)));
});

function pageFromNetwork(request) {
    const timeout = new Promise((_, reject) => setTimeout(() => reject(new Error("slow")), PAGE_WAIT_MS));
    const network = fetch(request, {cache: "no-cache"}).then((response) => {
        if (!response.ok) throw new Error("HTTP " + response.status);
        return response;
    });
    return Promise.race([network, timeout]);
}

// A file of this build that is not cached yet goes into the cache as it passes.
async function fromCacheOrNetwork(request) {
    const cached = await caches.match(request.url);
    if (cached) return cached;
    const response = await fetch(request);
    if (response.ok && ADDRESSES.has(request.url)) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(request.url, copy));
    }
    return response;
}

// The installed configuration is the host's and never cached. A host without one answers 404, which
// the page takes as "none": it gets an empty answer instead, which a browser does not log as a failed load.
function installedConfiguration(request) {
    return fetch(request).then((response) => (response.status === 404 ? new Response(null, {status: 204}) : response));
}

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) return;
    if (request.mode === "navigate") {
        event.respondWith(
            pageFromNetwork(request).catch(() =>
                caches.match(address(PAGE), {cacheName: CACHE}).then((cached) => cached || fetch(request)),
            ),
        );
        return;
    }
    const url = new URL(request.url);
    url.search = "";
    if (url.href === address(PAGE) || url.href === address("sw.js")) return;
    if (url.href === address("config.json")) {
        event.respondWith(installedConfiguration(request));
        return;
    }
    event.respondWith(fromCacheOrNetwork(request));
});
