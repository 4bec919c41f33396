// Builds for the app tests: a folder of the browser build's shape (the stand-in game of shape/, whose
// program and resources say which build they are), made by src/app/web/make_app.py as `make web`
// makes the real one.
"use strict";

const {execFileSync} = require("child_process");
const fs = require("fs");
const path = require("path");

const ROOT = path.resolve(__dirname, "../../..");
const RES = process.env.PUPCARE_RES_DIR || path.join(ROOT, "build/default/res");

// A WebAssembly module with nothing in it but a custom section "mark" holding the text.
function markedWasm(mark) {
    const name = Buffer.from("mark"), payload = Buffer.from(mark);
    const body = Buffer.concat([Buffer.from([name.length]), name, payload]);
    if (body.length > 127) throw new Error("mark too long");
    return Buffer.concat([Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 0, body.length]), body]);
}

// Resources of the build's shape: the launch screen's in two languages, alike (the first frame waits
// on them), the home screen's with one of a language, one in a room's pack, a sound and a tune; `picture`
// is the room's picture's content.
const SHAPE_RES = {
    "images/layer/LaunchLayer/en_/logo.txt": () => "logo",
    "images/layer/LaunchLayer/cn_/logo.txt": () => "logo",
    "images/layer/MainLayer/mark.txt": (mark) => mark,
    "images/layer/MainLayer/en_/title.txt": () => "en",
    "images/layer/gameLayer/ParlourRoom/picture.png": (mark, picture) => picture,
    "musics/effect_bark.ogg": () => "bark",
    "musics/music_mainBGM.ogg": () => "tune",
};

// A folder of the build's shape in dir whose program and first pack say `mark`; its room's picture
// is `picture` (by default "picture of" the mark). Returns the folder to serve.
function shapeBuild(dir, mark, picture = "picture of " + mark) {
    const program = path.join(dir, "program"), res = path.join(dir, "res"), out = path.join(dir, "web");
    fs.mkdirSync(program, {recursive: true});
    fs.copyFileSync(path.join(__dirname, "shape/pupcare.js"), path.join(program, "pupcare.js"));
    fs.writeFileSync(path.join(program, "pupcare.wasm"), markedWasm(mark));
    for (const [file, content] of Object.entries(SHAPE_RES)) {
        fs.mkdirSync(path.dirname(path.join(res, file)), {recursive: true});
        fs.writeFileSync(path.join(res, file), content(mark, picture));
    }
    execFileSync("/usr/bin/python3", [
        path.join(ROOT, "src/app/web/make_app.py"),
        "--program", program, "--res", res, "--out", out,
        "--icons", path.join(RES, "icons/web"),
        "--home", path.join(RES, "images/layer/MainLayer/bg/spr_main_Bg.png"),
    ], {stdio: "pipe"});
    return out;
}

// Every file of a build folder, as the worker lists them.
function filesOf(dir) {
    const found = [];
    const walk = (at) => {
        for (const entry of fs.readdirSync(path.join(dir, at), {withFileTypes: true})) {
            const relative = at ? at + "/" + entry.name : entry.name;
            if (entry.isDirectory()) walk(relative);
            else if (relative !== "sw.js") found.push(relative);
        }
    };
    walk("");
    return found.sort();
}

module.exports = {shapeBuild, filesOf};
