// Stands in for the compiled game in the app tests: it loads its files the way the compiled module
// does (the wasm and the data package through Module.locateFile, preRun with run dependencies, then
// onRuntimeInitialized) and shows what it got, so a test can tell which build every file came from.
"use strict";
(async function () {
    const Module = window.Module;
    const files = {};
    window.FS = {mkdirTree() {}, writeFile: (at, bytes) => (files[at] = bytes.length)};
    let dependencies = 0;
    let ready;
    const allThere = new Promise((resolve) => (ready = resolve));
    Module.addRunDependency = () => dependencies++;
    Module.removeRunDependency = () => --dependencies === 0 && ready();
    const text = (file) => fetch(Module.locateFile(file)).then((r) => r.text());
    Module.addRunDependency("files");
    for (const step of Module.preRun || []) step();
    const [wasm, data] = await Promise.all([text("pupcare.wasm"), text("pupcare.data")]);
    Module.setStatus("Downloading data... (1/1)");
    Module.removeRunDependency("files");
    await allThere;
    Module.onRuntimeInitialized();
    window.pupcareShape = {wasm: wasm.trim(), data: data.trim(), fonts: files};
})();
