// The browser build's figures and goals: what the page downloads, raw and gzip; the time from
// navigation to the first frame and to the home screen's; the work of a frame in the parlour and in
// the shower game, to set beside the desktop's software-rendered figure of bench/game_frame_bench.cpp.
// As the desktop's benchmarks do, it prints each goal and whether it holds; a goal whose figure was
// not measured says so.
"use strict";

const {test} = require("@playwright/test");
const fs = require("fs");
const path = require("path");
const {serveBuild, openGame, waitForTop, waitGame, Finger, enterParlour} = require("../../tests/web/game/page");

const BUILD = process.env.PUPCARE_WEB_BUILD || path.resolve(__dirname, "../../build/web");

// What each goal reads from the figures, and its bound: the first frame soon after navigation, and a
// steady frame's work within half the 16.7 ms budget, as the desktop's game_frame_bench asks.
const GOALS = [
    {goal: "the first frame within 3 s of navigation", figure: "firstFrameMs", max: 3000},
    {goal: "the parlour's frame work within half the budget (8.3 ms)", figure: "parlourMs", max: 8.3},
    {goal: "the shower game's frame work within half the budget (8.3 ms)", figure: "showerMs", max: 8.3},
];

function printGoals(figures, why) {
    for (const {goal, figure, max} of GOALS) {
        const value = figures[figure];
        const verdict = value === undefined ? `not measured (${why})` : value <= max ? "holds" : "DOES NOT HOLD";
        console.log(`goal: ${goal}: ${verdict}`);
    }
}

const now = (page) => page.evaluate(() => performance.now());

// The average work of a frame over the next two seconds of frames.
async function frameWork(page) {
    await waitGame(page, 2.0);
    return page.evaluate(() => window.pupcare.tickMs());
}

function printDownloads(sent) {
    const files = new Map();
    for (const s of sent.filter((s) => s.status === 200)) files.set(s.path, s);
    const sum = (of, pick) => of.reduce((n, s) => n + pick(s), 0);
    const kind = (s) => s.path.replace(/.*\.(wasm|js|pack|ttf)$/, "$1").replace(/^\/.*/, "other");
    const lines = ["what the page downloaded (bytes, raw / gzip):"];
    const bytes = (of, pick) => String(sum(of, pick)).padStart(9);
    const row = (k, of) => `  ${k.padEnd(5)} ${bytes(of, (s) => s.raw)} / ${bytes(of, (s) => s.bytes)}`;
    for (const k of ["wasm", "js", "pack", "ttf", "other"]) {
        const of = [...files.values()].filter((s) => kind(s) === k);
        if (of.length) lines.push(row(k, of));
    }
    lines.push(row("all", [...files.values()]));
    console.log(lines.join("\n"));
}

test("figures of the browser build", async ({page}) => {
    const figures = {};
    if (!fs.existsSync(path.join(BUILD, "sw.js"))) {
        printGoals(figures, `no browser build in ${BUILD}: make web`);
        test.skip(true, `no browser build in ${BUILD} (make web)`);
    }
    const server = await serveBuild();
    try {
        await openGame(page, server);
        await page.waitForFunction(() => window.pupcare.frames() > 0, null, {polling: "raf"});
        figures.firstFrameMs = await now(page);
        await page.waitForFunction(() => window.pupcare.top() === "MainLayer", null, {polling: "raf"});
        const homeFrame = await now(page);
        printDownloads(server.sent);
        console.log(`navigation to the first frame: ${figures.firstFrameMs.toFixed(0)} ms;` +
            ` to the home screen's: ${homeFrame.toFixed(0)} ms`);

        const finger = await Finger.on(page);
        await enterParlour(page, finger);
        figures.parlourMs = await frameWork(page);
        console.log(`frame work, parlour: ${figures.parlourMs.toFixed(2)} ms`);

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
        figures.showerMs = await frameWork(page);
        console.log(`frame work, shower game: ${figures.showerMs.toFixed(2)} ms`);
        await finger.up();
    } finally {
        printGoals(figures, "the run stopped before it");
        await server.stop();
    }
});
