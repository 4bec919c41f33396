// What a cold first visit of the browser build downloads, and what a later one does, from the test
// server (gzip at one level, so the sizes depend on the build alone): a first visit, the worker's
// completion of the offline copy included, downloads each file of the build once (how large the
// build may be is the tablet benchmark's goal: bench/web/tablet_bench.js), and a later one only the
// page's revalidation and the worker's update check. The files are printed for the summary.
"use strict";

const {test, expect} = require("@playwright/test");
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const {startServer} = require("./server");
const {filesOf} = require("./appBuild");

const BUILD = process.env.PUPCARE_WEB_DIR || path.resolve(__dirname, "../../../build/web");
const MB = 1024 * 1024;

// Bytes on the wire by file, from the page's network events (what the browser received, gzip).
function countDownloads(context) {
    const files = new Map();
    context.on("requestfinished", async (request) => {
        try {
            const response = await request.response();
            if (!response || response.fromServiceWorker()) return;
            const sizes = await request.sizes();
            const name = new URL(request.url()).pathname.replace(/^\//, "") || "(page)";
            files.set(name, (files.get(name) || 0) + sizes.responseBodySize + sizes.responseHeadersSize);
        } catch (e) {
            // A worker's request whose worker has gone since: its bytes are in the server's count.
        }
    });
    return files;
}

// Prints what a visit downloaded; the larger of the browser's count and the server's, in bytes.
function report(title, files, sent) {
    const rows = [...files].sort((a, b) => b[1] - a[1]);
    const total = rows.reduce((sum, [, bytes]) => sum + bytes, 0);
    const lines = rows.map(([name, bytes]) => `  ${(bytes / 1024).toFixed(1).padStart(9)} KB  ${name}`);
    const server = sent.reduce((sum, s) => sum + s.bytes, 0);
    console.log(`${title}: ${(total / MB).toFixed(2)} MB from the network events` +
        ` (the server sent ${(server / MB).toFixed(2)} MB of bodies, gzip, in ${sent.length} answers)\n${lines.join("\n")}`);
    return Math.max(total, server);
}

test("the downloads of a first and a later visit", async ({browser}) => {
    test.skip(!fs.existsSync(path.join(BUILD, "sw.js")), `no browser build in ${BUILD} (make web)`);
    test.setTimeout(180_000);  // the whole build, on a machine that may be slow
    const server = await startServer(BUILD);
    const context = await browser.newContext();
    try {
        const files = countDownloads(context);
        const page = await context.newPage();
        await page.goto(server.url);
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller);
        // Until the worker holds the whole build: on a slow machine the network may rest a while (the
        // program compiling) before the packs after the first frame are asked.
        const cachedFiles = () =>
            page.evaluate(async () => {
                const names = (await caches.keys()).filter((n) => n.startsWith("pupcare-"));
                return Promise.all(names.map(async (n) =>
                    (await (await caches.open(n)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort()));
            });
        await expect.poll(cachedFiles, {timeout: 120_000}).toEqual([filesOf(BUILD)]);
        await page.waitForLoadState("networkidle");
        const first = report("first visit", files, server.sent.slice());
        // Each file once, gzip as the server sends it, with a kilobyte for its answer's headers.
        const once = filesOf(BUILD).concat("sw.js")
            .reduce((n, f) => n + zlib.gzipSync(fs.readFileSync(path.join(BUILD, f)), {level: 6}).length + 1024, 0);
        expect(first, `bytes of a first visit (the build is ${(once / MB).toFixed(2)} MB)`).toBeLessThanOrEqual(once);
        expect(server.sent.filter((s) => s.status === 200).length, "files of a first visit").toBeGreaterThan(0);

        server.sent.splice(0);
        files.clear();
        await page.reload();
        await page.waitForLoadState("networkidle");
        const later = server.sent.splice(0);
        report("later visit", files, later);
        expect(later.filter((s) => s.path === "/" && s.status === 304), "the page revalidated").toHaveLength(1);
        // Besides the worker's update check, only the installed configuration is asked afresh.
        const again = later.filter((s) => s.status !== 304 && s.path !== "/sw.js" && s.path !== "/config.json");
        expect(again, "files downloaded again").toEqual([]);
    } finally {
        await context.close();
        await server.stop();
    }
});
