#!/usr/bin/env python3
"""A stand-in for the promotion service, on 127.0.0.1 only.

    python3 tools/promo-stub/promo_stub.py [--port 8765] [--silent]
    ./build/default/pupcare --promo-url http://127.0.0.1:8765

Answers the game's three endpoints with a sample promotion record, a rating link and a page, and
serves the promotion icon. With --silent it accepts connections and never answers, to watch the
launch give up on the service within its time budget.
"""
import argparse
import json
import struct
import sys
import threading
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit


def png(width, height, rgb):
    """A plain one-colour PNG."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    row = b"\x00" + bytes(rgb) * width
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row * height))
            + chunk(b"IEND", b""))


ICON = png(96, 96, (240, 150, 40))

PAGE = """<!doctype html>
<html><head><meta charset="utf-8"><title>More games</title></head>
<body style="font-family:sans-serif;background:#fdf6e3">
<h1>More games from the stub</h1><p>A sample promotion page. Query: {query}</p>
</body></html>
"""


class Handler(BaseHTTPRequestHandler):
    server_version = "promo-stub/1"

    def do_GET(self):
        if self.server.silent:
            self.server.stopped.wait()
            return
        url = urlsplit(self.path)
        base = "http://%s:%d" % self.server.server_address[:2]
        routes = {
            "/api/promotin": lambda: ("application/json", json.dumps({
                "proID": "stub-promo-1",
                "img": base + "/icon.png",
                "name": "Sample promotion",
            }).encode()),
            "/api/getMarketUrl": lambda: ("text/plain", (base + "/rate").encode()),
            "/promotin": lambda: ("text/html; charset=utf-8", PAGE.format(query=url.query).encode()),
            "/rate": lambda: ("text/html; charset=utf-8", b"<h1>Rate pupcare</h1><p>Thank you!</p>"),
            "/icon.png": lambda: ("image/png", ICON),
        }
        route = routes.get(url.path)
        if route is None:
            self.send_error(404)
            return
        kind, body = route()
        self.send_response(200)
        # The browser build's page is served from another port: it may read these replies.
        self.send_header("Access-Control-Allow-Origin", "*")
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


def main():
    parser = argparse.ArgumentParser(description="Promotion-service stub for pupcare.")
    parser.add_argument("--port", type=int, default=8765)
    parser.add_argument("--silent", action="store_true", help="accept and never answer")
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    server.silent = args.silent
    server.stopped = threading.Event()
    print("promo-stub on http://127.0.0.1:%d%s" % (server.server_address[1], " (silent)" if args.silent else ""),
          file=sys.stderr, flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.stopped.set()
        server.server_close()


if __name__ == "__main__":
    main()
