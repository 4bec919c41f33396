// Stands in for the compiled game in the app tests: it starts the way the compiled module does (the
// program through Module.instantiateWasm, preRun with run dependencies, then onRuntimeInitialized),
// asks before each frame whether it must wait as the game's loop does (first on the launch screen,
// then for home as the launch makes way for it, then past it), and shows what it got, so a test can
// tell which build every file came from, and the installed configuration it was given.
"use strict";
(async function () {
    const Module = window.Module;
    const files = {};
    const text = (bytes) => new TextDecoder().decode(bytes);
    window.FS = {mkdirTree() {}, writeFile: (at, bytes) => (files[at] = bytes.length < 64 ? text(bytes) : bytes.length)};
    let dependencies = 0;
    let ready;
    const allThere = new Promise((resolve) => (ready = resolve));
    Module.addRunDependency = () => dependencies++;
    Module.removeRunDependency = () => --dependencies === 0 && ready();
    const program = new Promise((resolve) => Module.instantiateWasm({}, (instance, module) => resolve(module)));
    Module.addRunDependency("program");
    for (const step of Module.preRun || []) step();
    const mark = WebAssembly.Module.customSections(await program, "mark")[0];
    Module.removeRunDependency("program");
    await allThere;
    Module.onRuntimeInitialized && Module.onRuntimeInitialized();
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    const app = window.pupcareApp;
    // The launch screen: its first frame, two more, then it makes way for home once the home screen's
    // packs are in (the game goes on only in frames it need not wait).
    while (app.mustWait("en_", false)) await frame();
    for (let frames = 0; frames < 2; frames++) await frame();
    while (!app.stageHere("home", true)) do await frame(); while (app.mustWait("en_", false));
    // Past the launch.
    for (let frames = 0; frames < 2 || app.mustWait("en_", true); frames++) await frame();
    window.pupcareShape = {wasm: text(mark).trim(), files, config: Module.pupcareConfig};
})();
