// What a cold first visit of the browser build downloads, and what a later one does: figures printed
// for the summary, not asserted (a server's compression and the browser's caching vary). The goal is
// at most 6 MB gzip for the first visit, and only the page's revalidation and the worker's update
// check for a later one.
"use strict";

const {test} = require("@playwright/test");
const fs = require("fs");
const path = require("path");
const {startServer} = require("./server");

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

function report(title, files, sent) {
    const rows = [...files].sort((a, b) => b[1] - a[1]);
    const total = rows.reduce((sum, [, bytes]) => sum + bytes, 0);
    const lines = rows.map(([name, bytes]) => `  ${(bytes / 1024).toFixed(1).padStart(9)} KB  ${name}`);
    const server = sent.reduce((sum, s) => sum + s.bytes, 0);
    console.log(`${title}: ${(total / MB).toFixed(2)} MB from the network events` +
        ` (the server sent ${(server / MB).toFixed(2)} MB of bodies, gzip, in ${sent.length} answers)\n${lines.join("\n")}`);
}

test("the downloads of a first and a later visit", async ({browser}) => {
    test.skip(!fs.existsSync(path.join(BUILD, "sw.js")), `no browser build in ${BUILD} (make web)`);
    const server = await startServer(BUILD);
    const context = await browser.newContext();
    try {
        const files = countDownloads(context);
        const page = await context.newPage();
        await page.goto(server.url);
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.waitForFunction(() => navigator.serviceWorker.controller);
        await page.waitForLoadState("networkidle");
        report("first visit", files, server.sent.splice(0));

        files.clear();
        await page.reload();
        await page.waitForLoadState("networkidle");
        report("later visit", files, server.sent.splice(0));
    } finally {
        await context.close();
        await server.stop();
    }
});
