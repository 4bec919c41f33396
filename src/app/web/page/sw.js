// The service worker of the installed game. One build is one cache, "pupcare-" + its version (a hash
// of every file), filled whole before this worker takes over and dropped whole when a newer one does,
// so a page never runs on a mix of two builds.
//
// Every file the page loads carries "?v=<version>" (the page is stamped with its build's version), so
// a request names its build: it is answered from that build's cache, or from the network when the
// cache is gone, and never from another build. The page itself is asked from the network first (a
// revalidation: nothing comes back unless it changed), so the visit after a publish plays the new
// build; without a network, or when the network is slow, the cached page starts at once.

const VERSION = "%PUPCARE_VERSION%";
const FILES = %PUPCARE_FILES%;
const PAGE = "%PUPCARE_PAGE%";
const CACHE = "pupcare-" + VERSION;
const PAGE_WAIT_MS = 3000;

const versioned = (file) => new URL(file + "?v=" + VERSION, self.registration.scope).href;

self.addEventListener("install", (event) => {
    // addAll stores nothing unless every file arrived; a failed install leaves the old build in place.
    event.waitUntil(
        caches
            .open(CACHE)
            .then((cache) => cache.addAll(FILES.map(versioned)))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) =>
                Promise.all(
                    names.filter((n) => n.startsWith("pupcare-") && n !== CACHE).map((n) => caches.delete(n)),
                ),
            )
            .then(() => self.clients.claim()),
    );
});

function pageFromNetwork(request) {
    const timeout = new Promise((_, reject) => setTimeout(() => reject(new Error("slow")), PAGE_WAIT_MS));
    const network = fetch(request, {cache: "no-cache"}).then((response) => {
        if (!response.ok) throw new Error("HTTP " + response.status);
        return response;
    });
    return Promise.race([network, timeout]);
}

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || !request.url.startsWith(self.registration.scope)) return;
    if (request.mode === "navigate") {
        event.respondWith(
            pageFromNetwork(request).catch(() =>
                caches.match(versioned(PAGE), {cacheName: CACHE}).then((cached) => cached || fetch(request)),
            ),
        );
        return;
    }
    if (!new URL(request.url).searchParams.has("v")) return;
    event.respondWith(caches.match(request).then((cached) => cached || fetch(request)));
});
