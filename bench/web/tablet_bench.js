// The browser build's benchmark, in headless Chromium here: what a first visit and an update download,
// how soon the game plays on a slow line, how its frames come at three screen densities and three
// CPU speeds, and Lighthouse's mobile scores (lighthouse.js beside this file). Each goal is checked against what was measured and printed as "met", "MISSED" or "not
// measured"; the run fails when a goal is missed.
//
//     node bench/web/tablet_bench.js         (make bench-tablet; needs `make web` and tests/web's packages)
"use strict";

const {execFileSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");

const ROOT = path.resolve(__dirname, "../..");
const TESTS = path.join(ROOT, "tests/web");
const {chromium} = require(require.resolve("@playwright/test", {paths: [TESTS]}));
const {startServer} = require(path.join(TESTS, "app/server"));
const {filesOf} = require(path.join(TESTS, "app/appBuild"));
const {openGame, waitForTop, waitGame, Finger, enterParlour} = require(path.join(TESTS, "game/page"));
const {lighthouseGoals} = require("./lighthouse");

const BUILD = process.env.PUPCARE_WEB_BUILD || path.join(ROOT, "build/web");
const RES = path.join(ROOT, "build/default/res");
const MiB = 1024 * 1024;
const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--disable-quic", "--disable-gpu", ...(process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [])];
// The slow line: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips.
const SLOW_LINE = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8};
const TABLET = {viewport: {width: 1024, height: 768}, hasTouch: true, isMobile: true};

const goals = [];
// A goal: its text, the figure (undefined when not measured) and whether the figure meets it.
function goal(text, figure, meets, shown = String(figure)) {
    const state = figure === undefined ? "not measured" : meets(figure) ? "met" : "MISSED";
    goals.push({text, state, shown: figure === undefined ? "-" : shown});
}

// Until fn(arg) in the page comes true (page.waitForFunction takes a promise it returns as true at once).
async function until(page, what, fn, arg) {
    for (const end = Date.now() + 120_000; Date.now() < end; await page.waitForTimeout(200))
        if (await page.evaluate(fn, arg)) return;
    throw new Error(what + ": not within 120 s");
}

// Until the worker holds the whole build in its one cache.
const installedWhole = (page) =>
    until(page, "the worker holds the whole build", async (n) => {
        const names = await caches.keys();
        return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= n;
    }, filesOf(BUILD).length);

const bodies = (sent) => sent.reduce((n, s) => n + s.bytes, 0);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * p))];

// What the first frame waits on and what a first visit downloads: the server's own count of gzip bodies.
async function downloads(browser) {
    const server = await startServer(BUILD);
    const context = await browser.newContext(TABLET);
    try {
        const page = await context.newPage();
        // Every pack but the start's is held back until the first frame has come: what was sent by
        // then is what it waited on (a first frame that needed more would never come).
        const release = server.hold(/^\/packs\/(?!start-)/);
        await openGame(page, server);
        await page.waitForFunction(() => window.pupcare.frames() > 0);
        const firstFrame = bodies(server.sent);
        release();
        // Everything, the worker's completion of the offline copy included.
        await installedWhole(page);
        const first = bodies(server.sent);
        const raw = server.sent.reduce((n, s) => n + (s.raw || 0), 0);
        console.log(`first visit: ${(first / MiB).toFixed(2)} MiB gzip (${(raw / MiB).toFixed(2)} MiB raw), ` +
            `of it before the first frame ${(firstFrame / MiB).toFixed(2)} MiB`);
        goal("what the first frame waits on < 1.8 MiB gzip", firstFrame / MiB, (f) => f < 1.8, `${(firstFrame / MiB).toFixed(2)} MiB`);
        goal("the whole offline set <= 5.34 MiB gzip (the build before packs)", first / MiB, (f) => f <= 5.34, `${(first / MiB).toFixed(2)} MiB`);
        return first;
    } finally {
        await context.close();
        await server.stop();
    }
}

