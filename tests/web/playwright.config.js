// The browser build's tests, in Debian's Chromium (never a browser of Playwright's own): the game on a
// tablet and on a phone held sideways (game/), and the installed app (app/).
"use strict";

const {defineConfig} = require("@playwright/test");

// Chromium's own calls home are refused on a closed network, and its sandbox will not start as root.
const chromiumArgs = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic"];

const tablet = {viewport: {width: 1024, height: 768}, hasTouch: true, isMobile: true, deviceScaleFactor: 1};
const phone = {viewport: {width: 844, height: 390}, hasTouch: true, isMobile: true, deviceScaleFactor: 3};

module.exports = defineConfig({
    testDir: ".",
    timeout: 60_000,
    workers: 2,
    reporter: [["list"]],
    use: {
        launchOptions: {executablePath: process.env.PUPCARE_CHROMIUM || "/usr/bin/chromium", args: chromiumArgs},
    },
    projects: [
        {name: "app", testMatch: "app/*.test.js"},
        {name: "tablet", testMatch: "game/*.test.js", use: tablet},
        {name: "phone", testMatch: "game/home.test.js", use: phone},
    ],
});
