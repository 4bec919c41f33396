// The launch asks the promotion service (the stub on 127.0.0.1) through the browser's fetch, within the
// launch's budget, and a silent service never freezes the page.
"use strict";

const {test, expect} = require("@playwright/test");
const {serveBuild, openGame, waitForTop, startStub} = require("./page");

const BUDGET_MS = 3000;

test("the launch fetches the offer and the rating link", async ({page}) => {
    const [server, stub] = await Promise.all([serveBuild(), startStub()]);
    try {
        const lines = await openGame(page, server, "", {"promo-url": stub.url});
        await expect.poll(() => lines.find((l) => l.startsWith("GlobalV.rateURL == ")), {timeout: 10_000})
            .toBe("GlobalV.rateURL == " + stub.url + "/rate");
        expect(JSON.parse(lines.find((l) => l.startsWith("promoteJson == ")).slice(15))).toMatchObject({proID: "stub-promo-1"});
        await waitForTop(page, "MainLayer");
        // The offer's icon came too, and was taken.
        expect(lines.filter((l) => l.includes("getHeadForURL"))).toEqual([]);
    } finally {
        stub.stop();
        await server.stop();
    }
});

test("a silent service costs the launch at most the budget and the page keeps drawing", async ({page}) => {
    const [server, stub] = await Promise.all([serveBuild(), startStub("--silent")]);
    try {
        const started = Date.now();
        // The launch's second query is the last word: it fails at once when the first spent the budget.
        const given = page.waitForEvent("console", {
            predicate: (m) => /^GameTool:getString (failed|skipped).*getMarketUrl/.test(m.text()),
            timeout: 15_000,
        });
        await openGame(page, server, "", {"promo-url": stub.url});
        // The page answers and draws while the queries wait: frames come well before the budget is spent,
        // however slowly a small machine draws them.
        const framesAtStart = await page.evaluate(() => window.pupcare.frames());
        await page.waitForFunction((n) => window.pupcare.frames() >= n, framesAtStart + 3, {timeout: BUDGET_MS / 2});
        await given;
        const spent = Date.now() - started;
        console.log(`silent service: the launch's queries given up ${spent} ms after navigation`);
        // The budget, plus the page's own loading.
        expect(spent).toBeLessThan(BUDGET_MS + 3000);
        await waitForTop(page, "MainLayer");
    } finally {
        stub.stop();
        await server.stop();
    }
});

test("a shared link sets neither the promotion service nor whom the parents write to", async ({page}) => {
    const [server, stub] = await Promise.all([serveBuild(), startStub()]);
    try {
        const lines = await openGame(
            page,
            server,
            "language=3&promo-url=" + encodeURIComponent(stub.url) + "&contact=write-to-me@evil.example&ads=simulate",
        );
        await waitForTop(page, "MainLayer");
        for (const flag of ["--promo-url=" + stub.url, "--contact=write-to-me@evil.example", "--ads=simulate"])
            expect(lines).toContain("pupcare: the page's address may not set " + flag + ": left out");
        // Offline, as the build is: nothing went to the link's service, and its contact line is nowhere.
        const besides = (text) => lines.filter((l) => l.includes(text) && !l.startsWith("pupcare: the page's address"));
        expect(besides(stub.url)).toEqual([]);
        expect(besides("write-to-me@evil.example")).toEqual([]);
    } finally {
        stub.stop();
        await server.stop();
    }
});

