"""The site's files: the compressed copies and the .wasm's script hold exactly what they copy."""
import base64
import gzip
import re
import subprocess
import unittest
from pathlib import Path

from tests.harness.web.case import PageCase

SERVED = ("index.html", "coordinates.js", "coordinates.wasm")


class SiteFilesTest(PageCase):
    def test_each_compressed_copy_unpacks_to_its_file(self):
        for name in SERVED:
            original = Path(self.site, name).read_bytes()
            with self.subTest(copy=name + ".gz"):
                self.assertEqual(gzip.decompress(Path(self.site, name + ".gz").read_bytes()),
                                 original)
            with self.subTest(copy=name + ".br"):
                unpacked = subprocess.run(["brotli", "-d", "-c", str(Path(self.site, name + ".br"))],
                                          capture_output=True, check=True, timeout=30).stdout
                self.assertEqual(unpacked, original)

    def test_the_wasm_script_carries_the_wasm_that_is_served(self):
        text = Path(self.site, "coordinates.wasm.js").read_text("ascii")
        carried = re.search(r'self\.CoordinatesWasm = "([A-Za-z0-9+/=]*)";', text)
        self.assertTrue(carried, "no base64 in coordinates.wasm.js")
        self.assertEqual(base64.b64decode(carried.group(1)),
                         Path(self.site, "coordinates.wasm").read_bytes())

    def test_the_site_is_these_files_and_nothing_else(self):
        expected = {*SERVED, "coordinates.wasm.js", *(n + e for n in SERVED for e in (".gz", ".br"))}
        self.assertEqual({p.name for p in Path(self.site).iterdir()}, expected)


if __name__ == "__main__":
    unittest.main()
