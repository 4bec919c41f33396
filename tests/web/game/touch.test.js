// Played with a finger only: from the home screen into the parlour, then the food dropped on the bowl.
"use strict";

const {test, expect} = require("@playwright/test");
const {serveBuild, openGame, waitForTop, Finger, feedTheDog} = require("./page");

test("a finger starts the game, enters the parlour and feeds the dog", async ({page}) => {
    const server = await serveBuild();
    try {
        const lines = await openGame(page, server);
        await waitForTop(page, "MainLayer");
        await feedTheDog(page, await Finger.on(page));
        // One touch is one press: no mouse press made up from it as well.
        expect(lines.filter((l) => l.includes("MainLayer:clickBtnStart"))).toHaveLength(1);
    } finally {
        await server.stop();
    }
});
