// Builds for the app tests: a folder of the browser build's shape (the stand-in game of shape/, whose
// wasm and data files say which build they are), finished by src/app/web/make_app.py as `make web`
// finishes the real one.
"use strict";

const {execFileSync} = require("child_process");
const fs = require("fs");
const path = require("path");

const ROOT = path.resolve(__dirname, "../../..");
const RES = process.env.PUPCARE_RES_DIR || path.join(ROOT, "build/default/res");

function finishApp(dir) {
    execFileSync("/usr/bin/python3", [
        path.join(ROOT, "src/app/web/make_app.py"),
        "--dir", dir,
        "--icons", path.join(RES, "icons/web"),
        "--home", path.join(RES, "images/layer/MainLayer/bg/spr_main_Bg.png"),
    ], {stdio: "pipe"});
    return dir;
}

// A folder of the build's shape in dir whose every file of the game says `mark`.
function shapeBuild(dir, mark) {
    fs.mkdirSync(dir, {recursive: true});
    fs.copyFileSync(path.join(__dirname, "shape/pupcare.js"), path.join(dir, "pupcare.js"));
    for (const file of ["pupcare.wasm", "pupcare.data"]) fs.writeFileSync(path.join(dir, file), mark + "\n");
    return finishApp(dir);
}

module.exports = {shapeBuild, finishApp};
