// The page reaches the home screen and draws it, on a tablet and on a phone held sideways.
"use strict";

const {test, expect} = require("@playwright/test");
const {serveBuild, openGame, waitForTop} = require("./page");

test("the page reaches the home screen and shows a picture", async ({page}) => {
    const server = await serveBuild();
    try {
        await openGame(page, server);
        await waitForTop(page, "MainLayer");
        // The canvas fills the viewport, at the device's pixels: sharp on a phone's screen.
        const canvas = await page.evaluate(() => {
            const c = document.getElementById("canvas");
            return {pixels: c.width, wanted: Math.floor(innerWidth * devicePixelRatio), shown: c.clientWidth, view: innerWidth};
        });
        expect(canvas.pixels).toBe(canvas.wanted);
        expect(canvas.shown).toBe(canvas.view);
        const shot = await page.locator("#canvas").screenshot();
        // A blank canvas compresses to almost nothing; the home screen does not.
        expect(shot.length).toBeGreaterThan(20_000);
    } finally {
        await server.stop();
    }
});
