// The page around the game: the loading picture, the fonts, the service worker. Loaded before the
// game's script; everything the game's module reads is set up here.
(function () {
    "use strict";

    // This script was loaded as app.js?v=<version>: every other file of the build is asked for with
    // the same version, so the service worker answers from the same build's cache.
    const VERSION = new URL(document.currentScript.src).searchParams.get("v") || "";
    const withVersion = (file) => file + "?v=" + VERSION;

    // Where the text renderer opens its faces, and the file of the build each comes from.
    const FACES = [
        {at: "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", file: "fonts/DejaVuSans-Bold.ttf"},
        {at: "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", file: "fonts/wqy-microhei.ttf"},
    ];

    const loading = document.getElementById("loading");
    const bar = document.getElementById("loading-bar");
    let started = false;

    function showProgress(fraction) {
        if (bar) bar.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + "%";
    }

    function fetchFonts() {
        return Promise.all(
            FACES.map((face) =>
                fetch(withVersion(face.file))
                    .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(response.status)))
                    .then((bytes) => ({at: face.at, bytes: new Uint8Array(bytes)}))
                    .catch((why) => {
                        // A missing face is missing text, which the renderer logs; the game still plays.
                        console.log("pupcare: font " + face.file + " not loaded (" + why + ")");
                        return null;
                    }),
            ),
        );
    }

    const Module = (window.Module = window.Module || {});
    Module.canvas = Module.canvas || document.getElementById("canvas");
    Module.locateFile = (path) => withVersion(path);
    // The data package reports "Downloading data... (loaded/total)".
    Module.setStatus = (text) => {
        const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
        if (m && Number(m[2]) > 0) showProgress(Number(m[1]) / Number(m[2]));
    };
    const fonts = fetchFonts();
    // The installed configuration beside the page (whom parents write to, the promotion service, ...):
    // the game reads it at its start; none, or none reachable, leaves the build's defaults.
    const config = fetch("config.json", {cache: "no-store"})
        .then((r) => (r.ok ? r.text() : ""))
        .catch(() => "");
    Module.preRun = [].concat(Module.preRun || [], () => {
        Module.addRunDependency("pupcare-config");
        config.then((text) => {
            Module.pupcareConfig = text;
            Module.removeRunDependency("pupcare-config");
        });
    }, () => {
        Module.addRunDependency("pupcare-fonts");
        fonts.then((faces) => {
            for (const face of faces.filter(Boolean)) {
                FS.mkdirTree(face.at.substring(0, face.at.lastIndexOf("/")));
                FS.writeFile(face.at, face.bytes);
            }
            Module.removeRunDependency("pupcare-fonts");
        });
    });
    Module.onRuntimeInitialized = () => {
        started = true;
        showProgress(1);
        requestAnimationFrame(() => loading && loading.remove());
        registerWorker();
    };

    // Registered once the game has all its files: the worker's install then reads them from the
    // browser's HTTP cache instead of downloading the build a second time.
    function registerWorker() {
        if (!("serviceWorker" in navigator)) return;
        navigator.serviceWorker.register("sw.js").catch((e) => console.log("pupcare: no service worker: " + e));
    }

    // A newer build taking over while this page still loads would answer the rest of its files from
    // the new build: start again on the new one instead.
    if ("serviceWorker" in navigator) {
        navigator.serviceWorker.addEventListener("controllerchange", () => {
            if (!started) location.reload();
        });
    }

    window.pupcareApp = {version: VERSION};
})();
