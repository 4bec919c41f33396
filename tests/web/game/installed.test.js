// The game as an installed app: it plays with the network gone, its promotion page is a sandboxed
// view over the canvas, its audio runs from the first touch, and how soon it draws, cold and from the
// app's cache (figures, not checks).
"use strict";

const {test, expect} = require("@playwright/test");
const {serveBuild, openGame, waitForTop, waitGame, Finger, feedTheDog, startStub} = require("./page");

// Until the app's worker has cached the whole build and answers the page.
async function installed(page) {
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller);
}

test("after one visit a reload with the network gone reaches the home screen and the food game plays", async ({page, context}) => {
    const server = await serveBuild();
    await openGame(page, server);
    await waitForTop(page, "MainLayer");
    await installed(page);
    await server.stop();
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.pupcare, null, {timeout: 30_000});
    await waitForTop(page, "MainLayer");
    await feedTheDog(page, await Finger.on(page));
});

test("the promotion page opens in the asked rectangle over the canvas, cannot navigate the game, and closes", async ({page}) => {
    const [server, stub] = await Promise.all([serveBuild(), startStub()]);
    try {
        await openGame(page, server, "", {"promo-url": stub.url});
        await waitForTop(page, "MainLayer");
        await waitGame(page, 1.5);
        const finger = await Finger.on(page);
        await finger.tap(950, 78); // the promotion button, bottom right
        await waitForTop(page, "PromoteLayerPop");
        const view = page.locator("#pupcare-webview");
        await expect(view).toBeVisible();
        // Below the 100-point banner, the whole width: the window is the 1024 x 768 viewport.
        expect(await view.boundingBox()).toEqual({x: 0, y: 100, width: 1024, height: 668});
        expect(await view.getAttribute("sandbox")).toBe("allow-scripts allow-forms");

        const frame = page.frames().find((f) => f.url().includes("/promotin"));
        await frame.evaluate(() => {
            try {
                top.location.href = "about:blank";
            } catch (e) {
                // refused, as it should be
            }
        });
        await page.waitForTimeout(300);
        expect(page.url()).toContain(server.url);
        expect(await page.evaluate(() => window.pupcare.top())).toBe("PromoteLayerPop");

        await finger.tap(980, 718); // the close button, in the banner's right end
        await waitForTop(page, "MainLayer");
        await expect(view).toHaveCount(0);
    } finally {
        stub.stop();
        await server.stop();
    }
});

test("the audio device opens at the first touch, and runs from it on", async ({page}) => {
    const server = await serveBuild();
    try {
        await openGame(page, server);
        await waitForTop(page, "MainLayer");
        // A tab's page may not sound before a touch: the game makes no audio context until then.
        const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
        expect(await audio()).toBe("none");
        // Made within the touch, before the game sees it: what the touch starts plays from its start.
        await (await Finger.on(page)).tap(512, 174);
        await expect.poll(audio).toBe("running");
    } finally {
        await server.stop();
    }
});

test("how soon the first frame and the home screen come, cold and from the app's cache", async ({browser}) => {
    const server = await serveBuild();
    const context = await browser.newContext({viewport: {width: 1024, height: 768}});
    try {
        const page = await context.newPage();
        const figures = [];
        for (const visit of ["cold", "warm"]) {
            const started = Date.now();
            if (visit === "cold") await page.goto(server.url);
            else await page.reload();
            await page.waitForFunction(() => window.pupcare && window.pupcare.frames() > 0, null, {polling: 10});
            const firstFrame = Date.now() - started;
            await waitForTop(page, "MainLayer");
            figures.push(`${visit}: first frame ${firstFrame} ms, home screen ${Date.now() - started} ms`);
            if (visit === "cold") await installed(page);
        }
        console.log("start-up on 127.0.0.1, headless Chromium: " + figures.join("; "));
    } finally {
        await context.close();
        await server.stop();
    }
});
