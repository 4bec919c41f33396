#!/usr/bin/python3
"""Serves the browser build (build/web) on this machine as a web host should: gzip for what
compresses, files named by their content kept for a year, the page and its worker revalidated on every
visit. A plain static server (python3 -m http.server) sends everything uncompressed, nearly twice the
bytes.

    scripts/serve-web.py [--dir build/web] [--port 8000]
"""

import argparse
import functools
import gzip
import http.server
import pathlib

COMPRESSED = {".html", ".js", ".wasm", ".json", ".webmanifest", ".ttf", ".pack"}
# The two files whose names stay from build to build; every other name is its content's.
REVALIDATED = {"index.html", "sw.js"}


@functools.lru_cache(maxsize=256)
def gzipped(path, mtime):
    """The file's gzip bytes, made once for each version of it."""
    return gzip.compress(pathlib.Path(path).read_bytes(), 6)


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def end_headers(self):
        name = pathlib.PurePosixPath(self.path.split("?")[0]).name or "index.html"
        self.send_header("Cache-Control", "no-cache" if name in REVALIDATED else "public, max-age=31536000, immutable")
        super().end_headers()

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (wants_gzip and path.is_file() and path.suffix in COMPRESSED) or "Range" in self.headers:
            return super().send_head()
        stat = path.stat()
        tag = f'"{stat.st_size:x}-{stat.st_mtime_ns:x}-gz"'
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.end_headers()
            return None
        body = gzipped(str(path), stat.st_mtime_ns)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        self.wfile.write(body)
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", default="build/web", help="the folder to serve")
    parser.add_argument("--port", type=int, default=8000)
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.dir)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print(f"serve-web: {args.dir} on http://127.0.0.1:{args.port}/ (gzip)", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
