// What a tablet app does at the child's first touch, which browsers require before either: the page
// goes full screen (when the browser allows it and it is not already, as the installed app is), turned
// landscape where the browser can lock it, and the game's audio starts. The listeners run in the
// capture phase, before the game sees the touch, so the sound that touch plays is heard.
(function () {
    "use strict";

    function goFullScreen() {
        const root = document.documentElement;
        if (document.fullscreenElement || matchMedia("(display-mode: fullscreen)").matches) return;
        const request = root.requestFullscreen || root.webkitRequestFullscreen;
        if (!request) return;
        Promise.resolve(request.call(root, {navigationUI: "hide"}))
            .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
            .catch(() => {});
    }

    // The game opens its audio device at the first gesture (SDL makes its audio context then, running);
    // one made before, suspended until a gesture, is resumed. False until the game has started.
    function startAudio() {
        if (!window.Module || !Module._pupcare_open_audio || !Module._pupcare_open_audio()) return false;
        const audio = Module.SDL2 && Module.SDL2.audioContext;
        if (audio && audio.state === "suspended") audio.resume().catch(() => {});
        return !!audio;
    }

    let fullScreenAsked = false;
    function onGesture() {
        if (!fullScreenAsked) {
            fullScreenAsked = true;
            goFullScreen();
        }
        // Until the game has made its audio context, every gesture tries again.
        if (startAudio()) for (const type of GESTURES) removeEventListener(type, onGesture, true);
    }

    // The events that count as a user's gesture in every browser we aim at.
    const GESTURES = ["pointerup", "touchend", "mousedown", "keydown"];
    for (const type of GESTURES) addEventListener(type, onGesture, true);
})();
