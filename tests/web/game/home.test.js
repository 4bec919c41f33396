// The page reaches the home screen and draws it, on a tablet and on a phone held sideways, and from a
// page opened upright once it is turned.
"use strict";

const {test, expect} = require("@playwright/test");
const {serveBuild, openGame, waitForTop} = require("./page");

// The canvas's pixels against what it should hold: the device's up to 1.5 times the design's (1024 x 768).
const canvasPixels = (page) => page.evaluate(() => {
    const c = document.getElementById("canvas");
    const ratio = Math.min(devicePixelRatio, Math.sqrt((1.5 * 1024 * 1.5 * 768) / (innerWidth * innerHeight)));
    return {pixels: c.width, area: c.width * c.height, wanted: Math.floor(innerWidth * ratio), shown: c.clientWidth, view: innerWidth, dpr: devicePixelRatio};
});

test("the page reaches the home screen and shows a picture", async ({page}) => {
    const server = await serveBuild();
    try {
        await openGame(page, server);
        await waitForTop(page, "MainLayer");
        // The canvas fills the viewport, at the device's pixels up to 1.5 times the design's (1024 x 768):
        // a tablet's full density, a dense phone's cut to what the browser scales up unseen.
        const canvas = await canvasPixels(page);
        expect(Math.abs(canvas.pixels - canvas.wanted)).toBeLessThanOrEqual(1);
        expect(canvas.area).toBeLessThanOrEqual(1.5 * 1024 * 1.5 * 768);
        if (canvas.dpr === 1) expect(canvas.pixels).toBe(canvas.view);
        expect(canvas.shown).toBe(canvas.view);
        const shot = await page.locator("#canvas").screenshot();
        // A blank canvas compresses to almost nothing; the home screen does not.
        expect(shot.length).toBeGreaterThan(20_000);
    } finally {
        await server.stop();
    }
});

test("opened upright, the canvas under the turn-me cover holds a pixel to a CSS pixel; turned, the game plays wide", async ({page}) => {
    const server = await serveBuild();
    try {
        const {width, height} = page.viewportSize();
        await page.setViewportSize({width: height, height: width});
        await openGame(page, server);
        await waitForTop(page, "LaunchLayer");
        const canvas = await page.evaluate(() => {
            const c = document.getElementById("canvas");
            return {pixels: c.width, shown: c.clientWidth};
        });
        expect(Math.abs(canvas.pixels - canvas.shown)).toBeLessThanOrEqual(1);
        // Turned, the page starts again wide, and the game plays at its full sharpness.
        const reloaded = page.waitForEvent("load");
        await page.setViewportSize({width, height});
        await reloaded;
        await page.waitForFunction(() => window.pupcare);
        await waitForTop(page, "MainLayer");
        const wide = await canvasPixels(page);
        expect(Math.abs(wide.pixels - wide.wanted)).toBeLessThanOrEqual(1);
    } finally {
        await server.stop();
    }
});