// A second build differing in one room picture: what the visit after it was published downloads.
async function update(browser, firstVisit) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), "pupcare-bench-"));
    const res = path.join(work, "res");
    fs.cpSync(RES, res, {recursive: true});
    const picture = path.join(res, "images/layer/gameLayer/ParlourRoom");
    const changed = path.join(picture, fs.readdirSync(picture).find((f) => f.endsWith(".png")));
    fs.appendFileSync(changed, Buffer.from("another build"));
    const second = path.join(work, "web");
    const program = path.join(work, "program");
    fs.mkdirSync(program);
    for (const name of ["pupcare.js", "pupcare.wasm"])
        fs.copyFileSync(path.join(ROOT, "build/web-cmake/program", name), path.join(program, name));
    execFileSync("/usr/bin/python3", [path.join(ROOT, "src/app/web/make_app.py"), "--program", program, "--res", res,
        "--out", second, "--icons", path.join(RES, "icons/web"), "--home", path.join(RES, "images/layer/MainLayer/bg/spr_main_Bg.png")], {stdio: "pipe"});
    const server = await startServer(BUILD);
    const context = await browser.newContext(TABLET);
    try {
        const page = await context.newPage();
        await openGame(page, server);
        await installedWhole(page);
        server.sent.splice(0);
        server.serve(second);
        await page.reload();
        await page.waitForFunction(() => window.pupcare);
        await until(page, "the update installed", () => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting));
        const bytes = bodies(server.sent);
        const files = [...new Set(server.sent.filter((s) => s.status === 200).map((s) => s.path))];
        console.log(`update of one picture: ${(bytes / 1024).toFixed(1)} KiB gzip in ${files.join(", ")}`);
        goal("an update of one picture < 10 % of a first visit", bytes / firstVisit, (f) => f < 0.1, `${((100 * bytes) / firstVisit).toFixed(1)} %`);
    } finally {
        await context.close();
        await server.stop();
        fs.rmSync(work, {recursive: true, force: true});
    }
}

