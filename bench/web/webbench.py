#!/usr/bin/python3
"""The browser edition's speed and size, in Debian's headless Chromium on this machine, beside a
peer page (peer.html: the same plane drawn by JSXGraph, SVG) and a bare page (floor.html):

  sizes     every file the site holds for a first visit (the service worker's list and the
            worker itself), raw and brotli at quality 11; what a first visit transfers, counted
            at the server, each file as often as it is sent under whatever address (the folder's,
            index.html, one with a figure), against the aim; pondrel.html, which stands alone;
  start     navigation to the frame after the page's first picture (its pondrel-ready mark, the
            faces in), cold (a fresh profile) and warm (the second visit), ours, the peer and the
            floor in turn, at 1280×800, 1920×1080 and 3840×2160;
  latency   a click on the plane, Go, Tab out of a vertex box, a new size of the page and a step
            of A dragged with the construction shown, from the input's timeStamp to the next
            animation frame after the page's handler (a new size: to the frame after the one
            that draws it), ours and the peer in turns of a few samples each, at the same three
            sizes;
  memory    the WebAssembly heap and the JS heap before and after 10,000 refreshes.

Everything runs at normal priority, as users run the page. --rows FILE writes the figures for
bench/table.py, which prints them beside their targets.
  bench/web/webbench.py [--site build-web] [--rounds 4] [--samples 60] [--refreshes 10000]
"""
import argparse
import collections
import functools
import http.server
import json
import os
import pathlib
import shutil
import statistics
import sys
import tempfile
import threading
import time

import brotli

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))
from browser import QuietHandler, Server, chromium  # noqa: E402  (the tests' server and browser)

FULL_HD = (1920, 1080)
VIEWPORTS = ((1280, 800), FULL_HD, (3840, 2160))
FRAME_MS = 1000 / 60
MARK = "pondrel-ready"


def kb(n):
    return f"{n / 1000:.1f} KB"


# ---- Sizes.

def first_visit_files(site):
    """The files the service worker caches (the page's own first requests among them), and the
    worker's script, which the browser fetches too."""
    worker = (site / "sw.js").read_text(encoding="utf-8")
    listed = json.loads(worker.split("const FILES = ", 1)[1].split(";\n", 1)[0])
    files = ["index.html" if f == "./" else f for f in listed] + ["sw.js"]
    return list(dict.fromkeys(files))


def sizes(site):
    rows = []
    for name in first_visit_files(site):
        data = (site / name).read_bytes()
        rows.append((name, len(data), len(brotli.compress(data, quality=11))))
    single = (site / "pondrel.html").read_bytes()
    return rows, (len(single), len(brotli.compress(single, quality=11)))


# ---- Start: navigation to the ready mark, ours against the floor.

# Read by a script the browser runs before each page's own, so that the page exposes nothing:
# - the module keeps its memory to itself: its one WebAssembly.Memory is caught as it starts, and
#   the moment is marked, to show where the start's time goes;
# - the ready mark comes when the picture is on the canvas and the boxes take input, while the
#   faces of the panel's captions and buttons may still be on their way (their text blank until
#   then): "drawn" is the frame after the faces the page uses are in, for the page and the floor alike.
INSTRUMENT = """
const keep = result => {
  for (const value of Object.values((result.instance || result).exports))
    if (value instanceof WebAssembly.Memory) window.benchMemory = value;
  performance.mark("bench-wasm");
  return result;
};
for (const name of ["instantiate", "instantiateStreaming"]) {
  const original = WebAssembly[name];
  WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(keep);
}
const mark = performance.mark.bind(performance);
performance.mark = (name, ...rest) => {
  const entry = mark(name, ...rest);
  if (name === "%s")
    document.fonts.ready.then(() => requestAnimationFrame(() => mark("bench-drawn")));
  return entry;
};
""" % MARK


def browser(viewport):
    driver = chromium(*viewport)
    set_viewport(driver, *viewport)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": INSTRUMENT})
    return driver


def close(driver):
    driver.quit()
    shutil.rmtree(driver.pondrel_profile, ignore_errors=True)


