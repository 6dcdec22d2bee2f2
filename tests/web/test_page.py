"""The browser edition's files: served, installed for offline use, and standing alone."""
import json
import os
import pathlib
import unittest

from fontTools.ttLib import TTFont

from browser import SITE, PageTest, Server

# The program's texts by face, as the page's faces were cut down to them.
TEXTS = os.environ.get("PONDREL_TEXTS", "")


class Served(PageTest):
    def test_draws_the_plane_with_no_console_error(self):
        self.open()
        width, height, rgba = self.canvas_rgba()
        self.assertEqual((width, height), (629, 498))
        self.assertGreater(len(set(rgba[i:i + 4] for i in range(0, len(rgba), 4))), 2, "more than the background")
        self.assertNoConsoleErrors()

    def test_takes_input_with_its_faces_in(self):
        # What the faces are when the page says it is ready, read in the same turn of its script:
        # a face still on its way would show its text blank, then change it under the pupil.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            new MutationObserver((_, observer) => {
              if (document.body?.dataset.ready !== "true") return;
              window.facesAtReady = [...document.fonts].map(face => face.family + ": " + face.status);
              observer.disconnect();
            }).observe(document, {attributes: true, subtree: true, attributeFilter: ["data-ready"]});"""})
        self.open()
        faces = self.driver.execute_script("return window.facesAtReady")
        self.assertEqual(len({f.split(": ")[0] for f in faces}), 4, faces)
        self.assertEqual([f for f in faces if not f.endswith(": loaded")], [])

    def test_ships_each_letter_of_a_face_once(self):
        # The picture's face is a TrueType file for FreeType; the page's text takes the letters it
        # holds from the same file, and only the rest from the face's woff2.
        self.open()
        faces = self.driver.execute_script("return window.pondrelAssets.faces")
        self.assertTrue(any("ttf" in face for face in faces), faces)
        for face in faces:
            with self.subTest(family=face["family"]):
                files = [face[kind] for kind in ("woff2", "ttf") if kind in face]
                letters = [set(TTFont(SITE / file).getBestCmap()) for file in files]
                if len(letters) == 2:
                    self.assertEqual(sorted(chr(c) for c in letters[0] & letters[1]), [], files)
                faces_css = self.driver.execute_script(
                    "return [...document.fonts].filter(f => f.family.replace(/\"/g, '') === arguments[0])"
                    ".map(f => f.status)", face["family"])
                self.assertEqual(faces_css, ["loaded"] * len(files))

    @unittest.skipUnless(TEXTS, "no texts of the program's (PONDREL_TEXTS)")
    def test_every_text_of_the_programs_shows_in_its_own_face(self):
        # A letter a face's files lack shows in a fallback face: every text the program shows
        # (web/Texts.cpp) has each of its letters in its face, and the picture's in the file
        # FreeType draws with.
        self.open()
        faces = {face["desktop"]: face for face in self.driver.execute_script("return window.pondrelAssets.faces")}
        texts = json.loads(pathlib.Path(TEXTS).read_text(encoding="utf-8"))
        self.assertTrue(all(face["texts"] for face in texts["faces"]), "every face shows something")
        for shown in texts["faces"]:
            face = faces[shown["family"]]
            cmaps = {kind: set(TTFont(SITE / face[kind]).getBestCmap()) for kind in ("woff2", "ttf") if kind in face}
            for kind, texts_of_kind, holds in [("texts", shown["texts"], set().union(*cmaps.values())),
                                               ("drawn", shown["drawn"], cmaps.get("ttf", set()))]:
                for text in texts_of_kind:
                    with self.subTest(family=shown["family"], kind=kind, text=text):
                        lacking = sorted({c for c in text if c.isprintable() and ord(c) not in holds})
                        self.assertEqual(lacking, [])

    def test_installable_with_the_programs_icon(self):
        self.open()
        manifest = json.loads((SITE / "manifest.webmanifest").read_text(encoding="utf-8"))
        self.assertEqual(manifest["name"], "ポンドレル")
        sides = {icon["sizes"] for icon in manifest["icons"]}
        self.assertIn("256x256", sides)
        link = self.driver.execute_script("return document.querySelector('link[rel=manifest]').href")
        self.assertTrue(link.endswith("manifest.webmanifest"))

    def test_opens_offline_after_the_first_visit(self):
        # A server of its own to stop: the class's serves the other tests, whatever their order.
        server = Server(SITE)
        self.addCleanup(server.stop)
        self.open(server.url)
        self.wait_until("navigator.serviceWorker.controller !== null || "
                        "(navigator.serviceWorker.ready.then(() => location.reload()), false)",
                        "the service worker never took the page", timeout=15)
        self.wait_until("document.body.dataset.ready === 'true'", "the page did not start again")
        server.stop()
        self.driver.refresh()
        self.wait_until("document.body.dataset.ready === 'true'", "the page did not open offline")
        width, height, rgba = self.canvas_rgba()
        self.assertEqual((width, height), (629, 498))
        loaded = self.driver.execute_async_script(
            "document.fonts.load('12px \"Pondrel PGothic\"').then(f => arguments[0](f.length), () => arguments[0](-1))")
        self.assertEqual(loaded, 1, "the page's face came from the cache")


class StandingAlone(PageTest):
    served = False

    def test_opens_from_disk_with_no_server(self):
        self.open((SITE / "pondrel.html").as_uri())
        served = self.canvas_rgba()
        self.assertEqual(served[:2], (629, 498))
        self.assertNoConsoleErrors()
        self.assertLessEqual((SITE / "pondrel.html").stat().st_size, 600 * 1024)


# Each page (the served one, and the one that stands alone) with each feature a browser may lack.
OLD_BROWSERS = [
    ("index.html", "WebAssembly", "delete window.WebAssembly"),
    ("index.html", "<dialog>", "delete HTMLDialogElement.prototype.showModal"),
    ("index.html", "ResizeObserver", "delete window.ResizeObserver"),
    ("pondrel.html", "DecompressionStream", "delete window.DecompressionStream"),
    ("pondrel.html", "WebAssembly", "window.WebAssembly = undefined"),
]


class OldBrowsers(PageTest):
    def test_a_missing_feature_is_named_in_japanese_instead_of_a_blank_page(self):
        for page, feature, removal in OLD_BROWSERS:
            with self.subTest(page=page, feature=feature):
                # A fresh browser for each case: the removal stays with the one it was given to.
                self.close_browser()
                self.start_browser()
                self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": removal})
                self.open(page, ready=False)
                self.wait_until("!document.getElementById('Unsupported').hidden", "the page said nothing")
                said = self.driver.find_element("id", "Unsupported")
                self.assertTrue(said.is_displayed())
                self.assertIn(f"ポンドレルが使う {feature} が、このブラウザにはありません。", said.text)
                self.assertIn("Safari の 16.4 以降", said.text)
                self.assertFalse(self.driver.find_element("id", "FormMain").is_displayed())
                self.assertNoConsoleErrors()

    def test_the_served_page_needs_no_decompression(self):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.DecompressionStream"})
        self.open("index.html")
        self.assertTrue(self.driver.find_element("id", "Unsupported").get_attribute("hidden") is not None)


# What a later change might slip into the page: each is refused and reported, and none runs.
INJECTIONS = [
    ("script-src-elem", "const s = document.createElement('script'); s.textContent = 'window.ran = true'; "
                        "document.body.append(s);"),
    ("script-src-elem", "const s = document.createElement('script'); s.src = 'https://example.invalid/x.js'; "
                        "s.onload = () => { window.ran = true; }; document.body.append(s);"),
    ("style-src-elem", "const s = document.createElement('style'); s.textContent = 'body { --ran: 1 }'; "
                       "document.head.append(s); window.ran = getComputedStyle(document.body).getPropertyValue('--ran') !== '';"),
    ("img-src", "const i = new Image(); i.onload = () => { window.ran = true; }; i.src = 'http://127.0.0.2:9/x.png';"),
    ("script-src", "setTimeout('window.ran = true');"),
]


class SecurityPolicy(PageTest):
    def test_each_page_satisfies_its_policy_and_refuses_what_it_does_not_hold(self):
        for page in ("index.html", "pondrel.html"):
            self.open(page)
            # The worked example, so that the program's whole road (its error box too) has run.
            self.driver.execute_script("history.replaceState(null, '', '?vertices=0,0+4,0+4,2+0,4&go')")
            self.driver.refresh()
            self.wait_until("document.body.dataset.ready === 'true'", "the page did not start again")
            self.assertEqual(self.driver.execute_script("return window.pondrelRefused"), [], page)
            self.assertNoConsoleErrors()
            for directive, injection in INJECTIONS:
                with self.subTest(page=page, injection=injection):
                    self.driver.execute_script("window.ran = false; window.pondrelRefused.length = 0;" + injection)
                    self.wait_until("window.pondrelRefused.length > 0", "the policy reported nothing")
                    self.assertEqual(self.driver.execute_script("return [window.ran, window.pondrelRefused]"),
                                     [False, [directive]])
            self.console()  # what the refusals said, read before the next page


if __name__ == "__main__":
    unittest.main()
