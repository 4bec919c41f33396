// The installed web app: its manifest and icons, the service worker's offline play and its swap of a
// whole build for the next one. Run over a folder of the build's shape, so no wasm is needed.
"use strict";

const {test, expect, chromium} = require("@playwright/test");
const path = require("path");
const {startServer} = require("./server");
const {shapeBuild} = require("./appBuild");

// The page runs on its own files once the worker controls it and the whole build is cached.
async function openInstalled(page, url) {
    await page.goto(url);
    await page.waitForFunction(() => window.pupcareShape);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller);
}

const shownBuild = (page) =>
    page.evaluate(() => ({version: window.pupcareApp.version, ...window.pupcareShape}));

test("the manifest names the app, its fullscreen landscape display and existing icons of the declared sizes", async ({page}) => {
    const dir = shapeBuild(test.info().outputPath("A"), "build A");
    const server = await startServer(dir);
    try {
        await openInstalled(page, server.url);
        const href = await page.getAttribute("link[rel=manifest]", "href");
        const manifest = await page.evaluate((h) => fetch(h).then((r) => r.json()), href);
        expect(manifest).toMatchObject({name: "pupcare", display: "fullscreen", orientation: "landscape"});
        expect(manifest.theme_color).toMatch(/^#[0-9a-f]{6}$/);
        expect(manifest.background_color).toMatch(/^#[0-9a-f]{6}$/);
        const declared = manifest.icons.map((i) => `${i.sizes} ${i.purpose}`).sort();
        expect(declared).toEqual(["192x192 any", "512x512 any", "512x512 maskable"]);
        const touchIcon = await page.getAttribute("link[rel=apple-touch-icon]", "href");
        const icons = [...manifest.icons.map((i) => ({src: i.src, sizes: i.sizes})), {src: touchIcon, sizes: "180x180"}];
        for (const icon of icons) {
            const size = await page.evaluate(
                (src) =>
                    new Promise((resolve, reject) => {
                        const image = new Image();
                        image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}`);
                        image.onerror = () => reject(new Error(src));
                        image.src = src;
                    }),
                new URL(icon.src, new URL(href, server.url)).href,
            );
            expect(size, icon.src).toBe(icon.sizes);
        }
        expect(await page.getAttribute("meta[name=apple-mobile-web-app-capable]", "content")).toBe("yes");

    } finally {
        await server.stop();
    }
});

test("Chromium finds the page installable", async ({}, testInfo) => {
    // Off-the-record contexts never install, so this one keeps a profile.
    const server = await startServer(shapeBuild(test.info().outputPath("A"), "build A"));
    const context = await chromium.launchPersistentContext(testInfo.outputPath("profile"), {
        executablePath: testInfo.project.use.launchOptions?.executablePath,
    });
    try {
        const page = await context.newPage();
        await openInstalled(page, server.url);
        const cdp = await context.newCDPSession(page);
        const {installabilityErrors} = await cdp.send("Page.getInstallabilityErrors");
        expect(installabilityErrors).toEqual([]);
    } finally {
        await context.close();
        await server.stop();
    }
});

test("after one visit the page starts and plays with the network gone", async ({page, context}) => {
    const server = await startServer(shapeBuild(test.info().outputPath("A"), "build A"));
    await openInstalled(page, server.url);
    await server.stop();
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.pupcareShape);
    expect(await shownBuild(page)).toMatchObject({wasm: "build A", data: "build A"});
    expect(Object.keys((await shownBuild(page)).fonts)).toHaveLength(2);
});

test("a new build at the same address replaces the cached one on the next visit, with no file of the old", async ({page}) => {
    const first = shapeBuild(test.info().outputPath("A"), "build A");
    const second = shapeBuild(test.info().outputPath("B"), "build B");
    const server = await startServer(first);
    try {
        await openInstalled(page, server.url);
        const old = await shownBuild(page);
        server.serve(second);
        const answered = [];
        page.on("response", (r) => answered.push(r.url()));
        await page.reload();
        await page.waitForFunction(() => window.pupcareShape);
        const now = await shownBuild(page);
        expect(now.version).not.toBe(old.version);
        expect(now).toMatchObject({wasm: "build B", data: "build B"});
        const versioned = answered.filter((u) => new URL(u).searchParams.has("v"));
        expect(versioned.length).toBeGreaterThan(0);
        for (const u of versioned) expect(new URL(u).searchParams.get("v"), u).toBe(now.version);
        // The new worker takes over and keeps one cache: the new build's.
        await page.waitForFunction(
            (v) => caches.keys().then((k) => (window.pupcareCaches = k)) && window.pupcareCaches?.join() === "pupcare-" + v,
            now.version,
        );
    } finally {
        await server.stop();
    }
});

test("the page shows the dog and a progress bar while the files load, and writes the fonts where the game opens them", async ({page}) => {
    const server = await startServer(shapeBuild(test.info().outputPath("A"), "build A"));
    try {
        // The game's script is held back until the loading picture has been seen.
        let release;
        const held = new Promise((resolve) => (release = resolve));
        await page.route("**/pupcare.js*", (route) => held.then(() => route.continue()));
        await page.goto(server.url, {waitUntil: "domcontentloaded"});
        await expect(page.locator("#loading img")).toBeVisible();
        await expect(page.locator("#loading .track #loading-bar")).toBeAttached();
        release();
        await page.waitForFunction(() => window.pupcareShape);
        await expect(page.locator("#loading")).toHaveCount(0);
        expect(Object.keys((await shownBuild(page)).fonts).sort()).toEqual([
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        ]);
    } finally {
        await server.stop();
    }
});

test("the promotion page opens sandboxed in the asked rectangle over the canvas, links out only through turnToUrl, and closes", async ({page}) => {
    // Only its own frame's one kind of message is a link out: not another kind, not junk, not the page's own.
    const server = await startServer(shapeBuild(test.info().outputPath("A"), "build A"));
    const promo = await startServer(path.join(__dirname, "shape")); // another origin
    try {
        await page.setViewportSize({width: 1280, height: 768});
        await page.goto(server.url);
        await page.waitForFunction(() => window.pupcareShape);
        // The game's window is letterboxed in the wider viewport, as the browser backend places it.
        await page.evaluate(() =>
            Object.assign(Module.canvas.style, {position: "absolute", left: "128px", top: "0", width: "1024px", height: "768px"}),
        );
        const tried = page.evaluate(
            () => new Promise((resolve) => addEventListener("message", (e) => e.data.tried && resolve(e.data.tried))),
        );
        await page.evaluate((url) => {
            window.linksOut = [];
            pupcareWebView.onTurnToUrl = (u) => window.linksOut.push(u);
            pupcareWebView.open(url, {x: 112, y: 134, width: 800, height: 600}, {width: 1024, height: 768});
        }, promo.url + "promo.html");
        const frame = page.locator("#pupcare-webview");
        expect(await frame.boundingBox()).toEqual({x: 128 + 112, y: 134, width: 800, height: 600});
        expect(await tried).toEqual({top: "refused", popup: "refused", parent: "refused"});
        expect(page.url()).toBe(server.url);

        const junkDone = page.evaluate(
            () => new Promise((resolve) => addEventListener("message", (e) => e.data && e.data.done && resolve())),
        );
        await page.frameLocator("#pupcare-webview").locator("#junk").click();
        await junkDone;
        await page.evaluate(() => postMessage({turnToUrl: "https://example.org/from-the-page"}, "*"));
        await page.frameLocator("#pupcare-webview").locator("#out").click();
        await expect.poll(() => page.evaluate(() => window.linksOut)).toEqual(["https://example.org/games"]);

        await page.evaluate(() => pupcareWebView.close());
        await expect(frame).toHaveCount(0);
    } finally {
        await promo.stop();
        await server.stop();
    }
});

test("the first touch takes the page full screen", async ({browser}) => {
    const server = await startServer(shapeBuild(test.info().outputPath("A"), "build A"));
    const context = await browser.newContext({hasTouch: true, isMobile: true, viewport: {width: 1024, height: 768}});
    try {
        const page = await context.newPage();
        await page.goto(server.url);
        await page.waitForFunction(() => window.pupcareShape);
        expect(await page.evaluate(() => document.fullscreenElement)).toBeNull();
        await page.touchscreen.tap(500, 400);
        await expect.poll(() => page.evaluate(() => document.fullscreenElement && document.fullscreenElement.tagName)).toBe("HTML");
    } finally {
        await context.close();
        await server.stop();
    }
});