def ready_ms(driver, url, timeout=30, mark=MARK):
    """Navigates and returns the mark's time from the navigation's start, in ms."""
    driver.get(url)
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        at = mark_ms(driver, mark)
        if at is not None:
            return at
        time.sleep(0.01)
    raise RuntimeError(f"{url} set no {MARK} mark in {timeout} s: {driver.get_log('browser')}")


def mark_ms(driver, mark):
    return driver.execute_script("const m = performance.getEntriesByName(arguments[0]); return m.length ? m[0].startTime : null;", mark)


# How every snippet finds the plane: by its accessible name, as a pupil's screen reader does.
PLANE = """const plane = document.querySelector('[aria-label="座標平面"]');
"""


def plane_size(url, viewport):
    driver = browser(viewport)
    try:
        ready_ms(driver, url)
        return driver.execute_script(PLANE + "return [plane.clientWidth, plane.clientHeight];")
    finally:
        close(driver)


class CountingServer(Server):
    """The served folder, counting the requests for each file, under whatever address (a first visit
    asks once for each), and noting each file sent whole, once for each time it is sent."""

    def __init__(self, folder):
        counts = self.counts = collections.Counter()
        sent = self.sent = []
        root = pathlib.Path(folder)

        class Handler(QuietHandler):
            def do_GET(self):
                file = pathlib.Path(self.translate_path(self.path))
                if file.is_dir():
                    file = file / "index.html"
                name = file.relative_to(root).as_posix() if file.is_relative_to(root) else self.path
                self.pondrel_code = None
                super().do_GET()
                counts[name] += 1
                if self.pondrel_code == 200:
                    sent.append(name)

            def send_response(self, code, message=None):
                self.pondrel_code = code
                super().send_response(code, message)

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=str(folder)))
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()


