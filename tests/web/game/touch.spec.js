// Played with a finger only: from the home screen into the parlour, then the food dropped on the bowl.
"use strict";

const {test, expect} = require("@playwright/test");
const {serveBuild, openGame, waitForTop, Finger} = require("./page");

test("a finger starts the game, enters the parlour and feeds the dog", async ({page}) => {
    const server = await serveBuild();
    try {
        const lines = await openGame(page, server);
        await waitForTop(page, "MainLayer");
        const finger = await Finger.on(page);
        await finger.tap(512, 174);
        await waitForTop(page, "ChooseLayer");
        // One touch is one press: no mouse press made up from it as well.
        expect(lines.filter((l) => l.includes("MainLayer:clickBtnStart"))).toHaveLength(1);
        await page.waitForTimeout(500);
        await finger.drag(512, 500, 900, 40, 0.3);
        await waitForTop(page, "ParlourRoomArea");
        await page.waitForTimeout(1000);
        await finger.drag(954, 574, 680, 210, 0.3);
        await waitForTop(page, "FoodGame");
        // The game plays out by itself and hands the parlour back.
        await waitForTop(page, "ParlourRoomArea", 20_000);
    } finally {
        await server.stop();
    }
});
