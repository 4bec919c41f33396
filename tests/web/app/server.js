// A plain static web server for the app tests, as a parent might publish the folder: gzip for every
// file, ETag revalidation, the query string ignored. It can switch to another folder (a new build at
// the same address), hold back the answers to some addresses (a slow download), stop (the network
// gone), and tell what it sent.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".ttf": "font/ttf",
    ".data": "application/octet-stream",
};

function startServer(root) {
    const state = {root, sent: [], held: []};
    const gzipped = new Map(); // file + mtime -> gzip bytes, so a file is compressed once

    const server = http.createServer(async (request, response) => {
        const url = new URL(request.url, "http://localhost");
        for (const held of state.held) if (held.pattern.test(url.pathname)) await held.until;
        let file = path.join(state.root, decodeURIComponent(url.pathname));
        if (!file.startsWith(path.resolve(state.root))) file = "";
        if (file && fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, "index.html");
        if (!file || !fs.existsSync(file)) {
            state.sent.push({path: url.pathname, status: 404, bytes: 0});
            response.writeHead(404).end();
            return;
        }
        const stat = fs.statSync(file);
        const etag = `"${stat.size}-${stat.mtimeMs}"`;
        if (request.headers["if-none-match"] === etag) {
            state.sent.push({path: url.pathname, status: 304, bytes: 0});
            response.writeHead(304, {ETag: etag}).end();
            return;
        }
        const key = file + etag;
        if (!gzipped.has(key)) gzipped.set(key, zlib.gzipSync(fs.readFileSync(file), {level: 6}));
        const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "");
        const body = gzip ? gzipped.get(key) : fs.readFileSync(file);
        const headers = {"Content-Type": TYPES[path.extname(file)] || "application/octet-stream", ETag: etag};
        if (gzip) headers["Content-Encoding"] = "gzip";
        state.sent.push({path: url.pathname, status: 200, bytes: body.length, raw: stat.size});
        response.writeHead(200, headers).end(body);
    });

    return new Promise((resolve) => {
        server.listen(0, "127.0.0.1", () => {
            const sockets = new Set();
            server.on("connection", (socket) => {
                sockets.add(socket);
                socket.on("close", () => sockets.delete(socket));
            });
            resolve({
                url: `http://127.0.0.1:${server.address().port}/`,
                sent: state.sent,
                serve(dir) {
                    state.root = dir;
                },
                // Answers to paths matching the pattern wait until the returned function is called.
                hold(pattern) {
                    let release;
                    state.held.push({pattern, until: new Promise((resolve) => (release = resolve))});
                    return release;
                },
                stop() {
                    for (const s of sockets) s.destroy();
                    return new Promise((done) => server.close(done));
                },
            });
        });
    });
}

module.exports = {startServer};
