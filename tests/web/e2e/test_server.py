"""run-web.sh's server: 127.0.0.1 only, one line for a busy port, 400 for a path no file has."""
import http.client
import os
import select
import socket
import subprocess
import sys
import unittest
from pathlib import Path

from tests.harness.runner import ROOT
from tests.harness.web.case import PageCase


class RunWebServerTest(PageCase):
    def start(self, port):
        """The server as scripts/run-web.sh starts it; its first line once it serves."""
        process = subprocess.Popen(
            [sys.executable, "-m", "tests.harness.web.server", self.site, "--port", str(port)],
            cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            env=os.environ)
        self.addCleanup(self.stop, process)
        return process

    def stop(self, process):
        if process.poll() is None:
            process.terminate()
            process.wait(timeout=10)
        process.stdout.close()
        process.stderr.close()

    def serving(self):
        """A running server, its port and its first line of output."""
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        process = self.start(port)
        ready, _, _ = select.select([process.stdout], [], [], 20)
        self.assertTrue(ready, "waited 20 s for the server's first line")
        line = process.stdout.readline()
        self.assertIn(f"http://127.0.0.1:{port}/", line, "the server did not say where it serves")
        return process, port

    def get(self, port, path, host="127.0.0.1"):
        connection = http.client.HTTPConnection(host, port, timeout=10)
        try:
            connection.request("GET", path)
            response = connection.getresponse()
            return response.status, response.read()
        finally:
            connection.close()

    def test_a_busy_port_is_one_line_and_exit_code_1(self):
        process, port = self.serving()
        second = self.start(port)
        try:
            out, err = second.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            self.fail(f"waited 20 s for the second server on busy port {port} to give up")
        self.assertEqual(second.returncode, 1)
        self.assertEqual(out, "")
        self.assertEqual(len(err.splitlines()), 1, err)
        self.assertIn(f"127.0.0.1:{port}", err)
        self.assertIn("PORT=", err)
        self.assertIsNone(process.poll(), "the first server stopped")

    def test_a_path_no_file_can_have_gets_400_and_the_server_goes_on(self):
        process, port = self.serving()
        for path in ("/%00", "/a%00b/index.html", "/%ff", "/index.html%00.js"):
            with self.subTest(path=path):
                self.assertEqual(self.get(port, path)[0], 400)
        status, body = self.get(port, "/index.html")
        self.assertEqual(status, 200)
        self.assertEqual(body, Path(self.site, "index.html").read_bytes())
        process.terminate()
        _, err = process.communicate(timeout=10)
        self.assertNotIn("Traceback", err)

    def test_it_listens_on_127_0_0_1_only(self):
        _, port = self.serving()
        self.assertEqual(self.get(port, "/index.html")[0], 200)
        # Every 127.x address reaches this machine; a server on all addresses would answer here.
        with self.assertRaises(ConnectionRefusedError):
            self.get(port, "/index.html", host="127.0.0.2")


if __name__ == "__main__":
    unittest.main()
