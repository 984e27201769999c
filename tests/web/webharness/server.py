"""Serves one folder on 127.0.0.1 from a thread of the test process, on a free port."""
import functools
import http.server
import threading


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, format, *args):  # noqa: A002 - the base class's name
        pass


class _IsolatedHandler(_QuietHandler):
    """Makes the page cross-origin isolated, where the browser's clock reads to 5 µs, not 100."""

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


class StaticServer:
    """The folder at http://127.0.0.1:PORT/ until close()."""

    def __init__(self, folder, isolated=False):
        handler = functools.partial(_IsolatedHandler if isolated else _QuietHandler,
                                    directory=str(folder))
        self._httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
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
    if args.port:
        handler = functools.partial(_QuietHandler, directory=args.folder)
        httpd = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler)
        print(f"serving {args.folder} at http://127.0.0.1:{args.port}/ (Ctrl+C ends)", flush=True)
        try:
            httpd.serve_forever()
        except KeyboardInterrupt:
            pass
        return
    server = StaticServer(args.folder)
    print(f"serving {args.folder} at {server.url} (Ctrl+C ends)", flush=True)
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        server.close()


if __name__ == "__main__":
    main()
