// The page's main thread at start, from a DevTools trace: every task of the first seconds that took
// longer than a bound, with its real duration, the share V8 spent compiling wasm functions at their
// first call, and the marks (console.timeStamp) it holds. In Debian's headless Chromium on
// Lighthouse's phone (412 x 823 at pixel ratio 1.75, touch, software compositing), unthrottled, over
// the build served with gzip as the tests serve it: the real durations, which Lighthouse multiplies
// by its 4x CPU. No goal: a tool for finding what a long task holds (docs/web.md).
//
//     node bench/web/startup_trace.js [--seconds 8] [--over 5] [--trace FILE] [--categories gpu,...]
"use strict";

const path = require("path");
const fs = require("fs");
const {chromium} = require("../../tests/web/node_modules/playwright");
const {startServer} = require("../../tests/web/app/server");

const ROOT = path.resolve(__dirname, "../..");
const BUILD = process.env.PUPCARE_WEB_BUILD || path.join(ROOT, "build/web");
const CHROMIUM = process.env.PUPCARE_CHROMIUM || "/usr/bin/chromium";
const CATEGORIES = ["devtools.timeline", "disabled-by-default-devtools.timeline", "v8.wasm", "toplevel"];

function option(name, fallback) {
    const at = process.argv.indexOf("--" + name);
    return at > 0 ? process.argv[at + 1] : fallback;
}

// The tasks of the page's main thread, each {start, ms, compileMs, compiles, marks}, times from the
// navigation in milliseconds.
function mainThreadTasks(events) {
    const named = events.filter((e) => e.ph === "M" && e.name === "thread_name" && e.args.name === "CrRendererMain");
    const navigation = events.find((e) => e.name === "navigationStart" || e.name === "NavigationBodyLoader::StartLoadingBody");
    const threads = new Set(named.map((e) => `${e.pid}:${e.tid}`));
    const ours = events.filter((e) => threads.has(`${e.pid}:${e.tid}`));
    const origin = navigation ? navigation.ts : Math.min(...ours.filter((e) => e.ts).map((e) => e.ts));
    const tasks = ours
        .filter((e) => e.ph === "X" && e.name === "RunTask")
        .map((e) => ({ts: e.ts, end: e.ts + e.dur, start: (e.ts - origin) / 1000, ms: e.dur / 1000, compileMs: 0, compiles: 0, marks: []}));
    tasks.sort((a, b) => a.ts - b.ts);
    const within = (ts) => tasks.find((t) => t.ts <= ts && ts <= t.end);
    for (const e of ours) {
        const task = e.ts && within(e.ts);
        if (!task) continue;
        if (e.name === "wasm.CompileLazy" && e.ph === "X") {
            task.compileMs += e.dur / 1000;
            task.compiles++;
        } else if (e.name === "TimeStamp") {
            task.marks.push(e.args.data.message);
        }
    }
    return tasks;
}

async function main() {
    const seconds = Number(option("seconds", 8));
    const over = Number(option("over", 5));
    const server = await startServer(BUILD);
    const browser = await chromium.launch({executablePath: CHROMIUM,
        args: ["--disable-gpu", "--disable-background-networking", "--disable-component-update", "--no-first-run"]});
    try {
        const context = await browser.newContext({viewport: {width: 412, height: 823}, deviceScaleFactor: 1.75,
            isMobile: true, hasTouch: true});
        const page = await context.newPage();
        const more = option("categories");
        await browser.startTracing(page, {categories: CATEGORIES.concat(more ? more.split(",") : [])});
        await page.goto(server.url);
        await page.waitForTimeout(seconds * 1000);
        const buffer = await browser.stopTracing();
        const file = option("trace");
        if (file) fs.writeFileSync(file, buffer);
        const tasks = mainThreadTasks(JSON.parse(buffer).traceEvents);
        const long = tasks.filter((t) => t.ms > over || t.marks.length);
        console.log(`main-thread tasks over ${over} ms, or marked, in the first ${seconds} s (${tasks.length} tasks in all):`);
        for (const t of long) {
            const compile = t.compiles ? `, ${t.compileMs.toFixed(1)} ms compiling ${t.compiles} functions` : "";
            console.log(`  at ${t.start.toFixed(0).padStart(5)} ms: ${t.ms.toFixed(1).padStart(6)} ms${compile}` +
                (t.marks.length ? ` [${t.marks.join(", ")}]` : ""));
        }
        const blocking = tasks.filter((t) => t.ms > 12.5).reduce((n, t) => n + t.ms - 12.5, 0);
        console.log(`over 12.5 ms (50 ms at 4x): ${tasks.filter((t) => t.ms > 12.5).length} tasks, ` +
            `${blocking.toFixed(0)} ms beyond it (x4: ${(4 * blocking).toFixed(0)} ms)`);
    } finally {
        await browser.close();
        await server.stop();
    }
}

main().catch((e) => {
    console.error(e);
    process.exitCode = 1;
});
