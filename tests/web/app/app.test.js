// The installed web app: its manifest and icons, the page's loading in packs, the service worker's
// offline play and its update to the next build. Run over a folder of the build's shape, so no wasm
// is needed.
"use strict";

const {test, expect, chromium} = require("@playwright/test");
const fs = require("fs");
const path = require("path");
const {startServer} = require("./server");
const {shapeBuild, filesOf} = require("./appBuild");

// The worker's caches, as {cache: [paths]}.
const cached = (page) =>
    page.evaluate(async () => {
        const all = {};
        for (const name of await caches.keys())
            all[name] = (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname.slice(1)).sort();
        return all;
    });

// Once the page has had every pack and the worker holds the whole build in its one cache.
async function openInstalled(page, url, dir) {
    await page.goto(url);
    await page.waitForFunction(() => window.pupcareShape);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller);
    await expect.poll(async () => Object.values(await cached(page)), {timeout: 20_000}).toEqual([filesOf(dir)]);
}

const shownBuild = (page) => page.evaluate(() => window.pupcareShape);
const ROOM_PICTURE = "/res/images/layer/gameLayer/ParlourRoom/picture.png";

test("the manifest names the app, its fullscreen landscape display and existing icons of the declared sizes", async ({page}) => {
    const dir = shapeBuild(test.info().outputPath("A"), "build A");
    const server = await startServer(dir);
    try {
        await openInstalled(page, server.url, dir);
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
        // Zoom is the browser's; the canvas takes its own gestures, and says what it is.
        expect(await page.getAttribute("meta[name=viewport]", "content")).not.toMatch(/user-scalable|maximum-scale/);
        expect(await page.locator("#canvas").evaluate((c) => getComputedStyle(c).touchAction)).toBe("none");
        expect(await page.getAttribute("#canvas", "aria-label")).toBeTruthy();
        expect(await page.getAttribute("meta[name=description]", "content")).toBeTruthy();

    } finally {
        await server.stop();
    }
});

test("Chromium finds the page installable", async ({}, testInfo) => {
    // Off-the-record contexts never install, so this one keeps a profile.
    const dir = shapeBuild(test.info().outputPath("A"), "build A");
    const server = await startServer(dir);
    const context = await chromium.launchPersistentContext(testInfo.outputPath("profile"), {
        executablePath: testInfo.project.use.launchOptions?.executablePath,
    });
    try {
        const page = await context.newPage();
        await openInstalled(page, server.url, dir);
        const cdp = await context.newCDPSession(page);
        const {installabilityErrors} = await cdp.send("Page.getInstallabilityErrors");
        expect(installabilityErrors).toEqual([]);
    } finally {
        await context.close();
        await server.stop();
    }
});

test("after one visit the page starts and plays with the network gone, every pack in place", async ({page, context}) => {
    const dir = shapeBuild(test.info().outputPath("A"), "build A");
    const server = await startServer(dir);
    await openInstalled(page, server.url, dir);
    await server.stop();
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.pupcareShape);
    const shown = await shownBuild(page);
    expect(shown.wasm).toBe("build A");
    expect(shown.files).toMatchObject({
        "/res/images/layer/MainLayer/mark.txt": "build A",
        [ROOM_PICTURE]: "picture of build A",
        "/res/images/layer/MainLayer/en_/title.txt": "en",
    });
    expect(Object.keys(shown.files).filter((f) => f.startsWith("/usr/share/fonts/"))).toHaveLength(2);
});

test("a host without an installed configuration: no failed load reported, first visit or later; one put there is read, never cached", async ({page}) => {
    const dir = shapeBuild(test.info().outputPath("A"), "build A");
    const server = await startServer(dir);
    try {
        const errors = [];
        page.on("console", (m) => m.type() === "error" && errors.push(m.text()));
        await openInstalled(page, server.url, dir);
        await page.waitForFunction(() => window.pupcareShape);
        expect((await shownBuild(page)).config).toBe("");
        await page.reload();
        await page.waitForFunction(() => window.pupcareShape);
        expect((await shownBuild(page)).config).toBe("");
        expect(errors).toEqual([]);
        for (const config of ['{"platform": "android"}', '{"ads": "simulate"}']) {
            fs.writeFileSync(path.join(dir, "config.json"), config);
            await page.reload();
            await page.waitForFunction(() => window.pupcareShape);
            expect((await shownBuild(page)).config).toBe(config);
        }
    } finally {
        await server.stop();
    }
});

