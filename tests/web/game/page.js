// What the game's tests share: build/web served on 127.0.0.1, the page opened and waited for, the
// test hook's questions, and touches at points of the game's own canvas.
"use strict";

const {spawn} = require("child_process");
const path = require("path");
const {expect} = require("@playwright/test");
const {startServer} = require("../app/server");

const STUB = path.resolve(__dirname, "../../../tools/promo-stub/promo_stub.py");
const BUILD = process.env.PUPCARE_WEB_BUILD || path.resolve(__dirname, "../../../build/web");

function serveBuild() {
    return startServer(BUILD);
}

// Opens the page (query: the flags a link may give; config: the installed configuration beside the
// page, as an object, served as config.json) and keeps its console lines.
async function openGame(page, server, query = "", config = null) {
    const lines = [];
    page.on("console", (message) => lines.push(message.text()));
    // (The context's route, which also answers the service worker: the page asks through it.)
    if (config)
        await page.context().route("**/config.json", (route) =>
            route.fulfill({status: 200, contentType: "application/json", body: JSON.stringify(config)}));
    await page.goto(server.url + (query ? "?" + query : ""));
    await page.waitForFunction(() => window.pupcare, null, {timeout: 30_000});
    return lines;
}

const top = (page) => page.evaluate(() => window.pupcare.top());

async function waitForTop(page, name, timeout = 40_000) {
    await expect.poll(() => top(page), {timeout, message: "the top screen"}).toBe(name);
}

// Waits `seconds` of the game's own time, which a busy machine stretches (frames are clamped).
async function waitGame(page, seconds) {
    const from = await page.evaluate(() => window.pupcare.time());
    await page.waitForFunction((until) => window.pupcare.time() >= until, from + seconds, {timeout: 60_000});
}

// A point of the game (origin bottom-left, y up, in the window's points) as a point of the page.
function pagePoint(page, x, y) {
    return page.evaluate(
        ([x, y]) => {
            const box = document.getElementById("canvas").getBoundingClientRect();
            const scale = box.width / window.pupcare.winSize().width;
            return {x: box.left + x * scale, y: box.top + box.height - y * scale};
        },
        [x, y],
    );
}

// A finger only (no mouse): touches sent as the device's touch screen sends them.
class Finger {
    constructor(page, cdp) {
        this.page = page;
        this.cdp = cdp;
    }

    static async on(page) {
        return new Finger(page, await page.context().newCDPSession(page));
    }

    async touch(type, point) {
        await this.cdp.send("Input.dispatchTouchEvent", {type, touchPoints: point ? [{x: point.x, y: point.y}] : []});
    }

    async down(x, y) {
        await this.touch("touchStart", await pagePoint(this.page, x, y));
    }

    async move(x, y) {
        await this.touch("touchMove", await pagePoint(this.page, x, y));
    }

    async up() {
        await this.touch("touchEnd");
    }

    async tap(x, y) {
        await this.down(x, y);
        await waitGame(this.page, 0.05);
        await this.up();
    }

    // From one game point to another in `seconds`, in small steps.
    async drag(x1, y1, x2, y2, seconds) {
        const from = await pagePoint(this.page, x1, y1);
        const to = await pagePoint(this.page, x2, y2);
        const steps = 12;
        await this.touch("touchStart", from);
        for (let i = 1; i <= steps; i++) {
            await waitGame(this.page, seconds / steps);
            await this.touch("touchMove", {x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps});
        }
        await this.touch("touchEnd");
    }
}

// The promotion-service stub on a free port; resolves to {url, stop}.
function startStub(...flags) {
    return new Promise((resolve, reject) => {
        const stub = spawn("/usr/bin/python3", [STUB, "--port", "0", ...flags], {stdio: ["ignore", "ignore", "pipe"]});
        stub.stderr.on("data", (text) => {
            const m = /promo-stub on (http:\S+)/.exec(String(text));
            if (m) resolve({url: m[1], stop: () => stub.kill()});
        });
        stub.on("exit", (code) => reject(new Error("promo stub ended: " + code)));
    });
}

// From the home screen into the parlour: the play button, then the choose screen's slide.
async function enterParlour(page, finger) {
    await finger.tap(512, 174);
    await waitForTop(page, "ChooseLayer");
    await waitGame(page, 0.5);
    await finger.drag(512, 500, 900, 40, 0.3);
    await waitForTop(page, "ParlourRoomArea");
}

// From the home screen into the parlour, the food dropped on the bowl, and the game played out.
async function feedTheDog(page, finger) {
    await enterParlour(page, finger);
    await waitGame(page, 1);
    await finger.drag(954, 574, 680, 210, 0.3);
    await waitForTop(page, "FoodGame");
    // The game plays out by itself and hands the parlour back.
    await waitForTop(page, "ParlourRoomArea");
}

module.exports = {serveBuild, openGame, top, waitForTop, waitGame, pagePoint, Finger, enterParlour, feedTheDog, startStub};
