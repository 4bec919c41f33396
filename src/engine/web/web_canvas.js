// The page's canvas for the engine's browser backend: the viewport's size at start-up, and afterwards
// the picture kept whole in any viewport (the largest box of the start-up shape, centred: letterboxed,
// nothing cropped; SDL maps touches through the box it is shown in). The canvas swallows what browsers
// do with touches: scrolling, pinch zoom, text selection, the long-press menu.
mergeInto(LibraryManager.library, {
    pupcare_viewport_width: function () {
        return Math.max(1, Math.floor(window.innerWidth));
    },
    pupcare_viewport_height: function () {
        return Math.max(1, Math.floor(window.innerHeight));
    },
    // env(safe-area-inset-*) in CSS pixels, side 0 to 3: left, top, right, bottom (the page has
    // viewport-fit=cover, so the canvas may reach under a notch or a rounded corner).
    pupcare_safe_inset: function (side) {
        const probe = document.createElement("div");
        const name = ["left", "top", "right", "bottom"][side];
        probe.style.position = "absolute";
        probe.style.paddingLeft = "env(safe-area-inset-" + name + ", 0px)";
        document.body.appendChild(probe);
        const inset = parseFloat(getComputedStyle(probe).paddingLeft) || 0;
        probe.remove();
        return inset;
    },
    pupcare_keep_canvas_whole: function (width, height) {
        const canvas = Module.canvas;
        canvas.style.touchAction = "none";
        canvas.style.userSelect = "none";
        canvas.style.webkitUserSelect = "none";
        canvas.style.webkitTouchCallout = "none";
        canvas.style.position = "absolute";
        canvas.addEventListener("contextmenu", (e) => e.preventDefault());
        for (const name of ["touchstart", "touchmove", "gesturestart"])
            document.addEventListener(name, (e) => e.target === canvas && e.preventDefault(), {passive: false});
        const fit = () => {
            const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
            canvas.style.width = width * scale + "px";
            canvas.style.height = height * scale + "px";
            canvas.style.left = (window.innerWidth - width * scale) / 2 + "px";
            canvas.style.top = (window.innerHeight - height * scale) / 2 + "px";
        };
        fit();
        window.addEventListener("resize", fit);
    },
});
