"""The browser edition's release archive as a teacher gets it: unzipped, it holds what the README's
lines for a school say, its folder serves the page, and its pondrel.html opens from the disk."""
import os
import pathlib
import re
import subprocess
import tempfile
import unittest
import zipfile

from browser import SITE, PageTest, Server

ROOT = pathlib.Path(__file__).resolve().parents[2]
# The archive scripts/package made, to check; without it one is made from the built site.
RELEASE = os.environ.get("PONDREL_RELEASE", "")
VERSION = os.environ.get("PONDREL_VERSION") or re.search(
    r"project\(Pondrel VERSION ([0-9.]+)", (ROOT / "CMakeLists.txt").read_text(encoding="utf-8"))[1]


def readme_for_schools():
    """The README's paragraph for a school without a build machine."""
    text = (ROOT / "README.md").read_text(encoding="utf-8")
    start = text.index("**For a school without a build machine**")
    return text[start:text.index("\n\n", start)]


class Release(PageTest):
    served = False

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.work = tempfile.TemporaryDirectory(prefix="pondrel-release-")
        archive = pathlib.Path(RELEASE) if RELEASE else pathlib.Path(cls.work.name) / f"pondrel-web-{VERSION}.zip"
        if not RELEASE:
            subprocess.run(["/usr/bin/python3", ROOT / "web" / "release.py", "--site", SITE, "--version", VERSION,
                            "--out", archive], check=True)
        cls.archive = archive
        with zipfile.ZipFile(archive) as z:
            cls.names = z.namelist()
            z.extractall(pathlib.Path(cls.work.name) / "unzipped")
        cls.top = pathlib.Path(cls.work.name) / "unzipped" / archive.stem

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()
        super().tearDownClass()

    def test_holds_what_the_readme_says_in_one_folder_named_by_its_version(self):
        said = readme_for_schools()
        named = re.findall(r"`([^`]+)`", said)
        self.assertIn(f"build-release/pondrel-web-{VERSION}.zip", named)
        self.assertEqual(self.archive.name, f"pondrel-web-{VERSION}.zip")
        self.assertEqual({n.split("/", 1)[0] for n in self.names}, {f"pondrel-web-{VERSION}"},
                         "one folder, for unzipping anywhere")
        parts = {n for n in named if n.endswith((".html", "/"))}
        self.assertEqual(parts, {"pondrel.html", "site/", "licences/"}, said)
        held = {p.name + ("/" if p.is_dir() else "") for p in self.top.iterdir()}
        self.assertEqual(held, parts, "the archive holds what the README names, and nothing else")

    def test_the_folder_is_the_built_site_and_the_page_alone_beside_it(self):
        served = {p.relative_to(SITE).as_posix(): p.read_bytes() for p in SITE.rglob("*") if p.is_file()}
        alone = served.pop("pondrel.html")
        site = self.top / "site"
        self.assertEqual({p.relative_to(site).as_posix(): p.read_bytes() for p in site.rglob("*") if p.is_file()}, served)
        self.assertEqual((self.top / "pondrel.html").read_bytes(), alone)

    def test_carries_the_licences_of_the_program_its_faces_and_what_is_compiled_in(self):
        licences = {p.name: p.read_text(encoding="utf-8") for p in (self.top / "licences").iterdir()}
        self.assertEqual(licences["pondrel.txt"], (ROOT / "LICENSE").read_text(encoding="utf-8"))
        for name, says in [("fonts-ipafont-gothic.txt", "IPA Font License"), ("fonts-reggae.txt", "License: OFL-1.1"),
                           ("libfreetype6.txt", "FreeType"), ("emscripten.txt", "Emscripten"),
                           ("libqrcodegencpp1.txt", "Project Nayuki")]:
            self.assertTrue(says in licences[name], f"{name} says {says}")

    def test_the_page_alone_opens_from_the_disk(self):
        self.open((self.top / "pondrel.html").as_uri())
        width, height, rgba = self.canvas_rgba()
        self.assertEqual((width, height), (629, 498))
        self.assertGreater(len(set(rgba[i:i + 4] for i in range(0, len(rgba), 4))), 2, "more than the background")
        self.assertNoConsoleErrors()

    def test_the_folder_serves_the_page(self):
        server = Server(self.top / "site")
        self.addCleanup(server.stop)
        self.open(server.url)
        width, height, _ = self.canvas_rgba()
        self.assertEqual((width, height), (629, 498))
        self.assertNoConsoleErrors()


if __name__ == "__main__":
    unittest.main()
