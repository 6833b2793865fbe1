#!/usr/bin/env python3
"""The page's own web server: serves a built page folder (scripts/web.sh) to a phone or a browser.

A phone on a slow network is what it is for, so:
- a file with a gzip copy beside it (FILE.gz, made by scripts/web.sh) goes out compressed to a
  browser that accepts gzip;
- an address carrying the build's version (sprintway.wasm?v=...) names one build's file for
  ever, and is cached for a year without being asked again;
- everything else (the page, its service worker, the manifest, the icons) is asked again on
  each visit and answered "not modified" while it has not changed, so a new build is seen.

    python3 web/serve.py DIR [--port N] [--bind ADDRESS]
"""
import argparse
import email.utils
import hashlib
import http.server
import os
import posixpath
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
}
FOR_EVER = "public, max-age=31536000, immutable"
ASK_AGAIN = "no-cache"


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)

    def do_HEAD(self):
        self.answer(with_body=False)

    def do_GET(self):
        self.answer(with_body=True)

    def answer(self, with_body):
        address = urllib.parse.urlsplit(self.path)
        name = posixpath.normpath(urllib.parse.unquote(address.path)).lstrip("/")
        if name in ("", "."):
            name = "index.html"
        # Only files of the folder itself, by name: no way up or into hidden files.
        if "/" in name or name.startswith(".") or name.endswith(".gz"):
            return self.refuse(404)
        path = os.path.join(self.root, name)
        if not os.path.isfile(path):
            return self.refuse(404)
        body_path = path
        compressed = False
        if os.path.isfile(path + ".gz") and self.accepts_gzip():
            body_path = path + ".gz"
            compressed = True
        stat = os.stat(body_path)
        tag = '"%s"' % hashlib.sha1(
            ("%s %d %d" % (body_path, stat.st_size, stat.st_mtime_ns)).encode()).hexdigest()[:20]
        versioned = "v" in urllib.parse.parse_qs(address.query)
        headers = {
            "Content-Type": TYPES.get(os.path.splitext(name)[1], "application/octet-stream"),
            "Cache-Control": FOR_EVER if versioned else ASK_AGAIN,
            "ETag": tag,
            "Last-Modified": email.utils.formatdate(stat.st_mtime, usegmt=True),
            "Vary": "Accept-Encoding",
        }
        if compressed:
            headers["Content-Encoding"] = "gzip"
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            for key, value in headers.items():
                if key not in ("Content-Type", "Content-Encoding"):
                    self.send_header(key, value)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        self.send_response(200)
        for key, value in headers.items():
            self.send_header(key, value)
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        if not with_body:
            return
        with open(body_path, "rb") as f:
            while True:
                chunk = f.read(1 << 16)
                if not chunk:
                    break
                try:
                    self.wfile.write(chunk)
                except (BrokenPipeError, ConnectionResetError):
                    return

    def accepts_gzip(self):
        for part in self.headers.get("Accept-Encoding", "").split(","):
            coding, _, params = part.strip().partition(";")
            if coding.strip().lower() == "gzip" and params.replace(" ", "") != "q=0":
                return True
        return False

    def refuse(self, status):
        self.send_response(status)
        self.send_header("Content-Length", "0")
        self.end_headers()


def main():
    parser = argparse.ArgumentParser(description="Serves a built Sprintway page folder.")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080, help="0 picks a free port")
    parser.add_argument("--bind", default="", help="address to listen on (all by default)")
    parser.add_argument("--verbose", action="store_true", help="log every request")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.folder, "index.html")):
        print("serve.py: no index.html in %s (scripts/web.sh --no-serve)" % options.folder,
              file=sys.stderr)
        return 2
    Handler.root = os.path.abspath(options.folder)
    server = http.server.ThreadingHTTPServer((options.bind, options.port), Handler)
    server.daemon_threads = True
    server.verbose = options.verbose
    # The first line says where it listens, for a script that asked for a free port.
    print("serving http://%s:%d/" % (options.bind or "0.0.0.0", server.server_address[1]),
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
