"""The browser edition's files: served, installed for offline use, and standing alone."""
import json
import unittest

from browser import SITE, PageTest, Server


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
        self.assertEqual(len(faces), 4, faces)
        self.assertEqual([f for f in faces if not f.endswith(": loaded")], [])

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


if __name__ == "__main__":
    unittest.main()
