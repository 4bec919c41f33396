// The browser build's benchmark (scripts/bench-web.sh, run by `make bench`): the tests' Chromium and
// tablet, one worker so that nothing else runs beside the measured page.
"use strict";

const {defineConfig} = require("@playwright/test");
const tests = require("../../tests/web/playwright.config.js");

module.exports = defineConfig({
    testDir: ".",
    timeout: 120_000,
    workers: 1,
    reporter: [["list"]],
    use: tests.use,
    projects: [{name: "tablet", testMatch: "*.bench.js", use: tests.projects.find((p) => p.name === "tablet").use}],
});