def first_visit(server, url, quiet=3.0, timeout=60):
    """The files a first visit in a fresh profile transfers, one entry for each time one is sent:
    the page's own requests and the service worker's, until it is ready and the server has been
    asked for nothing more for a few seconds (the browser fetches the manifest and icons late)."""
    driver = browser(VIEWPORTS[0])
    try:
        server.counts.clear()
        server.sent.clear()
        ready_ms(driver, url)
        driver.execute_async_script("const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
        end = time.monotonic() + timeout
        seen, since = -1, time.monotonic()
        while time.monotonic() - since < quiet and time.monotonic() < end:
            if sum(server.counts.values()) != seen:
                seen, since = sum(server.counts.values()), time.monotonic()
            time.sleep(0.1)
        return list(server.sent)
    finally:
        close(driver)


def start_rounds(server, pages, viewport, rounds):
    """Cold and warm times to the drawn frame for each page, the pages taking turns in each round
    so that the machine's load falls on all alike; each page's visits have a browser with a fresh
    profile. Ours's first visit counts the server's answers for each file until its service worker
    is ready: the most any file was asked for in any round."""
    times = {(name, kind): [] for name in pages for kind in ("cold", "warm")}
    most = collections.Counter()
    for _ in range(rounds):
        for name, url in pages.items():
            driver = browser(viewport)
            try:
                server.counts.clear()
                times[name, "cold"].append(ready_ms(driver, url, mark="bench-drawn"))
                if name == "ours":
                    # The second visit is the one the service worker serves, once it is active.
                    driver.execute_async_script(
                        "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
                    for path, n in server.counts.items():
                        most[path] = max(most[path], n)
                times[name, "warm"].append(ready_ms(driver, url, mark="bench-drawn"))
            finally:
                close(driver)
    return times, most


# ---- Latency: input → the next frame after the handler, ours and the peer in turns.

# Listeners added after the page's own, on the same targets or above them, run after them: the
# time they take is the handler's; the next animation frame after them is the frame that shows
# the new picture. A new size is handled in the frame its resize event starts (ours draws in a
# ResizeObserver's callback, after that frame's animation callbacks): the frame after is waited for.
PROBE = PLANE + """
window.benchSamples = [];
function probe(kind, event, frames) {
  const handled = performance.now();
  const after = () => {
    window.benchSamples.push([kind, handled - event.timeStamp, performance.now() - event.timeStamp, window.benchPutSince]);
    window.benchPutSince = 0;
  };
  requestAnimationFrame(frames === 2 ? () => requestAnimationFrame(after) : after);
}
plane.addEventListener("pointerdown", event => probe("click", event, 1));
document.addEventListener("click", event => { if (event.target.id === "BitBtnGo") probe("go", event, 1); });
document.addEventListener("keydown", event => { if (event.key === "Tab") probe("exit", event, 1); });
window.addEventListener("resize", event => probe("resize", event, 2));
// Only the drag's moves: the pointer crossing the plane to press is none. On the plane itself, as
// JSXGraph stops a drag's moves there.
plane.addEventListener("pointermove", event => { if (window.benchDragging && event.buttons) probe("drag", event, 1); });
// F8 and Shift+F8: the construction's next stage or the one before.
document.addEventListener("keydown", event => { if (event.code === "F8") probe("stage", event, 1); });
// How much of the canvas each step puts: the changed rectangles, not the plane; and, with each
// sample, the pixels put since the sample before, the step's own.
const put = CanvasRenderingContext2D.prototype.putImageData;
window.benchPut = [];
window.benchPutSince = 0;
CanvasRenderingContext2D.prototype.putImageData = function (data, x, y, left, top, width, height) {
  const pixels = width === undefined ? data.width * data.height : width * height;
  window.benchPut.push(pixels);
  window.benchPutSince += pixels;
  return put.apply(this, arguments);
};
"""

# Waits for the frame after the one the last input drew, so that samples do not overlap.
SETTLE = "const done = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(done));"

# The same wait, then the next of the points (from the i-th on) where the plane is uncovered: our
# note shows again beside the figure now and then.
OPEN_POINT = PLANE + """
const [points, i] = arguments, done = arguments[arguments.length - 1];
requestAnimationFrame(() => requestAnimationFrame(() => {
  for (let k = 0; k < points.length; ++k) {
    const point = points[(i + k) % points.length];
    if (document.elementFromPoint(...point) === plane) return done(point);
  }
  done(points[i % points.length]);
}));
"""

# The same wait, then the middle of Go.
GO_BUTTON = """
const done = arguments[arguments.length - 1];
requestAnimationFrame(() => requestAnimationFrame(() => {
  const r = document.getElementById("BitBtnGo").getBoundingClientRect();
  done([r.left + r.width / 2, r.top + r.height / 2]);
}));
"""

BOX = "document.querySelector('[aria-label=\"頂点A x座標\"]')"

KINDS = (("click", "click on the plane"), ("go", "Go"), ("exit", "Tab out of a vertex box"),
         ("resize", "a new size, to the frame after"))


def mouse(driver, kind, x, y, held=False):
    parameters = {"type": kind, "x": x, "y": y, "button": "left",
                  "buttons": 1 if kind == "mousePressed" or held else 0}
    if kind != "mouseMoved":
        parameters["clickCount"] = 1
    driver.execute_cdp_cmd("Input.dispatchMouseEvent", parameters)


def click(driver, x, y):
    for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
        mouse(driver, kind, x, y)


def tab(driver):
    for kind in ("rawKeyDown", "keyUp"):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": "Tab", "code": "Tab", "windowsVirtualKeyCode": 9, "nativeVirtualKeyCode": 9})


def function_key(driver, n, shift=False):
    for kind in ("rawKeyDown", "keyUp"):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": f"F{n}", "code": f"F{n}", "windowsVirtualKeyCode": 111 + n,
            "nativeVirtualKeyCode": 111 + n, "modifiers": 8 if shift else 0})


def set_viewport(driver, width, height):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


def plane_points(driver):
    """A convex quadrilateral's corners around the plane's middle, A to D clockwise from the top left."""
    left, top, width, height = driver.execute_script(
        PLANE + "const r = plane.getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height];")
    cx, cy = left + width / 2, top + height / 2
    return [(cx + dx + 0.5, cy + dy + 0.5) for dx, dy in ((-300, -200), (250, -150), (200, 220), (-260, 180))]