test("a first visit waits for what each step needs: the first frame for the start, the way home for home's packs; the rest comes after", async ({page}) => {
    const server = await startServer(shapeBuild(test.info().outputPath("A"), "build A"));
    try {
        const asked = [];
        page.on("request", (r) => asked.push(new URL(r.url()).pathname.slice(1)));
        // The home screen's packs are held back: the game still draws its first frame, then waits as
        // the launch makes way for home.
        const release = server.hold(/^\/packs\/home-/);
        await page.goto(server.url);
        const placed = () => page.evaluate(() => pupcareApp.packs.filter((p) => p.placed).map((p) => p.stage + ":" + p.language).sort());
        // Both languages' launch packs came at once, as one file: their bytes are the same.
        await expect.poll(placed).toEqual(["start:cn_", "start:en_"]);
        await expect.poll(() => page.evaluate(() => pupcareApp.mustWait("en_", false))).toBe(true);
        await expect(page.locator("#loading")).toBeVisible();
        // The bar is now that of the packs the game waits on: its start, in, and the held home's.
        const shown = await page.evaluate(() => {
            const size = (stage) => pupcareApp.packs.filter((p) => p.stage === stage && p.language !== "cn_").reduce((n, p) => n + p.size, 0);
            return {bar: document.getElementById("loading-bar").style.width, wanted: Math.round((100 * size("start")) / (size("start") + size("home"))) + "%"};
        });
        expect(shown.bar).toBe(shown.wanted);
        release();
        await page.waitForFunction(() => window.pupcareShape);
        await expect(page.locator("#loading")).toBeHidden();
        const packs = () => asked.filter((a) => a.startsWith("packs/")).map((a) => a.split("-")[0]);
        await expect.poll(packs).toEqual(["packs/start", "packs/home", "packs/home", "packs/rooms", "packs/sounds", "packs/music"]);
    } finally {
        await server.stop();
    }
});

test("an update downloads only what changed, waits while the old build plays, and takes over at the next launch, offline too", async ({page, context}) => {
    const first = shapeBuild(test.info().outputPath("A"), "build", "picture A");
    const second = shapeBuild(test.info().outputPath("B"), "build", "picture B");
    const server = await startServer(first);
    try {
        await openInstalled(page, server.url, first);
        server.sent.splice(0);
        server.serve(second);
        await page.reload();
        await page.waitForFunction(() => window.pupcareShape);
        // The page is asked from the network first: the new build plays at once.
        expect((await shownBuild(page)).files[ROOM_PICTURE]).toBe("picture B");
        // The new worker fills its cache whole, and waits.
        await expect.poll(() => page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting))).toBe(true);
        const changed = filesOf(second).filter((f) => !filesOf(first).includes(f));
        expect(changed.map((f) => f.split(".")[0])).toEqual(["packs/rooms-images-layer-gameLayer-ParlourRoom"]);
        const travelled = new Set(server.sent.filter((s) => s.status === 200).map((s) => s.path.slice(1)));
        expect([...travelled].sort()).toEqual(["", "index.html", "sw.js", ...changed].sort());
        const whole = filesOf(second).reduce((n, f) => n + fs.statSync(path.join(second, f)).size, 0);
        const update = server.sent.reduce((n, s) => n + s.bytes, 0);
        console.log(`update of one picture (shape build): ${update} bytes sent, of ${whole} in the build`);

        await server.stop();
        await context.setOffline(true);
        await page.reload();
        await page.waitForFunction(() => window.pupcareShape && navigator.serviceWorker.controller);
        expect((await shownBuild(page)).files[ROOM_PICTURE]).toBe("picture B");
        expect(Object.values(await cached(page))).toEqual([filesOf(second)]);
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
        await page.route("**/pupcare.*.js", (route) => held.then(() => route.continue()));
        await page.goto(server.url, {waitUntil: "domcontentloaded"});
        await expect(page.locator("#loading img")).toBeVisible();
        await expect(page.locator("#loading .track #loading-bar")).toBeAttached();
        release();
        await page.waitForFunction(() => window.pupcareShape);
        await expect(page.locator("#loading")).toBeHidden();
        expect(Object.keys((await shownBuild(page)).files).filter((f) => f.startsWith("/usr/")).sort()).toEqual([
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        ]);
    } finally {
        await server.stop();
    }
});

test("the downloads start once the loading picture has painted, or a second on when it does not come", async ({page}) => {
    const server = await startServer(shapeBuild(test.info().outputPath("A"), "build A"));
    const release = server.hold(/^\/icons\/icon-192\./);
    try {
        const asked = [];
        page.on("request", (r) => asked.push({path: new URL(r.url()).pathname, at: Date.now()}));
        const opened = Date.now();
        await page.goto(server.url, {waitUntil: "commit"});
        await page.waitForFunction(() => window.pupcareShape);
        const download = (a) => /\.wasm$|^\/packs\/|^\/fonts\//.test(a.path);
        expect(asked.find(download).at - opened).toBeGreaterThanOrEqual(900);
        release();
        await page.reload();
        await page.waitForFunction(() => window.pupcareShape);
        const [painted, wasm] = await page.evaluate(() => [
            performance.getEntriesByName("first-contentful-paint")[0].startTime,
            performance.getEntriesByType("resource").find((r) => r.name.endsWith(".wasm")).startTime,
        ]);
        expect(wasm).toBeGreaterThanOrEqual(painted);
    } finally {
        release();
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
