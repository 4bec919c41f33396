// The saved game lives in IndexedDB: every load of the page counts one launch more.
"use strict";

const {test, expect} = require("@playwright/test");
const {serveBuild, openGame, waitForTop} = require("./page");

const launchCount = (page) => page.evaluate(() => window.pupcare.launchCount());

test("reloads count the launches and keep the count", async ({page}) => {
    const server = await serveBuild();
    try {
        await openGame(page, server);
        await waitForTop(page, "MainLayer");
        expect(await launchCount(page)).toBe(1);
        for (const expected of [2, 3]) {
            // Straight after the save: the page must have written it back already.
            await page.reload();
            await page.waitForFunction(() => window.pupcare);
            await waitForTop(page, "MainLayer");
            expect(await launchCount(page)).toBe(expected);
        }
    } finally {
        await server.stop();
    }
});

test("the first save asks the browser to keep the site's storage, once", async ({page}) => {
    await page.addInitScript(() => {
        window.persistAsked = 0;
        navigator.storage.persist = () => (window.persistAsked++, Promise.resolve(true));
    });
    const server = await serveBuild();
    try {
        await openGame(page, server);
        expect(await page.evaluate(() => window.persistAsked)).toBe(0);
        await waitForTop(page, "MainLayer");
        // The launch is counted and saved as the home screen comes.
        await expect.poll(() => page.evaluate(() => window.persistAsked)).toBe(1);
        await page.waitForTimeout(500);
        expect(await page.evaluate(() => window.persistAsked)).toBe(1);
    } finally {
        await server.stop();
    }
});
