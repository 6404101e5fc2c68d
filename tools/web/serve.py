#!/usr/bin/env python3
"""Serves the browser build (build-web/) on 127.0.0.1 and prints its address.

Usage: tools/web/serve.py [--port N] [FOLDER]   (port 0: any free one)
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
    }

    def do_GET(self):
        if self.path in ("/", "/index.html") or self.path.startswith("/?"):
            self.path = "/tenrooms.html" + self.path[1:].removeprefix("index.html")
        super().do_GET()

    def end_headers(self):
        # A rebuilt game is fetched anew, not taken from the browser's cache.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("folder", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", "..", "build-web"))
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "tenrooms.html")):
        sys.exit(f"no tenrooms.html in {args.folder}: build it with tools/web/build.sh")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port),
                                             functools.partial(Handler, directory=args.folder))
    print(f"Ten Rooms in the browser: http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