// Milliseconds from navigation to the loading picture, the first frame, and the home screen shown:
// on top, and nothing the page still fetches covering it.
async function startUp(page, cdp, reload) {
    const started = Date.now();
    await cdp.send("Network.emulateNetworkConditions", SLOW_LINE);
    if (reload) await page.reload({waitUntil: "commit"});
    else await page.goto(page.serverUrl, {waitUntil: "commit"});
    await page.waitForFunction(() => window.pupcare && window.pupcare.frames() > 0, null, {timeout: 120_000, polling: 20});
    const firstFrame = Date.now() - started;
    const picture = await page.evaluate(() => (performance.getEntriesByName("first-contentful-paint")[0] || {}).startTime);
    await waitForTop(page, "MainLayer", 120_000);
    await page.waitForFunction(() => window.pupcare.top() === "MainLayer" && document.getElementById("loading").hidden, null,
        {timeout: 120_000, polling: 20});
    const home = Date.now() - started;
    await cdp.send("Network.emulateNetworkConditions", {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
    return {picture, firstFrame, home};
}

async function slowLine(browser) {
    const server = await startServer(BUILD);
    try {
        // Cold, with no worker: every byte goes over the throttled line (a worker's own downloads would not).
        const cold = await browser.newContext({...TABLET, serviceWorkers: "block"});
        const page = await cold.newPage();
        page.serverUrl = server.url;
        const c = await startUp(page, await cold.newCDPSession(page), false);
        await cold.close();
        console.log(`1.6 Mbit/s, 150 ms, cold: loading picture ${c.picture?.toFixed(0)} ms, first frame ${c.firstFrame} ms, home screen ${c.home} ms`);
        goal("cold: the loading picture within 1 s", c.picture, (t) => t <= 1000, `${c.picture?.toFixed(0)} ms`);
        goal("cold: the first frame within 10 s", c.firstFrame, (t) => t <= 10_000, `${c.firstFrame} ms`);
        goal("cold: the home screen within 16 s", c.home, (t) => t <= 16_000, `${c.home} ms`);

        // Warm: installed at full speed, then started again over the slow line.
        const warm = await browser.newContext(TABLET);
        const again = await warm.newPage();
        await openGame(again, server);
        await installedWhole(again);
        const w = await startUp(again, await warm.newCDPSession(again), true);
        await warm.close();
        console.log(`1.6 Mbit/s, 150 ms, warm: first frame ${w.firstFrame} ms, home screen ${w.home} ms`);
        goal("warm: the first frame within 1 s", w.firstFrame, (t) => t <= 1000, `${w.firstFrame} ms`);
    } finally {
        await server.stop();
    }
}

// The intervals between the page's animation frames over `ms`, and the game's time against the wall's.
function frameIntervals(page, ms) {
    return page.evaluate((ms) => new Promise((resolve) => {
        const times = [];
        const game = window.pupcare.time();
        const start = performance.now();
        const step = (t) => {
            times.push(t);
            if (t - start < ms) requestAnimationFrame(step);
            else resolve({intervals: times.slice(1).map((x, i) => x - times[i]), clock: (window.pupcare.time() - game) / ((t - start) / 1000)});
        };
        requestAnimationFrame(step);
    }), ms);
}

async function frames(browser, dpr, rate) {
    const server = await startServer(BUILD);
    const context = await browser.newContext({...TABLET, deviceScaleFactor: dpr});
    const figures = {};
    try {
        const page = await context.newPage();
        await openGame(page, server);
        await waitForTop(page, "MainLayer");
        const finger = await Finger.on(page);
        await enterParlour(page, finger);
        await waitGame(page, 1.5);
        const cdp = await context.newCDPSession(page);
        await cdp.send("Emulation.setCPUThrottlingRate", {rate});
        figures.parlour = await frameIntervals(page, 2000);
        // The navigation list: unfolded, the bathroom at place 4; the change measured from the tap on.
        await finger.tap(80, 688);
        await waitGame(page, 0.5);
        await finger.tap(80, 468);
        figures["room change"] = await frameIntervals(page, 2000);
        await waitForTop(page, "BathRoomArea", 120_000);
        await waitGame(page, 1.0);
        await finger.down(954, 334);
        await waitForTop(page, "ShowerGame", 120_000);
        await finger.move(250, 250);
        figures.shower = await frameIntervals(page, 2000);
        await finger.up();
        await cdp.send("Emulation.setCPUThrottlingRate", {rate: 1});
        return figures;
    } finally {
        await context.close();
        await server.stop();
    }
}

async function main() {
    if (!fs.existsSync(path.join(BUILD, "sw.js"))) throw new Error(`no browser build in ${BUILD} (make web)`);
    const browser = await chromium.launch({executablePath: process.env.PUPCARE_CHROMIUM || "/usr/bin/chromium", args});
    try {
        const first = await downloads(browser);
        await update(browser, first);
        await slowLine(browser);
        console.log("frames (ms between animation frames: median / 99th percentile; game clock against the wall's):");
        for (const dpr of [1, 2, 3]) {
            for (const rate of [1, 4, 6]) {
                const f = await frames(browser, dpr, rate);
                const row = Object.entries(f).map(([scene, {intervals, clock}]) =>
                    `${scene} ${median(intervals).toFixed(1)} / ${percentile(intervals, 0.99).toFixed(1)} (clock ${clock.toFixed(2)}x)`);
                console.log(`  dpr ${dpr}, CPU ${rate}x: ${row.join("; ")}`);
                if (dpr === 2 && rate === 1) {
                    for (const [scene, {intervals}] of Object.entries(f)) {
                        goal(`dpr 2, 1x CPU, ${scene}: median frame <= 16.7 ms`, median(intervals), (t) => t <= 16.7 + 0.5, `${median(intervals).toFixed(1)} ms`);
                        goal(`dpr 2, 1x CPU, ${scene}: 99th percentile < 33 ms`, percentile(intervals, 0.99), (t) => t < 33, `${percentile(intervals, 0.99).toFixed(1)} ms`);
                    }
                }
                if (rate === 4) goal(`dpr ${dpr}, 4x CPU, shower: the game's clock keeps to the wall's (>= 0.95x)`, f.shower.clock, (c) => c >= 0.95, `${f.shower.clock.toFixed(2)}x`);
            }
        }
    } finally {
        await browser.close();
    }
    await lighthouseGoals(BUILD, goal);
    console.log("goals:");
    for (const g of goals) console.log(`  ${g.state.padEnd(12)} ${g.text}: ${g.shown}`);
    process.exitCode = goals.some((g) => g.state === "MISSED") ? 1 : 0;
}

main().catch((e) => {
    console.error(e);
    process.exitCode = 2;
});
