// The promotion page's web view: an iframe over the game's canvas, in the rectangle the game asks
// for, until it is closed. It is sandboxed: scripts and forms run, but it cannot navigate the game's
// page, open windows, or reach the game's origin (no allow-same-origin, so it is an opaque origin
// even when served from ours). A link out is a message to the game's page, { "turnToUrl": url }, and
// nothing else: one from the frame's own window and origin (opaque, "null", as the sandbox makes it),
// of that one kind, with an address. It goes to the native layer, whose game closes the page and asks
// the parents' gate before the link opens.
(function () {
    "use strict";

    const SANDBOX = "allow-scripts allow-forms";
    const MOST_URL = 2048;
    let frame = null;
    let placed = null; // the rectangle and the window's size, in window points
    let turnToUrl = () => {};

    // Window points (top-left origin) to the page's CSS pixels: the game's window is drawn into the
    // canvas at the largest size that fits, centred.
    function place() {
        if (!frame || !placed) return;
        const {rect, window: size} = placed;
        const box = Module.canvas.getBoundingClientRect();
        const scale = Math.min(box.width / size.width, box.height / size.height);
        const left = box.left + (box.width - size.width * scale) / 2;
        const top = box.top + (box.height - size.height * scale) / 2;
        Object.assign(frame.style, {
            left: left + rect.x * scale + "px",
            top: top + rect.y * scale + "px",
            width: rect.width * scale + "px",
            height: rect.height * scale + "px",
        });
    }

    function open(url, rect, windowSize) {
        close();
        frame = document.createElement("iframe");
        frame.id = "pupcare-webview";
        frame.setAttribute("sandbox", SANDBOX);
        frame.setAttribute("referrerpolicy", "no-referrer");
        frame.style.cssText = "position: fixed; border: 0; margin: 0; padding: 0; background: #fff; z-index: 1;";
        placed = {rect, window: windowSize};
        place();
        frame.src = url;
        document.body.appendChild(frame);
    }

    function close() {
        if (frame) frame.remove();
        frame = null;
        placed = null;
    }

    addEventListener("resize", place);
    // The one message the frame may send: an object whose only member is a link's address.
    function linkOf(data) {
        if (!data || typeof data !== "object" || Array.isArray(data)) return null;
        const keys = Object.keys(data);
        if (keys.length !== 1 || keys[0] !== "turnToUrl") return null;
        const url = data.turnToUrl;
        return typeof url === "string" && url.length <= MOST_URL && /^https?:\/\//i.test(url) ? url : null;
    }

    addEventListener("message", (event) => {
        if (!frame || event.source !== frame.contentWindow || event.origin !== "null") return;
        const url = linkOf(event.data);
        if (url) turnToUrl(url);
    });

    window.pupcareWebView = {
        open,
        close,
        // The native layer's turnToUrl, set by the web layer once the game runs.
        set onTurnToUrl(handler) {
            turnToUrl = handler;
        },
    };
})();
