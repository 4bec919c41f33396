// The page's life: hidden and shown again, a browser without IndexedDB, the game asking to end.
"use strict";

const {test, expect} = require("@playwright/test");
const {serveBuild, openGame, waitForTop, waitGame, Finger} = require("./page");

let server;
test.beforeAll(async () => (server = await serveBuild()));
test.afterAll(() => server.stop());

const frames = (page) => page.evaluate(() => window.pupcare.frames());

// What the browser does when the tab goes to the back or comes to the front.
function setHidden(page, hidden) {
    return page.evaluate((hidden) => {
        Object.defineProperty(document, "hidden", {configurable: true, get: () => hidden});
        Object.defineProperty(document, "visibilityState", {configurable: true, get: () => (hidden ? "hidden" : "visible")});
        document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
}

test("a hidden page is the app in the background: no frames, and back in front it goes on", async ({page}) => {
    const lines = await openGame(page, server);
    await waitForTop(page, "MainLayer");
    await setHidden(page, true);
    // Wall-clock waits: a hidden game has no time of its own.
    await page.waitForTimeout(200);
    const hiddenAt = await frames(page);
    await page.waitForTimeout(500);
    expect(await frames(page)).toBe(hiddenAt);
    const before = lines.filter((l) => l === "applicationWillEnterForeground").length;
    await setHidden(page, false);
    await expect.poll(() => frames(page)).toBeGreaterThan(hiddenAt);
    expect(lines.filter((l) => l === "applicationWillEnterForeground")).toHaveLength(before + 1);
});

test("without IndexedDB the game plays on the defaults after one log line", async ({page}) => {
    await page.addInitScript(() => delete window.indexedDB);
    const lines = await openGame(page, server);
    await waitForTop(page, "MainLayer");
    expect(lines.filter((l) => l.startsWith("WebStorage: no IndexedDB"))).toHaveLength(1);
    expect(await page.evaluate(() => window.pupcare.launchCount())).toBe(1);
});

test("the game asking to end leaves a goodbye picture, gone at the next touch", async ({page}) => {
    // As on Android: the back key on the home screen asks, OK ends.
    const lines = await openGame(page, server, "", {platform: "android"});
    await waitForTop(page, "MainLayer");
    await page.keyboard.press("Escape");
    await waitGame(page, 0.6);
    const finger = await Finger.on(page);
    await finger.tap(362, 274);
    await expect(page.locator("#pupcare-goodbye")).toBeVisible();
    expect(lines).toContain("WebPlatform:exitGame a page cannot close its tab: goodbye picture until a touch");
    await finger.tap(512, 384);
    await expect(page.locator("#pupcare-goodbye")).toHaveCount(0);
    expect(await frames(page)).toBeGreaterThan(0);
});

test("a turned or resized viewport keeps the whole picture, and touches still land", async ({page}) => {
    await openGame(page, server);
    await waitForTop(page, "MainLayer");
    await page.setViewportSize({width: 700, height: 900});
    await waitGame(page, 0.2);
    const box = await page.evaluate(() => {
        const r = document.getElementById("canvas").getBoundingClientRect();
        return {left: r.left, top: r.top, width: r.width, height: r.height};
    });
    // 1024 x 768 in 700 x 900: full width, centred top to bottom, nothing outside the viewport.
    expect(box.width).toBeCloseTo(700, 0);
    expect(box.height).toBeCloseTo(525, 0);
    expect(box.top).toBeCloseTo((900 - 525) / 2, 0);
    const finger = await Finger.on(page);
    await finger.tap(512, 174);
    await waitForTop(page, "ChooseLayer");
});
