#!/usr/bin/env python3
"""Serves the browser build (build/web/) on 127.0.0.1, the way a web host would.

    python3 web/serve.py [--port N] DIR     (N = 0: any free port)

Prints "Serving DIR at http://127.0.0.1:PORT/" once it listens (the browser test and the
benchmark read the address from that line). Files go out with their proper MIME types
(application/wasm lets the browser compile the .wasm while it downloads), gzipped when the
browser asks for it, and are never cached, so a rebuilt page is what is loaded. The build has
no threads, so no cross-origin isolation headers are needed.
"""
import argparse
import functools
import gzip
import http.server
import os
import sys

MIME_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".svg": "image/svg+xml",
    ".png": "image/png",
}


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # Compressed files by path and modification time.
    compressed = {}

    def guess_type(self, path):
        return MIME_TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepts_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not accepts_gzip or not os.path.isfile(path):
            return super().do_GET()
        body = self.gzipped(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def gzipped(self, path):
        key = (path, os.stat(path).st_mtime_ns)
        if key not in self.compressed:
            with open(path, "rb") as f:
                self.compressed[key] = gzip.compress(f.read(), compresslevel=9, mtime=0)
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
