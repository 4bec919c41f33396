// The browser build's figures, printed (never checked: speed lives in benchmarks, not in tests): what
// the page downloads, raw and gzip; the time from navigation to the first frame and to the home
// screen's; the work of a frame in the parlour and in the shower game, to set beside the desktop's
// software-rendered figure of bench/game_frame_bench.cpp.
"use strict";

const {test} = require("@playwright/test");
const {serveBuild, openGame, waitForTop, waitGame, Finger} = require("./page");

const now = (page) => page.evaluate(() => performance.now());

// The average work of a frame over the next two seconds of frames.
async function frameWork(page) {
    await waitGame(page, 2.0);
    return page.evaluate(() => window.pupcare.tickMs());
}

test("figures of the browser build", async ({page}) => {
    const server = await serveBuild();
    try {
        await openGame(page, server);
        await page.waitForFunction(() => window.pupcare.frames() > 0, null, {polling: "raf"});
        const firstFrame = await now(page);
        await page.waitForFunction(() => window.pupcare.top() === "MainLayer", null, {polling: "raf"});
        const homeFrame = await now(page);

        const files = new Map();
        for (const sent of server.sent.filter((s) => s.status === 200)) files.set(sent.path, sent);
        const sum = (pick) => [...files.values()].reduce((n, s) => n + pick(s), 0);
        const kind = (s) => s.path.replace(/.*\.(wasm|js|pack|ttf)$/, "$1").replace(/^\/.*/, "other");
        const lines = ["what the page downloaded (bytes, raw / gzip):"];
        for (const k of ["wasm", "js", "pack", "ttf", "other"]) {
            const of = [...files.values()].filter((s) => kind(s) === k);
            const raw = of.reduce((n, s) => n + s.raw, 0), gz = of.reduce((n, s) => n + s.bytes, 0);
            if (of.length) lines.push(`  ${k.padEnd(5)} ${String(raw).padStart(9)} / ${String(gz).padStart(9)}`);
        }
        lines.push(`  all   ${String(sum((s) => s.raw)).padStart(9)} / ${String(sum((s) => s.bytes)).padStart(9)}`);
        lines.push(`navigation to the first frame: ${firstFrame.toFixed(0)} ms; to the home screen's: ${homeFrame.toFixed(0)} ms`);

        const finger = await Finger.on(page);
        await finger.tap(512, 170);
        await waitForTop(page, "ChooseLayer");
        await waitGame(page, 0.5);
        await finger.drag(512, 500, 900, 40, 0.3);
        await waitForTop(page, "ParlourRoomArea");
        lines.push(`frame work, parlour: ${(await frameWork(page)).toFixed(2)} ms`);

        // The navigation list: unfolded, the bathroom at place 4.
        await finger.tap(80, 688);
        await waitGame(page, 0.5);
        await finger.tap(80, 468);
        await waitForTop(page, "BathRoomArea");
        // The care list slides in after the room shows.
        await waitGame(page, 1.0);
        await finger.down(954, 334);
        await waitForTop(page, "ShowerGame");
        await finger.move(250, 250);
        await waitGame(page, 1.0);
        lines.push(`frame work, shower game: ${(await frameWork(page)).toFixed(2)} ms`);
        await finger.up();
        console.log(lines.join("\n"));
    } finally {
        await server.stop();
    }
});
