// The browser build's touch play in the other engines tablets run: Firefox ESR (Debian's, through
// WebDriver BiDi with puppeteer-core) and WebKitGTK (Debian's WebKitWebDriver and MiniBrowser,
// through classic WebDriver with selenium-webdriver). Chromium plays the same in the Playwright suite.
//
//     node engines/play.js firefox|webkit     (scripts/test-web.sh runs both; WebKit under xvfb-run)
//
// The play: the home screen; the parents' button held and its gate, closed by a tap beside it; into the
// parlour and the food game played out; a reload that counts the launch; a reload with the network
// gone. A failed step ends the run with its name and a screenshot in test-results/.
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const path = require("path");
const {startServer} = require("../app/server");
const {filesOf} = require("../app/appBuild");

const BUILD = process.env.PUPCARE_WEB_BUILD || path.resolve(__dirname, "../../../build/web");
const RESULTS = path.resolve(__dirname, "../test-results");
const VIEW = {width: 1024, height: 768};

// Each engine as the play needs it: run a script (a function's source and its argument), a finger's
// path through page points with a pause after each, reload, a screenshot, quit.
const ENGINES = {
    async firefox() {
        const puppeteer = require("puppeteer-core");
        const browser = await puppeteer.launch({
            browser: "firefox",
            executablePath: process.env.PUPCARE_FIREFOX || "/usr/bin/firefox-esr",
            headless: true,
            // Touch events as a tablet's Firefox sends them (a desktop's sends only mouse events).
            extraPrefsFirefox: {"dom.w3c_touch_events.enabled": 1},
        });
        const page = await browser.newPage();
        await page.setViewport(VIEW);
        return {
            open: (url) => page.goto(url),
            run: (fn, arg) => page.evaluate(fn, arg),
            async finger(points, pauseMs) {
                await page.touchscreen.touchStart(points[0].x, points[0].y);
                for (const p of points.slice(1)) {
                    await sleep(pauseMs);
                    await page.touchscreen.touchMove(p.x, p.y);
                }
                await sleep(pauseMs);
                await page.touchscreen.touchEnd();
            },
            reload: () => page.reload(),
            screenshot: (file) => page.screenshot({path: file}),
            quit: () => browser.close(),
        };
    },

    async webkit() {
        const {Builder} = require("selenium-webdriver");
        const server = await startDriver(process.env.PUPCARE_WEBKITDRIVER || "/usr/bin/WebKitWebDriver");
        const capabilities = {
            browserName: "MiniBrowser",
            "webkitgtk:browserOptions": {
                binary: process.env.PUPCARE_MINIBROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                args: ["--automation", `--geometry=${VIEW.width}x${VIEW.height}`],
            },
        };
        const driver = await new Builder().usingServer(server.url).withCapabilities(capabilities).build();
        await driver.manage().window().setRect(VIEW);
        // The page's own size may differ from the window's by the browser's frame.
        return {
            open: (url) => driver.get(url),
            run: (fn, arg) => driver.executeAsyncScript(
                `const done = arguments[arguments.length - 1];
                 Promise.resolve((${fn})(arguments[0])).then(done, (e) => done({pupcareError: String(e)}));`, arg),
            // WebKitGTK's automation has a mouse, not a touch screen: the game takes it as one finger.
            async finger(points, pauseMs) {
                // SDL takes a press only from a pointer it has seen come over its canvas.
                const [x, y] = [Math.round(points[0].x), Math.round(points[0].y)];
                let actions = driver.actions({async: true}).move({x: x + 1, y}).pause(20).move({x, y}).pause(20).press();
                for (const p of points.slice(1)) actions = actions.pause(pauseMs).move({x: Math.round(p.x), y: Math.round(p.y)});
                await actions.pause(pauseMs).release().perform();
            },
            reload: () => driver.navigate().refresh(),
            screenshot: async (file) => fs.writeFileSync(file, await driver.takeScreenshot(), "base64"),
            quit: () => driver.quit().finally(() => server.stop()),
        };
    },
};

// The WebDriver server on a free port; resolves to {url, stop}.
async function startDriver(binary) {
    const {spawn} = require("child_process");
    const net = require("net");
    const port = await new Promise((resolve) => {
        const probe = net.createServer().listen(0, "127.0.0.1", () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
        });
    });
    const driver = spawn(binary, [`--port=${port}`, "--host=127.0.0.1"], {stdio: "ignore"});
    const url = `http://127.0.0.1:${port}`;
    await until("the WebDriver server answers", () => fetch(url + "/status").then((r) => r.ok), 10_000);
    return {url, stop: () => driver.kill()};
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, check, timeoutMs = 40_000) {
    const end = Date.now() + timeoutMs;
    let last;
    while (Date.now() < end) {
        last = await check().catch((e) => "error: " + e.message);
        if (last === true) return;
        await sleep(100);
    }
    throw new Error(`${what}: still ${JSON.stringify(last)} after ${timeoutMs} ms`);
}

