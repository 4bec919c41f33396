// The page's side of the browser program (src/app/web/main.cpp): its address as flags, and the test hook
// window.pupcare, which asks what a scripted run's checks ask.
mergeInto(LibraryManager.library, {
    // "?promo-url=http://127.0.0.1:8765&language=2" as "--promo-url=http://127.0.0.1:8765\n--language=2",
    // made with malloc (web_platform.js's pupcareText): the caller frees it.
    pupcare_page_flags__deps: ["$pupcareText"],
    pupcare_page_flags: function () {
        // (No destructuring here: emscripten's minifier of this version garbles it.)
        const flags = [];
        new URLSearchParams(location.search).forEach((value, name) =>
            flags.push(value === "" ? "--" + name : "--" + name + "=" + value));
        return pupcareText(flags.join("\n"));
    },

    // Whether the game must wait for a pack the page is still fetching (page/app.js); none when the
    // page has no packs (a stand-in page in a test).
    pupcare_packs_wait: function (language, pastLaunch) {
        const app = window.pupcareApp;
        return app && app.mustWait ? (app.mustWait(UTF8ToString(language), pastLaunch !== 0) ? 1 : 0) : 0;
    },

    // Whether the packs of a stage have all come (page/app.js); `needed`: the game waits for them. All
    // have when the page has no packs.
    pupcare_stage_here: function (stage, needed) {
        const app = window.pupcareApp;
        return app && app.stageHere ? (app.stageHere(UTF8ToString(stage), needed !== 0) ? 1 : 0) : 1;
    },

    // The installed configuration (config.json beside the page, as app.js fetched it), or "".
    pupcare_page_config__deps: ["$pupcareText"],
    pupcare_page_config: function () {
        return pupcareText(Module.pupcareConfig || "");
    },

    // Whether the page's sound plays before the first touch: in an installed app (Chrome lets it
    // autoplay), or where the browser says it may. Elsewhere an audio context made earlier stays
    // silent until then anyway.
    pupcare_sound_before_touch: function () {
        const installed = ["standalone", "fullscreen"].some((mode) => matchMedia(`(display-mode: ${mode})`).matches);
        const policy = navigator.getAutoplayPolicy ? navigator.getAutoplayPolicy("audiocontext") : "";
        return installed || policy === "allowed" ? 1 : 0;
    },

    // Runs the game's start-up a piece per task (_pupcare_start_next, until it says none is left), so
    // that the page answers between them. Posted through a MessageChannel: a timeout would be clamped
    // to 4 ms from its fifth in a row.
    pupcare_start_in_tasks: function () {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => _pupcare_start_next() && channel.port2.postMessage(null);
        channel.port2.postMessage(null);
    },

    pupcare_install_test_hook: function () {
        window.pupcare = {
            // The name of the top screen.
            top: () => UTF8ToString(_pupcare_top()),
            // How many launches the saved game has counted.
            launchCount: () => _pupcare_launch_count(),
            // The game's window in points (what touches are given in).
            winSize: () => ({width: _pupcare_win_width(), height: _pupcare_win_height()}),
            // Seconds of the game's own time: a slow machine's frames are clamped, so it runs slower
            // than the wall clock.
            time: () => _pupcare_engine_time(),
            // Frames done so far, and the milliseconds of work in one, averaged over the last ones.
            frames: () => _pupcare_frames(),
            tickMs: () => _pupcare_tick_ms(),
        };
    },
});
