// The page around the game: the loading picture, the fonts of the player's language, the service
// worker. Loaded before the game's script; everything the game's module reads is set up here.
(function () {
    "use strict";

    // This script was loaded as app.js?v=<version>: every other file of the build is asked for with
    // the same version, so the service worker answers from the same build's cache.
    const VERSION = new URL(document.currentScript.src).searchParams.get("v") || "";
    const withVersion = (file) => file + "?v=" + VERSION;

    // The language folder of a BCP 47 tag, by the same rule as the native layer's getLanguage: the
    // script says more than the region, and anything but Chinese plays in English.
    function languageFolder(tag) {
        const parts = String(tag || "").toLowerCase().replace(/_/g, "-").split("-");
        if (parts[0] !== "zh") return "en_";
        const has = (subtag) => parts.indexOf(subtag, 1) > 0;
        if (has("hans")) return "cn_";
        if (has("hant")) return "tw_";
        if (has("cn") || has("sg")) return "cn_";
        if (has("tw") || has("hk")) return "tw_";
        return "en_";
    }

    // Where the text renderer opens its faces, and which file of the build each comes from. The
    // Chinese face exists only for the Chinese languages, cut to their texts.
    const FACES = [
        {at: "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", file: () => "fonts/DejaVuSans-Bold.ttf"},
        {
            at: "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
            file: (folder) => (folder === "en_" ? null : "fonts/" + folder + "/wqy-microhei.ttf"),
        },
    ];

    const loading = document.getElementById("loading");
    const bar = document.getElementById("loading-bar");
    let started = false;

    function showProgress(fraction) {
        if (bar) bar.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + "%";
    }

    function fetchFonts(folder) {
        const wanted = FACES.map((face) => ({at: face.at, file: face.file(folder)})).filter((f) => f.file);
        return Promise.all(
            wanted.map((face) =>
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
    // The tag the native layer reads too: the first of the player's languages.
    const folder = languageFolder((navigator.languages && navigator.languages[0]) || navigator.language);
    Module.pupcareLanguageFolder = folder;
    Module.canvas = Module.canvas || document.getElementById("canvas");
    Module.locateFile = (path) => withVersion(path);
    // The data package reports "Downloading data... (loaded/total)".
    Module.setStatus = (text) => {
        const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
        if (m && Number(m[2]) > 0) showProgress(Number(m[1]) / Number(m[2]));
    };
    const fonts = fetchFonts(folder);
    Module.preRun = [].concat(Module.preRun || [], () => {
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

    window.pupcareApp = {languageFolder, version: VERSION};
})();
