// The page around the game: what it downloads and when, the loading picture, the service worker.
// Loaded before the game's script; everything the game's module reads is set up here.
//
// The page names every file of its build by content (the build's table, in the page). The program,
// the fonts and the "start" packs come first, every language's with them (the launch screen's are one
// file): the first frame waits on them and on the shown language's, with the loading picture showing
// their progress. After the first frame, one stage after the other in the shown language: "home"
// (while the launch logo plays), "rooms", "sounds", "music", then the other languages. A pack's files
// go into /res as it arrives. The game waits (the loading picture over it) only where it needs a pack
// that has not come: the start in its language anywhere, home when the launch hands over to it, home
// and the rooms once past the launch. Sounds and music play when they come.
(function () {
    "use strict";

    const build = JSON.parse(document.getElementById("pupcare-build").textContent);
    const fileOf = (name) => (build.files[name] ? build.files[name].file : name);
    const RES = "/res/";

    // Where the text renderer opens its faces, and the file of the build each comes from.
    const FACES = [
        {at: "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", name: "fonts/DejaVuSans-Bold.ttf"},
        {at: "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", name: "fonts/wqy-microhei.ttf"},
    ];

    const loading = document.getElementById("loading");
    const bar = document.getElementById("loading-bar");
    // What the game waits on now, each {size, arrived} in bytes: the loading picture's bar.
    let waitedOn = [];
    function showProgress() {
        const sum = (of) => waitedOn.reduce((n, item) => n + of(item), 0);
        const wanted = sum((item) => item.size);
        const fraction = wanted > 0 ? sum((item) => Math.min(item.arrived, item.size)) / wanted : 0;
        if (bar) bar.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + "%";
    }

    // The file's answer, its body counted into item.arrived as it arrives.
    async function counting(file, item) {
        const response = await fetch(file);
        if (!response.ok) throw new Error(file + ": HTTP " + response.status);
        if (!response.body || !window.TransformStream) return response;
        const count = new TransformStream({
            transform(chunk, out) {
                item.arrived += chunk.length;
                if (waitedOn.includes(item)) showProgress();
                out.enqueue(chunk);
            },
        });
        return new Response(response.body.pipeThrough(count), {headers: response.headers});
    }

    async function download(file, item) {
        const response = await counting(file, item);
        return new Uint8Array(await response.arrayBuffer());
    }

    const Module = (window.Module = window.Module || {});
    Module.canvas = Module.canvas || document.getElementById("canvas");
    Module.locateFile = (path) => fileOf(path);

    // The file system exists from the module's preRun on.
    let fsReady;
    const fileSystem = new Promise((resolve) => (fsReady = resolve));

    const packs = build.packs.map((entry) =>
        Object.assign({loading: null, placed: false, arrived: 0, size: entry.files.reduce((n, file) => n + file[1], 0)}, entry));

    function writeFiles(pack, bytes) {
        let at = 0;
        for (const [path, length] of pack.files) {
            const full = RES + path;
            FS.mkdirTree(full.substring(0, full.lastIndexOf("/")));
            FS.writeFile(full, bytes.subarray(at, at + length));
            at += length;
        }
        pack.placed = true;
        pack.arrived = pack.size;
        if (pack.stage === "music" && Module._pupcare_music_arrived) Module._pupcare_music_arrived();
    }

    // Fetched once; resolves when its files are in /res. Packs of the same content (a folder alike in
    // every language) are one file, fetched once.
    const fetched = new Map();
    function loadPack(pack) {
        if (!pack.loading) {
            if (!fetched.has(pack.file)) fetched.set(pack.file, download(pack.file, pack));
            pack.loading = fetched
                .get(pack.file)
                .then((bytes) => fileSystem.then(() => writeFiles(pack, bytes)))
                .catch((why) => {
                    // Tried again when next asked: a pack that never comes keeps the game waiting
                    // where it needs it, and offline play needs what it has.
                    console.log("pupcare: " + pack.file + " not loaded (" + why + ")");
                    fetched.delete(pack.file);
                    pack.loading = null;
                    pack.arrived = 0;
                });
        }
        return pack.loading;
    }
    const loadAll = (list) => Promise.all(list.map(loadPack));
    // A stage's packs of no language and of `language` ("en_"), or of every language when it is null.
    const ofStage = (stage, language) =>
        packs.filter((pack) => pack.stage === stage && (!pack.language || language === null || pack.language === language));

    function fetchFonts(items) {
        return Promise.all(
            FACES.map((face, i) =>
                download(fileOf(face.name), items[i])
                    .then((bytes) => ({at: face.at, bytes}))
                    .catch((why) => {
                        // A missing face is missing text, which the renderer logs; the game still plays.
                        console.log("pupcare: font " + face.name + " not loaded (" + why + ")");
                        return null;
                    }),
            ),
        );
    }

    // The downloads start once the loading picture is on the screen (its first contentful paint, or,
    // where the browser does not tell, a frame after it is decoded): on a slow line they would share
    // the line with it. A picture that does not come in time holds nothing back.
    const PICTURE_WAIT_MS = 1000;
    const picture = loading && loading.querySelector("img");
    const painted = new Promise((resolve) => {
        if ((window.PerformanceObserver && PerformanceObserver.supportedEntryTypes || []).includes("paint")) {
            new PerformanceObserver((list) => list.getEntriesByName("first-contentful-paint").length && resolve())
                .observe({type: "paint", buffered: true});
        } else if (picture) {
            picture.decode().then(() => requestAnimationFrame(() => setTimeout(resolve, 0)), () => {});
        }
    });
    const shown = Promise.race([painted, new Promise((resolve) => setTimeout(resolve, PICTURE_WAIT_MS))]);

    // What the first frame waits on: the program (compiled as it arrives where the browser can), the
    // fonts, the start packs, and those of the game's language once it has said which. Every
    // language's start packs come at once, not after the program has said which it shows.
    const item = (name) => ({size: build.files[name].size, arrived: 0});
    const program = item("pupcare.wasm");
    const faces = FACES.map((face) => item(face.name));
    waitedOn = [program, ...faces, ...ofStage("start", "")];
    const wasm = shown.then(() => counting(fileOf("pupcare.wasm"), program));
    const fonts = shown.then(() => fetchFonts(faces));
    const start = shown.then(() => loadAll(ofStage("start", "")));
    shown.then(() => loadAll(ofStage("start", null)));

    Module.instantiateWasm = (imports, receive) => {
        wasm.then((response) =>
            WebAssembly.instantiateStreaming && response.headers.get("Content-Type") === "application/wasm"
                ? WebAssembly.instantiateStreaming(response, imports)
                : response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports)))
            .then((made) => receive(made.instance, made.module))
            .catch((why) => console.log("pupcare: the program did not start (" + why + ")"));
        return {};
    };
    Module.preRun = [].concat(Module.preRun || [], () => {
        fsReady();
        Module.addRunDependency("pupcare-files");
        Promise.all([fonts, start, worker, config]).then(([faces, , keep, configText]) => {
            Module.pupcareConfig = configText;
            for (const face of faces.filter(Boolean)) {
                FS.mkdirTree(face.at.substring(0, face.at.lastIndexOf("/")));
                FS.writeFile(face.at, face.bytes);
            }
            // A newer build taking over reloads the page instead: nothing starts.
            if (!keep) return;
            started = true;
            Module.removeRunDependency("pupcare-files");
        });
    });

    // After the first frame, one stage after the other in the shown language, then the other languages;
    // then the worker is told to complete the offline copy.
    const AFTER_FIRST_FRAME = ["home", "rooms", "sounds", "music"];
    let shownLanguage = null;
    let firstFrame = false;
    function afterFirstFrame() {
        AFTER_FIRST_FRAME.reduce((previous, stage) => previous.then(() => loadAll(ofStage(stage, shownLanguage))), Promise.resolve())
            .then(() => loadAll(packs))
            .then(() => navigator.serviceWorker && navigator.serviceWorker.ready)
            .then((registration) => registration && registration.active && registration.active.postMessage("complete"));
    }

    function holdShown(on) {
        if (!loading) return;
        loading.hidden = !on;
        if (on) showProgress();
    }

    // Stages the game has said it cannot go on without (stageHere).
    const wanted = new Set();

    // Asked by the game before each frame: whether it must wait, and for what. `language` is the
    // folder of the language it shows ("en_"), `pastLaunch` true once the launch screen has gone.
    function mustWait(language, pastLaunch) {
        if (language !== shownLanguage) {
            shownLanguage = language;
            if (!firstFrame) waitedOn = waitedOn.concat(ofStage("start", language).filter((pack) => pack.language));
        }
        const stages = pastLaunch ? ["start", "home", "rooms"] : ["start", ...wanted];
        const needed = stages.flatMap((stage) => ofStage(stage, language));
        const missing = needed.filter((pack) => !pack.placed);
        missing.forEach(loadPack);
        const wait = missing.length > 0;
        if (!wait && !firstFrame) {
            firstFrame = true;
            // In a task of its own, not in the frame's.
            requestAnimationFrame(() => setTimeout(afterFirstFrame, 0));
        }
        if (firstFrame && wait) waitedOn = needed;
        if (firstFrame && loading) loading.classList.add("over-game");
        holdShown(wait);
        return wait;
    }

    // A build installed while the last one played takes over now, at the launch, before the game
    // starts (it reloads the page); otherwise the worker is registered, or asked for an update now and
    // whenever the page comes back to the foreground.
    // A page that loads while another build takes over (the browser may let a waiting one take over
    // at a reload by itself) would ask for its files from the other build: it starts again instead.
    let started = false;
    // Whether this page registered the first worker, which takes it over once installed.
    let installing = false;
    const TAKE_OVER_WAIT_MS = 5000;
    async function startWorker() {
        if (!("serviceWorker" in navigator)) return true;
        try {
            const hadWorker = !!navigator.serviceWorker.controller;
            navigator.serviceWorker.addEventListener("controllerchange", () => hadWorker && !started && location.reload());
            const registration = await navigator.serviceWorker.getRegistration();
            if (registration && registration.waiting && registration.active) {
                // The page reloads once it has (controllerchange); should the browser hold the new
                // build back, a reload asks again.
                registration.waiting.postMessage("take-over");
                setTimeout(() => location.reload(), TAKE_OVER_WAIT_MS);
                return false;
            }
            const current = registration || (await navigator.serviceWorker.register("sw.js"));
            installing = !registration;
            const check = () => current.update().catch((e) => console.log("pupcare: no update check: " + e));
            if (registration) check();
            document.addEventListener("visibilitychange", () => document.visibilityState === "visible" && check());
        } catch (e) {
            console.log("pupcare: no service worker: " + e);
        }
        return true;
    }
    const worker = startWorker();

    // The installed configuration beside the page (whom parents write to, the promotion service, ...):
    // the game reads it at its start; none, or none reachable, leaves the build's defaults. It is
    // asked through the worker, which answers a host's 404 as "none" (sw.js), so that the browser
    // reports no failed load for a file that is meant to be missing; on a first visit that waits for
    // the new worker to take the page over.
    const CONTROL_WAIT_MS = 3000;
    const controlled = () =>
        new Promise((resolve) => {
            if (!installing || navigator.serviceWorker.controller) return resolve();
            navigator.serviceWorker.addEventListener("controllerchange", resolve, {once: true});
            setTimeout(resolve, CONTROL_WAIT_MS);
        });
    const config = worker
        .then(controlled)
        .then(() => fetch("config.json", {cache: "no-store"}))
        .then((r) => (r.ok ? r.text() : ""))
        .catch(() => "");

    // Asked by the game: whether a stage's packs have all come, in the shown language. `needed`: it
    // cannot go on without them, so it waits for them from the next frame on.
    function stageHere(stage, needed) {
        const missing = ofStage(stage, shownLanguage).filter((pack) => !pack.placed);
        if (needed && missing.length > 0) wanted.add(stage);
        return missing.length === 0;
    }

    window.pupcareApp = {build, packs, mustWait, stageHere};
})();
