#!/usr/bin/env python3
"""Serves the browser build (build/web/) on 127.0.0.1, the way a good web host would.

    python3 web/serve.py [--port N] DIR     (N = 0: any free port)

Prints "Serving DIR at http://127.0.0.1:PORT/" once it listens (the browser test and the
benchmark read the address from that line). Files go out with their proper MIME types
(application/wasm lets the browser compile the .wasm while it downloads), gzipped when the
browser asks for it. The page's loader and service worker ask for the game's files by their
digest (`index.wasm?v=<first 16 hex digits of its SHA-256>`, from files.json): such an address
always means the same bytes, so it may be kept for a year without asking again. Everything
else (index.html, sw.js, files.json, an address without its digest) must be revalidated on
every use (`no-cache`, answered 304 while unchanged), so that a new build is seen at once.
The build has no threads, so no cross-origin isolation headers are needed (docs/web.md).
"""
import argparse
import functools
import gzip
import hashlib
import http.server
import os
import sys
import urllib.parse

MIME_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".svg": "image/svg+xml",
    ".png": "image/png",
    ".css": "text/css; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
}

# An address with the file's digest in it is the same bytes for good.
LONG_CACHE = "public, max-age=31536000, immutable"
REVALIDATE = "no-cache"


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # Compressed files by path and modification time.
    compressed = {}

    def guess_type(self, path):
        return MIME_TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def end_headers(self):
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        path = self.translate_path(url.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return self.send_error(404, "Not Found")
        with open(path, "rb") as f:
            body = f.read()
        digest = hashlib.sha256(body).hexdigest()
        # Only the right digest is cached for good: a stale one is the current file, revalidated.
        versioned = urllib.parse.parse_qs(url.query).get("v") == [digest[:16]]
        tag = '"%s"' % digest[:32]
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", tag)
            self.send_header("Cache-Control", LONG_CACHE if versioned else REVALIDATE)
            self.end_headers()
            return
        if "gzip" in self.headers.get("Accept-Encoding", ""):
            body = self.gzipped(path, body)
            encoding = "gzip"
        else:
            encoding = None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("ETag", tag)
        self.send_header("Cache-Control", LONG_CACHE if versioned else REVALIDATE)
        self.end_headers()
        self.wfile.write(body)

    def gzipped(self, path, body):
        key = (path, os.stat(path).st_mtime_ns, len(body))
        if key not in self.compressed:
            self.compressed[key] = gzip.compress(body, compresslevel=9, mtime=0)
        return self.compressed[key]

    def log_message(self, format, *args):
        pass  # quiet: the page's own console is what matters


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("directory")
    args = parser.parse_args()
    handler = functools.partial(PageHandler, directory=args.directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
    print(f"Serving {args.directory} at http://127.0.0.1:{server.server_port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    sys.exit(0)


if __name__ == "__main__":
    main()