class Session:
    """One page in a browser of its own at the viewport, its probe installed, the figure made
    the quadrilateral of plane_points, A to place next (the first click also hides our note)."""

    def __init__(self, url, viewport):
        self.viewport = viewport
        self.driver = browser(viewport)
        ready_ms(self.driver, url)
        self.driver.execute_script(PROBE)
        self.points = plane_points(self.driver)
        self.i = 0
        for k in range(4):
            click(self.driver, *self.driver.execute_async_script(OPEN_POINT, self.points, k))
        self.driver.execute_async_script(SETTLE)
        self.driver.execute_script("window.benchSamples = []; window.benchPut = []; window.benchPutSince = 0;")

    def step(self):
        """A click placing the next vertex near its corner, Go, Tab out of A's x box with a new
        value, and a new width of the page, one pixel narrower every other time."""
        d, i = self.driver, self.i
        self.i += 1
        jitter = 7 * (i // 4 % 3)
        points = [(x + jitter, y + jitter) for x, y in self.points]
        click(d, *d.execute_async_script(OPEN_POINT, points, i % 4))
        click(d, *d.execute_async_script(GO_BUTTON))
        d.execute_async_script(SETTLE)
        d.execute_script(f"const b = {BOX}; b.focus(); b.value = '{-4 - i % 3}';")
        tab(d)
        d.execute_async_script(SETTLE)
        set_viewport(d, self.viewport[0] - (i & 1 ^ 1), self.viewport[1])
        d.execute_async_script(SETTLE)

    def samples(self):
        errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        if errors:
            raise RuntimeError(f"the console reported errors: {errors}")
        return self.driver.execute_script("return [window.benchSamples, window.benchPut];")

    def close(self):
        close(self.driver)


def in_turns(kind, pages, viewport, samples, turn=5):
    """Each page's samples from sessions of the kind, the pages taking turns of a few steps each,
    so that the machine's load falls on all alike."""
    sessions = {}
    try:
        for name, url in pages.items():
            sessions[name] = kind(url, viewport)
        for _ in range(max(1, samples // turn)):
            for session in sessions.values():
                for _ in range(turn):
                    session.step()
        return {name: session.samples() for name, session in sessions.items()}
    finally:
        for session in sessions.values():
            session.close()


# Where A is drawn, in the viewport: the peer's from JSXGraph's board, ours at the origin, the
# middle of the plane (ours takes the pixel under the pointer, the pixel's left top corner).
VERTEX_A = PLANE + """
const r = plane.getBoundingClientRect();
if (window.JXG) {
  const board = Object.values(JXG.boards)[0], [, x, y] = board.elementsByName.A.coords.scrCoords;
  return [r.left + x, r.top + y];
}
return [r.left + Math.floor(r.width / 2) + 0.5, r.top + Math.floor(r.height / 2) + 0.5];
"""

# A's boxes, which both pages write on each step of a drag: a step that left them was no step.
A_BOXES = "return ['x', 'y'].map(a => document.querySelector(`[aria-label=\"頂点A ${a}座標\"]`).value).join();"


class DragSession:
    """One page in a browser of its own at the viewport, showing the worked example with its
    construction, its note (where it has one) hidden by Tab, A pressed where it is drawn and held
    down. Each step moves the pointer to the next of eight pixels up and to the right of the press,
    never the pixel of the step before, so that each draws the construction again. Its samples:
    the steps' times, and how many steps left A where it was (JSXGraph skips moves closer
    together than its frame rate allows)."""

    def __init__(self, url, viewport):
        d = self.driver = browser(viewport)
        ready_ms(d, url)
        d.execute_script(PROBE)
        if d.execute_script("const note = document.getElementById('MemoSetsumei'); return !!note && !note.hidden;"):
            tab(d)
            d.execute_async_script(SETTLE)
        self.x, self.y = d.execute_script(VERTEX_A)
        mouse(d, "mouseMoved", self.x, self.y)
        mouse(d, "mousePressed", self.x, self.y)
        d.execute_async_script(SETTLE)
        d.execute_script("window.benchSamples = []; window.benchPut = []; window.benchDragging = true;")
        self.i = 0
        self.at = d.execute_script(A_BOXES)
        self.still = 0

    def step(self):
        d, k = self.driver, 1 + self.i % 8
        self.i += 1
        mouse(d, "mouseMoved", self.x + k, self.y - k, held=True)
        d.execute_async_script(SETTLE)
        at = d.execute_script(A_BOXES)
        self.still += at == self.at
        self.at = at

    def samples(self):
        self.driver.execute_script("window.benchDragging = false;")
        mouse(self.driver, "mouseReleased", self.x, self.y)
        errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        if errors:
            raise RuntimeError(f"the console reported errors: {errors}")
        return [s[2] for s in self.driver.execute_script("return window.benchSamples;") if s[0] == "drag"], self.still

    def close(self):
        close(self.driver)


class StageSession:
    """Ours alone (the peer has no stages), showing stage 1 of the worked example's construction,
    its note hidden by Tab. Each step is F8 to the next stage, or Shift+F8 back once at the last,
    to and fro between stages 1 and 13, each with its caption. Its samples: the steps' times and
    the pixels each put on the canvas."""

    def __init__(self, url, viewport):
        d = self.driver = browser(viewport)
        ready_ms(d, url)
        d.execute_script(PROBE)
        tab(d)
        d.execute_async_script(SETTLE)
        d.execute_script("window.benchSamples = []; window.benchPut = []; window.benchPutSince = 0;")
        self.stage, self.by = 1, 1

    def step(self):
        if not 1 <= self.stage + self.by <= 13:
            self.by = -self.by
        function_key(self.driver, 8, shift=self.by < 0)
        self.stage += self.by
        self.driver.execute_async_script(SETTLE)

    def samples(self):
        errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        if errors:
            raise RuntimeError(f"the console reported errors: {errors}")
        return [s for s in self.driver.execute_script("return window.benchSamples;") if s[0] == "stage"]

    def close(self):
        close(self.driver)


def percentile(values, p):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, max(0, round(p / 100 * len(ordered) + 0.5) - 1))]


# ---- Memory over many refreshes.

def wasm_heap(driver):
    return driver.execute_script("return window.benchMemory.buffer.byteLength;")


def js_heap(driver):
    driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    return driver.execute_cdp_cmd("Runtime.getHeapUsage", {})["usedSize"]


# One refresh is a vertex box left with a valid figure, then a click placing the selected vertex;
# both are the page's own handlers, run by focus changes and pointer events in the page.
REFRESH = PLANE + """
const [count, points] = arguments, done = arguments[arguments.length - 1];
const box = document.querySelector('[aria-label="頂点A x座標"]');
const other = document.querySelector('[aria-label="頂点A y座標"]');
for (let i = 0; i < count; ++i) {
  box.focus();
  box.value = String(-1 - i % 3);
  other.focus();
  const [x, y] = points[i % points.length];
  for (const type of ["pointermove", "pointerdown"])
    plane.dispatchEvent(new PointerEvent(type, {clientX: x, clientY: y, bubbles: true, cancelable: true}));
}
requestAnimationFrame(() => done(true));
"""


def memory(base, refreshes):
    driver = browser(FULL_HD)
    try:
        ready_ms(driver, base + "?vertices=0,0+4,0+4,2+0,4")
        points = plane_points(driver)
        click(driver, *points[0])
        driver.set_script_timeout(600)
        driver.execute_async_script(REFRESH, 100, points)  # the first refreshes grow what they need
        readings = [(0, wasm_heap(driver), js_heap(driver))]
        step = max(1, refreshes // 4)
        done = 0
        while done < refreshes:
            batch = min(step, refreshes - done)
            for start in range(0, batch, 500):
                driver.execute_async_script(REFRESH, min(500, batch - start), points)
            done += batch
            readings.append((done, wasm_heap(driver), js_heap(driver)))
        value = driver.execute_script("return document.querySelector('[aria-label=\"頂点A x座標\"]').value;")
        errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        if errors or driver.execute_script("return document.querySelector('dialog').open;"):
            raise RuntimeError(f"the refreshes raised errors: {errors}")
        return readings, value
    finally:
        close(driver)


# ---- The figures.

def verdict(ok):
    return "met" if ok else "MISSED"


def spread(values, p, parts=3):
    """The percentile over each third of the run, in the order taken: how much the machine moved it."""
    size = max(1, len(values) // parts)
    each = [percentile(values[k:k + size], p) for k in range(0, size * parts, size) if values[k:k + size]]
    return min(each), max(each)


def summary(values):
    return {"p50": percentile(values, 50), "p95": percentile(values, 95), "n": len(values),
            "p50_spread": spread(values, 50), "p95_spread": spread(values, 95)}


def latency_row(size, label, ours, theirs):
    """Prints one kind's line in the latency table and returns its row, or None without samples."""
    if not ours or not theirs:
        print(f"  {label:<32} no samples (ours {len(ours)}, peer {len(theirs)})")
        return None
    o, t = summary(ours), summary(theirs)
    print(f"  {label:<32}{o['p50']:>9.1f}{o['p95']:>7.1f}{t['p50']:>10.1f}{t['p95']:>7.1f}"
          f"{o['p95'] / t['p95']:>9.2f}×   ({o['n']} and {t['n']} samples)")
    return {"measure": f"browser {size}: {label}", "unit": "ms", "ours": o, "peer": {"name": "JSXGraph", **t}}


def size_name(viewport):
    return f"{viewport[0]}×{viewport[1]}"


def main():
    args = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    args.add_argument("--site", default=str(ROOT / "build-web"))
    args.add_argument("--rounds", type=int, default=4)
    args.add_argument("--samples", type=int, default=60)
    args.add_argument("--refreshes", type=int, default=10000)
    args.add_argument("--sizes", default=",".join(f"{w}x{h}" for w, h in VIEWPORTS), help="the viewports, WxH,…")
    args.add_argument("--only", choices=["start", "latency", "memory"], help="run only this part (the sizes always)")
    args.add_argument("--rows", help="write the figures to this file as JSON, for bench/table.py")
    a = args.parse_args()
    site = pathlib.Path(a.site)
    if not (site / "index.html").exists():
        sys.exit(f"{site}/index.html is not built (scripts/web)")
    peer = HERE / "node_modules" / "jsxgraph" / "distrib"
    if not (peer / "jsxgraphcore.js").exists():
        sys.exit(f"{peer} is missing: npm ci in {HERE} (scripts/bench does it)")
    viewports = [tuple(int(n) for n in v.split("x")) for v in a.sizes.split(",")]
    rows = []

    load_before = os.getloadavg()
    print(f"Browser edition, headless Chromium; {os.cpu_count()} cores, load average before "
          + " ".join(f"{x:.2f}" for x in load_before))

    files, single = sizes(site)
    raw, packed = sum(r[1] for r in files), sum(r[2] for r in files)
    print(f"\nSizes, the files a first visit needs ({len(files)} files; brotli quality 11):")
    print(f"  {'file':<28}{'raw':>11}{'brotli':>11}")
    for name, r, b in sorted(files, key=lambda r: -r[2]):
        print(f"  {name:<28}{kb(r):>11}{kb(b):>11}")
    print(f"  {'total':<28}{kb(raw):>11}{kb(packed):>11}")
    print(f"  {'pondrel.html (stands alone)':<28}{kb(single[0]):>11}{kb(single[1]):>11}"
          f"   target ≤ 600 KB raw: {verdict(single[0] <= 600_000)}")

    # The floor and the peer are served beside the site's files, from a folder of links to them.
    with tempfile.TemporaryDirectory(prefix="pondrel-webbench-") as folder:
        served = pathlib.Path(folder)
        for entry in site.iterdir():
            (served / entry.name).symlink_to(entry.resolve())
        index = (site / "index.html").read_text(encoding="utf-8")
        faces = index[index.index('<style id="faces">'):]
        faces = faces[:faces.index("</style>") + len("</style>")]
        # The letters the page takes from the picture's TrueType faces, which its script adds.
        assets = json.loads(index.split("window.pondrelAssets = ", 1)[1].split(";</script>", 1)[0])
        faces += f"\n<script>window.floorFaces = {json.dumps([f for f in assets['faces'] if 'ttf' in f])};</script>"
        (served / "floor.html").write_text((HERE / "floor.html").read_text(encoding="utf-8")
                                           .replace("<!--FACES-->", faces), encoding="utf-8")
        (served / "peer.html").symlink_to(HERE / "peer.html")
        (served / "jsxgraph").symlink_to(peer)
        server = CountingServer(served)
        runs = lambda part: a.only in (None, part)
        figure = "?vertices=0,0+4,0+4,2+0,4"
        try:
            # What a first visit transfers, counted at the server: at the folder's address, and at
            # a teacher's link with a figure, whose page the browser keeps under another address.
            print("\nA first visit, every file the server sends, each time it sends it (brotli quality 11):")
            for address in ("", f"index.html{figure}&go"):
                transfers = first_visit(server, server.url + address)
                packed_sizes = {name: len(brotli.compress((served / name).read_bytes(), quality=11))
                                for name in set(transfers)}
                total = sum(packed_sizes[name] for name in transfers)
                counted = collections.Counter(transfers)
                print(f"  /{address}: {len(transfers)} transfers of {len(counted)} files, {kb(total)} brotli"
                      f"   target ≤ 300 KB brotli: {verdict(total <= 300_000)}"
                      + "".join(f"\n    {name} sent {n}×" for name, n in sorted(counted.items()) if n > 1))
                rows.append({"measure": f"first visit at /{address.split('?')[0]}{'?…' if '?' in address else ''}, "
                                        "brotli total of every transfer", "unit": "KB",
                             "ours": {"value": total / 1000}, "target": "≤ 300 KB", "met": total <= 300_000,
                             "note": ", ".join(f"{name} sent {n}×" for name, n in sorted(counted.items()) if n > 1)})
            for viewport in viewports:
                plane = plane_size(server.url, viewport)
                size = size_name(viewport)
                print(f"\n{size}, plane {plane[0]}×{plane[1]}")
                if runs("start"):
                    pages = {"ours": server.url, "peer": f"{server.url}peer.html{figure}",
                             "floor": f"{server.url}floor.html?w={plane[0]}&h={plane[1]}"}
                    times, most = start_rounds(server, pages, viewport, a.rounds)
                    print(f"  Start, navigation → the frame after the first picture (faces in), medians of {a.rounds}"
                          f" rounds, ours, the peer and the floor in turn:")
                    for kind in ("cold", "warm"):
                        med = {name: statistics.median(times[name, kind]) for name in pages}
                        ranges = {name: (min(times[name, kind]), max(times[name, kind])) for name in pages}
                        print(f"  {kind:<6}" + "".join(f"{name} {med[name]:.0f} ms ({ranges[name][0]:.0f}–{ranges[name][1]:.0f})   "
                                                       for name in pages))
                        rows.append({"measure": f"browser {size}: start, {kind}", "unit": "ms",
                                     "ours": {"p50": med["ours"], "range": ranges["ours"]},
                                     "peer": {"name": "JSXGraph", "p50": med["peer"], "range": ranges["peer"]},
                                     "floor": {"name": "bare page", "p50": med["floor"]}})
                    twice = sorted(f"{path} ({n}×)" for path, n in most.items() if n > 1)
                    print(f"  a first visit asked for {len(most)} files, each once: {verdict(not twice)}"
                          + (f" — more than once: {', '.join(twice)}" if twice else ""))
                    rows.append({"measure": f"browser {size}: first visit, each file fetched once", "unit": "",
                                 "ours": {"value": max(most.values(), default=0)}, "target": "each once",
                                 "met": not twice, "note": ", ".join(twice)})
                if runs("latency"):
                    got = in_turns(Session, {"ours": server.url + figure, "peer": f"{server.url}peer.html{figure}"},
                                   viewport, a.samples)
                    print(f"  Input → next animation frame after the handler (ms), {a.samples} samples each, in turns"
                          f" of 5:\n  {'':<32}{'ours p50':>9}{'p95':>7}{'peer p50':>10}{'p95':>7}{'ratio p95':>10}")
                    (got_ours, put), (got_peer, _) = got["ours"], got["peer"]
                    for kind, label in KINDS:
                        row = latency_row(size, label, [s[2] for s in got_ours if s[0] == kind],
                                          [s[2] for s in got_peer if s[0] == kind])
                        if not row:
                            continue
                        o, t = row["ours"], row["peer"]
                        if kind in ("click", "go") and viewport == (3840, 2160):
                            row["target"] = "p95 ≤ 16.7 ms and ≤ 1.0× JSXGraph"
                            row["met"] = o["p95"] <= FRAME_MS and o["p95"] <= t["p95"]
                        elif kind in ("click", "go") and viewport == (1280, 800):
                            row["target"] = "ahead of JSXGraph (p50 and p95)"
                            row["met"] = o["p50"] < t["p50"] and o["p95"] < t["p95"]
                        rows.append(row)
                    # The worked example with Go, as ours starts from its address with &go.
                    dragged = in_turns(DragSession, {"ours": f"{server.url}{figure}&go",
                                                     "peer": f"{server.url}peer.html{figure}&go"}, viewport, a.samples)
                    (ours, ours_still), (theirs, peer_still) = dragged["ours"], dragged["peer"]
                    row = latency_row(size, "drag step", ours, theirs)
                    if row:
                        if ours_still or peer_still:
                            row["note"] = f"A stayed put for {ours_still} of ours' steps and {peer_still} of the peer's"
                            print(f"  {'':<32} {row['note']}")
                        rows.append(row)
                    # A stage step, beside Go in the same table: its time and the share of the plane it puts.
                    plane_pixels = plane[0] * plane[1]
                    stages = in_turns(StageSession, {"ours": f"{server.url}{figure}&stage=1"}, viewport, a.samples)["ours"]
                    go = [s for s in got_ours if s[0] == "go"]
                    if stages and go:
                        o, g = summary([s[2] for s in stages]), summary([s[2] for s in go])
                        shares = [percentile([s[3] for s in samples], 50) / plane_pixels for samples in (stages, go)]
                        print(f"  {'F8 to the next stage':<32}{o['p50']:>9.1f}{o['p95']:>7.1f}   beside ours' Go"
                              f" {g['p50']:.1f} / {g['p95']:.1f}; each puts a median {shares[0]:.1%} of the plane,"
                              f" Go {shares[1]:.1%}")
                        rows.append({"measure": f"browser {size}: F8 to the next stage", "unit": "ms", "ours": o,
                                     "floor": {"name": "ours' Go", **g},
                                     "note": f"puts {shares[0]:.1%} of the plane, Go {shares[1]:.1%}"})
                    # A new size puts the whole plane; the other steps only what changed.
                    print(f"  ours put on the canvas {len(put)} times, a median {percentile(put, 50) / plane_pixels:.1%}"
                          f" of the plane (the largest {max(put) / plane_pixels:.0%}, a new size)")
            if runs("memory"):
                readings, value = memory(server.url, a.refreshes)
        finally:
            server.stop()

    if runs("memory"):
        print(f"\nMemory over {a.refreshes} refreshes (a vertex box left with a valid figure, and a click), full HD:")
        print(f"  {'refreshes':>10}{'wasm heap':>14}{'JS heap':>12}")
        for done, wasm, js in readings:
            print(f"  {done:>10}{kb(wasm):>14}{kb(js):>12}")
        flat = readings[-1][1] == readings[0][1]
        # V8 settles into the handlers over the first few thousand: the last quarter shows the trend.
        def change(before, after):
            return f"{'+' if after >= before else '−'}{kb(abs(after - before))}"
        print(f"  wasm heap flat: {verdict(flat)}; JS heap after GC {change(readings[0][2], readings[-1][2])} in all,"
              f" {change(readings[-2][2], readings[-1][2])} in the last quarter (A's x box at the end: '{value}')")
        rows.append({"measure": f"browser 1920×1080: wasm heap over {a.refreshes} refreshes", "unit": "MB",
                     "ours": {"value": readings[-1][1] / 1e6}, "target": "flat", "met": flat})

    load_after = os.getloadavg()
    print("\nLoad average after " + " ".join(f"{x:.2f}" for x in load_after))
    if a.rows:
        pathlib.Path(a.rows).write_text(json.dumps(rows, ensure_ascii=False, indent=1), encoding="utf-8")


if __name__ == "__main__":
    main()
