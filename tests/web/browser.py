"""The page in Debian's headless Chromium, driven through Debian's chromedriver: the site served
on loopback, controls found by their accessible names, real input sent through the browser."""
import base64
import functools
import http.server
import os
import pathlib
import shutil
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

SITE = pathlib.Path(os.environ.get("PONDREL_SITE", pathlib.Path(__file__).resolve().parents[2] / "build-web"))
# The desktop program, whose --export the canvas's pixels must equal.
DESKTOP = os.environ.get("PONDREL_DESKTOP", "")


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Server:
    """build-web/ on a free loopback port, stoppable, so that a test can go offline."""

    def __init__(self, folder):
        handler = functools.partial(QuietHandler, directory=str(folder))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        if self.httpd:
            self.httpd.shutdown()
            self.httpd.server_close()
            self.httpd = None


def chromium(width=1000, height=700, mobile=False):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="pondrel-chromium-")
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     f"--window-size={width},{height}", f"--user-data-dir={profile}", "--lang=ja",
                     "--no-first-run", "--disable-extensions"):
        options.add_argument(argument)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                              options=options)
    driver.pondrel_profile = profile
    return driver


class PageTest(unittest.TestCase):
    """A fresh browser for each test; the site served for the class."""

    served = True

    @classmethod
    def setUpClass(cls):
        if not (SITE / "index.html").exists():
            raise unittest.SkipTest(f"{SITE}/index.html is not built (scripts/web)")
        cls.server = Server(SITE) if cls.served else None

    @classmethod
    def tearDownClass(cls):
        if cls.server:
            cls.server.stop()

    # The page at the desktop window's design size, with the line of the menu bar and the links above it.
    VIEWPORT = (758, 498 + 16)

    def setUp(self):
        self.start_browser()
        self.addCleanup(self.close_browser)

    def start_browser(self):
        self.driver = chromium()
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": self.VIEWPORT[0], "height": self.VIEWPORT[1], "deviceScaleFactor": 1, "mobile": False})

    def close_browser(self):
        self.driver.quit()
        shutil.rmtree(self.driver.pondrel_profile, ignore_errors=True)

    def open(self, address="", ready=True):
        url = address if "://" in address else self.server.url + address
        self.driver.get(url)
        if ready:
            self.wait_until("document.body.dataset.ready === 'true'", f"{url} never became ready")

    def wait_until(self, script, message, timeout=10):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self.driver.execute_script("return " + script):
                return
            time.sleep(0.05)
        self.fail(message + "; console: " + repr(self.console()))

    def console(self):
        return self.driver.get_log("browser")

    def assertNoConsoleErrors(self):
        errors = [entry for entry in self.console() if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [], "the console reported errors")

    def control(self, name):
        """The element whose accessible name (aria-label) is the name."""
        found = self.driver.find_elements(By.CSS_SELECTOR, f'[aria-label="{name}"]')
        self.assertEqual(len(found), 1, f"one control named {name}")
        return found[0]

    def canvas_rgba(self, name="座標平面"):
        """The canvas's pixels as RGBA bytes, with its width and height."""
        canvas = self.control(name)
        data = self.driver.execute_script(
            "const c = arguments[0]; const d = c.getContext('2d').getImageData(0, 0, c.clientWidth, c.clientHeight).data;"
            "let s = ''; for (let i = 0; i < d.length; i += 32768)"
            "  s += String.fromCharCode.apply(null, d.subarray(i, i + 32768));"
            "return [c.clientWidth, c.clientHeight, btoa(s)];", canvas)
        return data[0], data[1], base64.b64decode(data[2])
