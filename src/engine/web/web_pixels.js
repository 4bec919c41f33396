// How many pixels the canvas is drawn at. SDL sizes a high-density canvas by the device's pixel ratio;
// past a limit the program sets, the ratio it is told is lowered so that the canvas holds no more
// pixels than that, and the browser scales the picture up to the screen (a tablet draws where it
// shows, and what costs a frame is the pixels drawn). A canvas taller than wide may have a ratio limit
// of its own.
mergeInto(LibraryManager.library, {
    $pupcarePixels: {limit: 0, tallRatio: 0},

    pupcare_limit_canvas_pixels__deps: ["$pupcarePixels"],
    pupcare_limit_canvas_pixels: function (limit, tallRatio) {
        pupcarePixels.limit = limit;
        pupcarePixels.tallRatio = tallRatio;
    },

    emscripten_get_device_pixel_ratio__deps: ["$pupcarePixels"],
    emscripten_get_device_pixel_ratio: function () {
        const device = (typeof devicePixelRatio === "number" && devicePixelRatio) || 1;
        const shown = Math.max(1, window.innerWidth * window.innerHeight);
        const ratio = pupcarePixels.limit > 0 ? Math.min(device, Math.sqrt(pupcarePixels.limit / shown)) : device;
        const tall = window.innerHeight > window.innerWidth;
        return tall && pupcarePixels.tallRatio > 0 ? Math.min(ratio, pupcarePixels.tallRatio) : ratio;
    },
});
