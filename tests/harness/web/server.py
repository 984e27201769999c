"""Serves one folder on 127.0.0.1 from a thread of the test process, or as run-web.sh's server."""
import functools
import http.server
import io
import os
import sys
import threading
import time
import urllib.parse

# What a host that serves precompressed files sends for them, best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}
    precompressed = False

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass

    console_record = False
    dropped = ()  # path endings whose requests get no answer: the connection is closed

    def send_head(self):
        if urllib.parse.urlsplit(self.path).path.endswith(self.dropped or ("\0",)):
            self.close_connection = True
            return None
        if self.console_record:
            from . import engines
            path = urllib.parse.urlsplit(self.path).path
            if path == engines.CONSOLE_RECORD:
                return self._send_bytes(engines.CONSOLE_RECORD_SOURCE.encode(), "text/javascript")
            page = self.translate_path(path) + ("index.html" if path.endswith("/") else "")
            if page.endswith(".html") and os.path.isfile(page):
                return self._send_recorded_page(page)
        # A path no file can have is the client's error: bytes that are no UTF-8 here, a NUL byte
        # where the file system refuses it (both ValueError).
        try:
            urllib.parse.unquote(urllib.parse.urlsplit(self.path).path, errors="strict")
            return (self.precompressed and self._send_precompressed()) or super().send_head()
        except ValueError:
            self.send_error(400, "Bad request: no file can have that path")
            return None

    stalled = None  # (marker, seconds): a page is sent up to marker, the rest that much later

    def copyfile(self, source, outputfile):
        if self.stalled and urllib.parse.urlsplit(self.path).path.endswith((".html", "/")):
            data = source.read()
            marker, seconds = self.stalled
            at = data.find(marker)
            if at >= 0:
                outputfile.write(data[:at])
                outputfile.flush()
                time.sleep(seconds)
                data = data[at:]
            outputfile.write(data)
            return
        super().copyfile(source, outputfile)

    def _send_bytes(self, data, kind):
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        return io.BytesIO(data)

    def _send_recorded_page(self, file):
        """The page with the harness's console record as its first script (engines.py)."""
        from . import engines
        with open(file, "rb") as page:
            data = page.read()
        tag = f'<script src="{engines.CONSOLE_RECORD}"></script>'.encode()
        at = data.find(b"<head>")
        data = data[:at + 6] + tag + data[at + 6:] if at >= 0 else tag + data
        return self._send_bytes(data, "text/html; charset=utf-8")

    def _send_precompressed(self):
        """The .br or .gz beside the file when the client takes that encoding, as a host would."""
        wanted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        original = self.translate_path(self.path)
        if not os.path.isfile(original):
            return None
        for encoding, suffix in ENCODINGS:
            if encoding in wanted and os.path.isfile(original + suffix):
                file = open(original + suffix, "rb")  # noqa: SIM115 - copyfile closes it
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(original))
                self.send_header("Content-Encoding", encoding)
                self.send_header("Content-Length", str(os.fstat(file.fileno()).st_size))
                self.send_header("Vary", "Accept-Encoding")
                self.end_headers()
                return file
        return None


class _PrecompressedHandler(_QuietHandler):
    precompressed = True


class _IsolatedHandler(_QuietHandler):
    """Makes the page cross-origin isolated, where the browser's clock reads to 5 µs, not 100."""

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A client that hangs up early is no failure of the server's: one line, no traceback.
        error = sys.exc_info()[1]
        print(f"server: request from {client_address[0]} failed: {error!r}", file=sys.stderr)


class StaticServer:
    """The folder at http://127.0.0.1:PORT/ until close(); port 0 picks a free one."""

    def __init__(self, folder, isolated=False, precompressed=False, port=0, console_record=None,
                 dropped=(), stalled=None):
        """console_record: every page gets the harness's console record as its first script;
        by default when the test's browser engine reads no console of its own. dropped: path
        endings (".wasm") whose requests the server answers by closing the connection, as a
        network that fails does. stalled: (marker, seconds): each page is sent up to the bytes
        marker, and the rest that many seconds later, as a slow network delivers it."""
        kind = _IsolatedHandler if isolated else _PrecompressedHandler if precompressed else \
            _QuietHandler
        if console_record is None:
            from .engines import records_console
            console_record = records_console()
        if console_record or dropped or stalled:
            kind = type(kind.__name__, (kind,), {"console_record": bool(console_record),
                                                 "dropped": tuple(dropped), "stalled": stalled})
        handler = functools.partial(kind, directory=str(folder))
        self._httpd = _Server(("127.0.0.1", port), handler)
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()

    @property
    def url(self):
        return f"http://127.0.0.1:{self._httpd.server_address[1]}/"

    def close(self):
        self._httpd.shutdown()
        self._httpd.server_close()
        self._thread.join(timeout=10)


def main():
    import argparse
    import time
    parser = argparse.ArgumentParser(description="Serve a folder on 127.0.0.1 until interrupted.")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=0, help="0 picks a free port")
    args = parser.parse_args()
    try:
        server = StaticServer(args.folder, precompressed=True, port=args.port,
                              console_record=False)
    except OSError as error:
        print(f"run-web.sh: cannot serve on 127.0.0.1:{args.port}: {error.strerror}"
              f"{' (another server has it; pick another with PORT=)' if error.errno == 98 else ''}",
              file=sys.stderr)
        sys.exit(1)
    print(f"serving {args.folder} at {server.url} (Ctrl+C ends)", flush=True)
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        server.close()


if __name__ == "__main__":
    main()
