// The page's side of the browser's native layer (WebPlatform, HttpClient, WebStorage): the browser's
// facts, new tabs, the goodbye picture, fetch with the GET's caps, and the data folder kept in IndexedDB.
// No destructuring: emscripten's minifier of this version garbles it.
mergeInto(LibraryManager.library, {
    // A text for C++, made with malloc: the caller frees it.
    $pupcareText__deps: ["malloc"],
    $pupcareText: function (text) {
        const size = lengthBytesUTF8(text) + 1;
        const at = _malloc(size);
        stringToUTF8(text, at, size);
        return at;
    },

    pupcare_user_agent__deps: ["$pupcareText"],
    pupcare_user_agent: function () {
        return pupcareText(navigator.userAgent || "");
    },

    // The first of the player's languages, a BCP 47 tag.
    pupcare_browser_locale__deps: ["$pupcareText"],
    pupcare_browser_locale: function () {
        const languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
        return pupcareText(languages[0] || "");
    },

    pupcare_is_web_address: function (url) {
        try {
            const parsed = new URL(UTF8ToString(url));
            return (parsed.protocol === "http:" || parsed.protocol === "https:") && parsed.host !== "" ? 1 : 0;
        } catch (e) {
            return 0;
        }
    },

    pupcare_open_tab: function (url) {
        window.open(UTF8ToString(url), "_blank", "noopener");
    },

    // A calm picture over the game until the next touch: the tab stays, and so does the game.
    pupcare_show_goodbye: function () {
        if (document.getElementById("pupcare-goodbye")) return;
        const cover = document.createElement("div");
        cover.id = "pupcare-goodbye";
        cover.style.cssText =
            "position:fixed;inset:0;display:flex;align-items:center;justify-content:center;" +
            "background:rgba(40,60,90,0.85);font-size:30vmin;touch-action:none;user-select:none;z-index:10";
        cover.textContent = "\u{1F44B}";
        cover.addEventListener("pointerdown", (e) => {
            e.preventDefault();
            cover.remove();
        });
        document.body.appendChild(cover);
    },

    // The promotion page's frame, kept by the page's webview.js (absent: no frame, nothing shown).
    pupcare_open_webview: function (url, x, y, width, height, winWidth, winHeight) {
        if (!window.pupcareWebView) return;
        const rect = {x: x, y: y, width: width, height: height};
        window.pupcareWebView.open(UTF8ToString(url), rect, {width: winWidth, height: winHeight});
    },
    pupcare_close_webview: function () {
        if (window.pupcareWebView) window.pupcareWebView.close();
    },
    pupcare_webview_links__deps: ["$pupcareText", "free"],
    pupcare_webview_links: function () {
        if (!window.pupcareWebView) return;
        window.pupcareWebView.onTurnToUrl = (url) => {
            const arg = pupcareText(JSON.stringify({url: url}));
            _pupcare_turn_to_url(arg);
            _free(arg);
        };
    },

    // One GET: the body is counted as it arrives and the request given up past maxBytes or timeoutMs.
    // The end goes to pupcare_fetch_done(id, ok, data, length, error).
    pupcare_fetch__deps: ["$pupcareText", "malloc", "free"],
    pupcare_fetch: function (id, url, timeoutMs, maxBytes) {
        const address = UTF8ToString(url);
        const controller = new AbortController();
        let why = "";
        const giveUp = (reason) => {
            why = reason;
            controller.abort();
        };
        const timer = setTimeout(() => giveUp("timed out after " + timeoutMs + " ms"), timeoutMs);
        const tooLarge = "reply larger than " + maxBytes + " bytes";
        async function read() {
            const response = await fetch(address, {signal: controller.signal, credentials: "omit", redirect: "follow"});
            if (!response.ok) throw new Error("HTTP status " + response.status);
            if (Number(response.headers.get("content-length")) > maxBytes) giveUp(tooLarge);
            const reader = response.body.getReader();
            const chunks = [];
            let total = 0;
            for (;;) {
                const chunk = await reader.read();
                if (chunk.done) break;
                total += chunk.value.length;
                if (total > maxBytes) giveUp(tooLarge);
                chunks.push(chunk.value);
            }
            const body = new Uint8Array(total);
            let at = 0;
            for (const chunk of chunks) {
                body.set(chunk, at);
                at += chunk.length;
            }
            return body;
        }
        function report(ok, body, error) {
            clearTimeout(timer);
            const data = body && body.length ? _malloc(body.length) : 0;
            if (data) HEAPU8.set(body, data);
            const text = error ? pupcareText(error) : 0;
            _pupcare_fetch_done(id, ok, data, body ? body.length : 0, text);
            if (data) _free(data);
            if (text) _free(text);
        }
        read().then(
            (body) => report(1, body, ""),
            (e) => report(0, null, why || String((e && e.message) || e)),
        );
    },

    // The data folder: an IndexedDB-backed folder, loaded before start-up, then written back whenever a
    // file in it changed. Without IndexedDB (or when it does not answer) the game starts on the defaults.
    $pupcareStorage: {dir: "", ok: false, started: false, signature: "", syncing: false, again: false, persistAsked: false},

    pupcare_storage_mount__deps: ["$pupcareStorage", "$pupcareStorageSignature", "$pupcareStorageFlush", "$IDBFS"],
    pupcare_storage_mount: function (dir, waitMs) {
        const storage = pupcareStorage;
        storage.dir = UTF8ToString(dir);
        const start = (problem) => {
            if (storage.started) return;
            storage.started = true;
            storage.ok = !problem;
            if (problem) console.log("WebStorage: no IndexedDB (" + problem + "): playing on the defaults, nothing is kept");
            storage.signature = storage.ok ? pupcareStorageSignature(storage.dir) : "";
            _pupcare_storage_ready(storage.ok ? 1 : 0);
        };
        try {
            FS.mkdirTree(storage.dir);
            if (typeof indexedDB === "undefined") return start("the browser has none");
            FS.mount(IDBFS, {}, storage.dir);
            setTimeout(() => start("no answer within " + waitMs + " ms"), waitMs);
            FS.syncfs(true, (error) => start(error ? String(error.message || error) : ""));
        } catch (e) {
            start(String(e.message || e));
        }
        const flushNow = () => pupcareStorageFlush();
        addEventListener("pagehide", flushNow);
        document.addEventListener("visibilitychange", () => document.hidden && flushNow());
    },

    // Names, sizes and change times of every file below dir: what a write changes.
    $pupcareStorageSignature: function (dir) {
        const parts = [];
        const walk = (path) => {
            for (const name of FS.readdir(path)) {
                if (name === "." || name === "..") continue;
                const at = path + "/" + name;
                const stat = FS.stat(at);
                if (FS.isDir(stat.mode)) walk(at);
                else parts.push(at + ":" + stat.size + ":" + stat.mtime.getTime());
            }
        };
        walk(dir);
        return parts.join("|");
    },

    $pupcareStorageFlush__deps: ["$pupcareStorage", "$pupcareStorageSignature"],
    $pupcareStorageFlush: function () {
        const storage = pupcareStorage;
        if (!storage.ok) return;
        const now = pupcareStorageSignature(storage.dir);
        if (now === storage.signature) return;
        if (storage.syncing) {
            storage.again = true;
            return;
        }
        storage.signature = now;
        storage.syncing = true;
        FS.syncfs(false, (error) => {
            storage.syncing = false;
            if (error) console.log("WebStorage: not written back: " + (error.message || error));
            // Once something is kept, the browser is asked to keep it under storage pressure too
            // (Safari otherwise clears a site's storage after weeks without a visit).
            if (!error && !storage.persistAsked && navigator.storage && navigator.storage.persist) {
                storage.persistAsked = true;
                navigator.storage.persist().catch(() => {});
            }
            if (storage.again) {
                storage.again = false;
                pupcareStorageFlush();
            }
        });
    },

    pupcare_storage_flush__deps: ["$pupcareStorageFlush"],
    pupcare_storage_flush: function () {
        pupcareStorageFlush();
    },
});