async function play(name) {
    const server = await startServer(BUILD);
    const engine = await ENGINES[name]();
    let step = "start";
    const top = () => engine.run(() => (window.pupcare ? window.pupcare.top() : ""));
    const waitForTop = (screen, ms) => until(`the top screen is ${screen}`, async () => (await top()) === screen || (await top()), ms);
    // Game points (origin bottom-left, y up) as page points.
    const pagePoints = (points) => engine.run((points) => {
        const box = document.getElementById("canvas").getBoundingClientRect();
        const scale = box.width / window.pupcare.winSize().width;
        return points.map(([x, y]) => ({x: box.left + x * scale, y: box.top + box.height - y * scale}));
    }, points);
    const tap = async (x, y) => engine.finger(await pagePoints([[x, y]]), 60);
    const hold = async (x, y, ms) => engine.finger(await pagePoints([[x, y]]), ms);
    // The home screen's top bar keeps to the window's top, whatever its height.
    const fromTop = async (yBelowTop) => (await engine.run(() => window.pupcare.winSize().height)) - yBelowTop;
    async function drag(x1, y1, x2, y2) {
        const steps = 12;
        const points = Array.from({length: steps + 1}, (_, i) => [x1 + ((x2 - x1) * i) / steps, y1 + ((y2 - y1) * i) / steps]);
        await engine.finger(await pagePoints(points), 25);
    }
    // The game's log lines from now on (it logs through console.log, looked up at each call).
    const keepLines = () => engine.run(() => {
        window.pupcareLines = [];
        const log = console.log;
        console.log = (...parts) => {
            window.pupcareLines.push(parts.join(" "));
            log.apply(console, parts);
        };
    });
    const lines = () => engine.run(() => window.pupcareLines || []);
    const launchCount = () => engine.run(() => window.pupcare.launchCount());
    const steps = [
        ["the home screen", async () => {
            await engine.open(server.url);
            await waitForTop("MainLayer");
            await keepLines();
            assert.equal(await launchCount(), 1);
        }],
        ["the parents' gate opens at its button, held, and closes at a tap beside it", async () => {
            // The button takes a finger once the home screen's entrance has played: held until it answers.
            const answered = async () => (await lines()).includes("MainLayer:clickBtnParent");
            for (let tries = 0; tries < 8 && !(await answered()); tries++) await hold(69, await fromTop(69), 1200);
            await until("the parents' button answered", answered, 1000);
            await sleep(600);
            await tap(512, 174);
            await sleep(600);
            assert.equal(await top(), "MainLayer");
        }],
        ["into the parlour, and the food game played out", async () => {
            await tap(512, 174);
            await waitForTop("ChooseLayer");
            await sleep(500);
            await drag(512, 500, 900, 40);
            await waitForTop("ParlourRoomArea");
            await sleep(1000);
            await drag(954, 574, 680, 210);
            await waitForTop("FoodGame");
            await waitForTop("ParlourRoomArea", 60_000);
        }],
        ["a reload counts the launch", async () => {
            await engine.reload();
            await waitForTop("MainLayer");
            assert.equal(await launchCount(), 2);
        }],
        ["with the network gone a reload plays from the app's copy", async () => {
            const wanted = filesOf(BUILD);
            await until("the worker holds the whole build", () => engine.run(async (count) => {
                const names = await caches.keys();
                if (names.length !== 1) return names;
                return (await (await caches.open(names[0])).keys()).length >= count || "partly";
            }, wanted.length), 120_000);
            await server.stop();
            await engine.reload();
            await waitForTop("MainLayer");
            assert.equal(await launchCount(), 3);
        }],
    ];
    try {
        for (const [title, run] of steps) {
            step = title;
            const started = Date.now();
            await run();
            console.log(`  ok  ${name}: ${title} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
        }
    } catch (e) {
        fs.mkdirSync(RESULTS, {recursive: true});
        const shot = path.join(RESULTS, `engines-${name}-failed.png`);
        await engine.screenshot(shot).catch(() => {});
        throw new Error(`${name}: ${step}: ${e.message} (screenshot ${shot})`);
    } finally {
        await engine.quit().catch(() => {});
        await server.stop().catch(() => {});
    }
}

const name = process.argv[2];
if (!ENGINES[name]) {
    console.error(`usage: node engines/play.js ${Object.keys(ENGINES).join("|")}`);
    process.exit(2);
}
play(name).then(
    () => console.log(`${name}: the touch play passed`),
    (e) => {
        console.error(e.message);
        process.exitCode = 1;
    },
);
