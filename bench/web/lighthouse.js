// Lighthouse on its mobile preset (its default emulation and simulated throttling) over the build as
// scripts/serve-web.py serves it, in Debian's headless Chromium (software compositing: no GPU here).
// Its scores move from run to run, so it runs three times and the goals take the run of median
// performance, as Lighthouse advises. Each category's score is a goal; a run that cannot start, or a
// category without a score, is "not measured". The median run's report is left in
// build/lighthouse/report.json.
//
//     node bench/web/lighthouse.js        (alone; make bench-tablet runs it after the rest)
"use strict";

const {spawn} = require("child_process");
const fs = require("fs");
const net = require("net");
const path = require("path");
const {pathToFileURL} = require("url");

const ROOT = path.resolve(__dirname, "../..");
const TESTS = path.join(ROOT, "tests/web");
const CHROMIUM = process.env.PUPCARE_CHROMIUM || "/usr/bin/chromium";
const REPORT = path.join(ROOT, "build/lighthouse");
const CATEGORIES = [
    {id: "performance", goal: 0.9},
    {id: "accessibility", goal: 0.95},
    {id: "best-practices", goal: 1.0},
];
const RUNS = 3;
const METRICS = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index",
    "cumulative-layout-shift", "interactive"];

// An ES module of tests/web's packages (lighthouse and chrome-launcher are modules only).
function importPackage(name) {
    const dir = path.join(TESTS, "node_modules", name);
    const main = JSON.parse(fs.readFileSync(path.join(dir, "package.json"), "utf8")).main;
    return import(pathToFileURL(path.join(dir, main)).href);
}

function freePort() {
    return new Promise((resolve, reject) => {
        const probe = net.createServer().listen(0, "127.0.0.1", () => {
            const {port} = probe.address();
            probe.close(() => resolve(port));
        });
        probe.on("error", reject);
    });
}

// scripts/serve-web.py over the build, resolved once it says it listens.
async function serve(build) {
    const port = await freePort();
    const server = spawn("/usr/bin/python3", [path.join(ROOT, "scripts/serve-web.py"), "--dir", build, "--port", String(port)],
        {stdio: ["ignore", "pipe", "pipe"]});
    let said = "";
    server.stderr.on("data", (chunk) => (said = (said + chunk).slice(-2000)));
    await new Promise((resolve, reject) => {
        server.stdout.on("data", (chunk) => String(chunk).includes("serve-web:") && resolve());
        server.on("exit", (code) => reject(new Error(`serve-web.py ended (${code}): ${said}`)));
    });
    return {url: `http://127.0.0.1:${port}/`, stop: () => server.kill()};
}

// The audits that cost a category points: those weighed in it with a score short of full marks.
function failing(lhr, category) {
    return lhr.categories[category].auditRefs
        .filter((ref) => ref.weight > 0)
        .map((ref) => lhr.audits[ref.id])
        .filter((audit) => audit.score !== null && audit.score < (audit.scoreDisplayMode === "binary" ? 1 : 0.9))
        .map((audit) => audit.id);
}

// The report of one run, or throws when Lighthouse cannot run.
async function runLighthouse(url) {
    const {default: lighthouse} = await importPackage("lighthouse");
    const launcher = await importPackage("chrome-launcher");
    // (chrome-launcher's failure to start a missing browser ends the process; this one is caught.)
    if (!fs.existsSync(CHROMIUM)) throw new Error(CHROMIUM + ": no such browser");
    const root = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
    const chrome = await launcher.launch({chromePath: CHROMIUM,
        chromeFlags: ["--headless=new", "--disable-gpu", "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--no-first-run", ...root]});
    try {
        const result = await lighthouse(url, {port: chrome.port, output: "json", logLevel: "error",
            onlyCategories: CATEGORIES.map((c) => c.id)});
        if (!result) throw new Error("no result");
        if (result.lhr.runtimeError) throw new Error(result.lhr.runtimeError.code + ": " + result.lhr.runtimeError.message);
        return result;
    } finally {
        await chrome.kill();
    }
}

// Runs Lighthouse over the build and hands each category to goal(text, figure, meets, shown), a
// figure undefined when not measured.
async function lighthouseGoals(build, goal) {
    const runs = [];
    let server;
    try {
        server = await serve(build);
        for (let i = 0; i < RUNS; i++) {
            const {lhr, report} = await runLighthouse(server.url);
            const scores = CATEGORIES.map(({id}) => `${id} ${lhr.categories[id].score ?? "-"}`).join(", ");
            console.log(`Lighthouse run ${i + 1}: ${scores}; ` +
                METRICS.map((id) => `${id} ${lhr.audits[id]?.displayValue ?? "-"}`).join(", "));
            runs.push({lhr, report});
        }
    } catch (e) {
        console.log("Lighthouse: did not run (" + e.message + ")");
    } finally {
        if (server) server.stop();
    }
    const ranked = runs.length === RUNS ? [...runs].sort((a, b) => a.lhr.categories.performance.score - b.lhr.categories.performance.score) : [];
    const {lhr, report} = ranked[Math.floor(ranked.length / 2)] || {};
    if (lhr) {
        fs.mkdirSync(REPORT, {recursive: true});
        fs.writeFileSync(path.join(REPORT, "report.json"), report);
        console.log(`Lighthouse ${lhr.lighthouseVersion}, mobile preset (${lhr.configSettings.formFactor}, ` +
            `${lhr.configSettings.throttlingMethod} throttling), ${lhr.environment.hostUserAgent}; the median run:`);
        console.log("  " + METRICS.map((id) => `${id} ${lhr.audits[id]?.displayValue ?? "-"}`).join(", "));
        const lcp = lhr.audits["largest-contentful-paint-element"]?.details?.items?.[0]?.items?.[0]?.node;
        if (lcp) console.log(`  the largest contentful paint: ${lcp.snippet}`);
    }
    for (const {id, goal: at} of CATEGORIES) {
        // A category Lighthouse could not score has null: not measured either.
        const score = lhr?.categories[id]?.score ?? undefined;
        const missed = score !== undefined && score < at ? failing(lhr, id) : [];
        goal(`Lighthouse mobile, ${id} >= ${at}`, score, (s) => s >= at,
            score === undefined ? "-" : score.toFixed(2) + (missed.length ? ` (failing: ${missed.join(", ")})` : ""));
    }
}

module.exports = {lighthouseGoals};

if (require.main === module) {
    const build = process.env.PUPCARE_WEB_BUILD || path.join(ROOT, "build/web");
    const goals = [];
    lighthouseGoals(build, (text, figure, meets, shown) =>
        goals.push(`${(figure === undefined ? "not measured" : meets(figure) ? "met" : "MISSED").padEnd(12)} ${text}: ${shown}`))
        .then(() => {
            for (const line of goals) console.log("  " + line);
            process.exitCode = goals.some((line) => line.startsWith("MISSED")) ? 1 : 0;
        });
}
