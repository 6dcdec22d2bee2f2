#!/usr/bin/python3
"""The browser edition's speed and size, in Debian's headless Chromium on this machine:

  sizes     every file a first visit transfers (the service worker's list and the worker
            itself), raw and brotli at quality 11; pondrel.html, which stands alone;
  start     navigation to the mark the page sets when the first picture is on the canvas and
            the boxes take input, against floor.html (the same four faces declared the same
            way, one canvas the plane's size with text in them), cold (a fresh profile) and warm (the second visit);
  latency   a click on the plane, Tab out of a vertex box and a step of a vertex dragged with the
            construction shown, from the input event's timeStamp to the next animation frame
            after the page's handler, on a full-HD page;
  memory    the WebAssembly heap and the JS heap before and after 10,000 refreshes.

Everything runs at normal priority, as users run the page. Medians are the figures.
  bench/web/webbench.py [--site build-web] [--rounds 9] [--samples 400] [--refreshes 10000]
"""
import argparse
import json
import os
import pathlib
import shutil
import statistics
import sys
import tempfile
import time

import brotli

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))
from browser import Server, chromium  # noqa: E402  (the tests' server and browser)

FULL_HD = (1920, 1080)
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
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": viewport[0], "height": viewport[1], "deviceScaleFactor": 1, "mobile": False})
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


def faces_ms(driver):
    """When the last of the faces had arrived, from the navigation's start."""
    return driver.execute_script("return Math.max(0, ...performance.getEntriesByType('resource')"
                                 ".filter(e => new URL(e.name).pathname.startsWith('/fonts/')).map(e => e.responseEnd));")


def mark_ms(driver, mark):
    return driver.execute_script("const m = performance.getEntriesByName(arguments[0]); return m.length ? m[0].startTime : null;", mark)


def plane_size(url):
    driver = browser(FULL_HD)
    try:
        ready_ms(driver, url)
        return driver.execute_script("const c = document.querySelector('[aria-label=\"座標平面\"]'); return [c.width, c.height];")
    finally:
        close(driver)


def start_rounds(base, rounds, plane):
    """Cold and warm times for the page and the floor, the two taking turns in each round so that
    the machine's load falls on both alike. Each visit pair has a browser with a fresh profile."""
    pages = {"page": base, "floor": f"{base}floor.html?w={plane[0]}&h={plane[1]}"}
    times = {(name, kind): [] for name in list(pages) + ["ready", "wasm", "faces"] for kind in ("cold", "warm")}
    fetched = set()
    for _ in range(rounds):
        for name, url in pages.items():
            driver = browser(FULL_HD)
            try:
                times[name, "cold"].append(ready_ms(driver, url, mark="bench-drawn"))
                if name == "page":
                    times["ready", "cold"].append(mark_ms(driver, MARK))
                    times["wasm", "cold"].append(mark_ms(driver, "bench-wasm"))
                    times["faces", "cold"].append(faces_ms(driver))
                    fetched.update(driver.execute_script(
                        "return performance.getEntriesByType('resource').map(e => new URL(e.name).pathname);"))
                    # The second visit is the one the service worker serves, once it is active.
                    driver.execute_async_script(
                        "const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true));")
                times[name, "warm"].append(ready_ms(driver, url, mark="bench-drawn"))
                if name == "page":
                    times["ready", "warm"].append(mark_ms(driver, MARK))
                    times["wasm", "warm"].append(mark_ms(driver, "bench-wasm"))
                    times["faces", "warm"].append(faces_ms(driver))
            finally:
                close(driver)
    return times, fetched


# ---- Latency: input → the next frame after the handler.

# Listeners added after the page's own, on the same targets, run after them: the time they take
# is the handler's; the next animation frame after them is the frame that shows the new picture.
PROBE = """
const plane = document.querySelector('[aria-label="座標平面"]');
window.benchSamples = [];
window.benchSlow = [];
function probe(event) {
  const handled = performance.now();
  requestAnimationFrame(() => window.benchSamples.push([event.type, handled - event.timeStamp,
                                                        performance.now() - event.timeStamp]));
}
plane.addEventListener("pointerdown", probe);
plane.addEventListener("pointermove", event => { if (event.buttons && window.benchDragging) probe(event); });
document.addEventListener("keydown", event => { if (event.key === "Tab") probe(event); });
// The Event Timing API's view: events whose input-to-next-paint took 16 ms or more.
new PerformanceObserver(list => {
  for (const e of list.getEntries())
    if (e.name === "pointerdown" || e.name === "keydown") window.benchSlow.push([e.name, e.duration]);
}).observe({type: "event", durationThreshold: 16, buffered: false});
"""

# Waits for the frame after the one the last input drew, so that samples do not overlap.
SETTLE = "const done = arguments[arguments.length - 1]; requestAnimationFrame(() => requestAnimationFrame(done));"


# The same wait, then the next of the points (from the i-th on) where the plane is uncovered: the
# note shows again beside the figure now and then.
OPEN_POINT = """
const [points, i] = arguments, done = arguments[arguments.length - 1];
const plane = document.querySelector('[aria-label="座標平面"]');
requestAnimationFrame(() => requestAnimationFrame(() => {
  for (let k = 0; k < points.length; ++k) {
    const point = points[(i + k) % points.length];
    if (document.elementFromPoint(...point) === plane) return done(point);
  }
  done(points[i % points.length]);
}));
"""


def mouse(driver, kind, x, y):
    parameters = {"type": kind, "x": x, "y": y, "button": "left", "buttons": 1 if kind == "mousePressed" else 0}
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


def plane_points(driver):
    """Points on the plane around its middle, a few units apart, for the selected vertex."""
    left, top, width, height = driver.execute_script(
        "const r = document.querySelector('[aria-label=\"座標平面\"]').getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height];")
    cx, cy = left + width / 2, top + height / 2
    return [(cx + dx + 0.5, cy + dy + 0.5) for dx, dy in ((-300, -200), (250, -150), (200, 220), (-260, 180))]


def latency(base, samples):
    driver = browser(FULL_HD)
    try:
        ready_ms(driver, base + "?vertices=0,0+4,0+4,2+0,4")
        driver.execute_script(PROBE)
        points = plane_points(driver)
        click(driver, *points[0])  # the first click hides the note, which covers the middle
        driver.execute_async_script(SETTLE)
        driver.execute_script("window.benchSamples = []; window.benchSlow = [];")
        for i in range(samples):
            click(driver, *driver.execute_async_script(OPEN_POINT, points, i))
        # Tab out of A's x box, its value changed each time and the figure valid.
        box = "document.querySelector('[aria-label=\"頂点A x座標\"]')"
        for i in range(samples):
            driver.execute_script(f"const b = {box}; b.focus(); b.value = '{-1 - i % 3}';")
            tab(driver)
            driver.execute_async_script(SETTLE)
        drag(driver, base, samples)
        got = driver.execute_script("return [window.benchSamples, window.benchSlow];")
        errors = [e for e in driver.get_log("browser") if e["level"] == "SEVERE"]
        if errors:
            raise RuntimeError(f"the console reported errors: {errors}")
        return got
    finally:
        close(driver)


def drag(driver, base, samples):
    """The worked example with its construction, the note hidden by Tab, then A pressed at the
    origin and dragged to and fro by a few pixels, each step drawing the construction again."""
    samples_before = driver.execute_script("return [window.benchSamples, window.benchSlow];")
    ready_ms(driver, base + "?vertices=0,0+4,0+4,2+0,4&go")
    driver.execute_script(PROBE)
    driver.execute_script("[window.benchSamples, window.benchSlow] = arguments[0];", samples_before)
    tab(driver)
    left, top, width, height = driver.execute_script(
        "const r = document.querySelector('[aria-label=\"座標平面\"]').getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height];")
    x, y = left + width // 2 + 0.5, top + height // 2 + 0.5
    mouse(driver, "mouseMoved", x, y)
    mouse(driver, "mousePressed", x, y)
    driver.execute_script("window.benchDragging = true;")
    driver.execute_async_script(SETTLE)
    for i in range(samples):
        d = 1 + i % 8
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x + d, "y": y - d,
                                                            "button": "left", "buttons": 1})
        driver.execute_async_script(SETTLE)
    mouse(driver, "mouseReleased", x, y)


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
REFRESH = """
const [count, points] = arguments, done = arguments[arguments.length - 1];
const box = document.querySelector('[aria-label="頂点A x座標"]');
const other = document.querySelector('[aria-label="頂点A y座標"]');
const plane = document.querySelector('[aria-label="座標平面"]');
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


# ---- The table.

def verdict(ok):
    return "ok" if ok else "OVER"


def main():
    args = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    args.add_argument("--site", default=str(ROOT / "build-web"))
    args.add_argument("--rounds", type=int, default=9)
    args.add_argument("--samples", type=int, default=400)
    args.add_argument("--refreshes", type=int, default=10000)
    args.add_argument("--only", choices=["start", "latency", "memory"], help="run only this part (the sizes always)")
    a = args.parse_args()
    site = pathlib.Path(a.site)
    if not (site / "index.html").exists():
        sys.exit(f"{site}/index.html is not built (scripts/web)")

    load_before = os.getloadavg()
    print(f"Browser edition, headless Chromium; {os.cpu_count()} cores, load average before "
          + " ".join(f"{x:.2f}" for x in load_before))

    rows, single = sizes(site)
    raw, packed = sum(r[1] for r in rows), sum(r[2] for r in rows)
    print(f"\nSizes, a first visit ({len(rows)} files; brotli quality 11):")
    print(f"  {'file':<28}{'raw':>11}{'brotli':>11}")
    for name, r, b in sorted(rows, key=lambda r: -r[2]):
        print(f"  {name:<28}{kb(r):>11}{kb(b):>11}")
    print(f"  {'total':<28}{kb(raw):>11}{kb(packed):>11}   target ≤ 300 KB brotli: {verdict(packed <= 300_000)}")
    print(f"  {'pondrel.html (stands alone)':<28}{kb(single[0]):>11}{kb(single[1]):>11}"
          f"   target ≤ 600 KB raw: {verdict(single[0] <= 600_000)}")

    # The floor is served beside the site's files, from a folder of links to both.
    with tempfile.TemporaryDirectory(prefix="pondrel-webbench-") as folder:
        served = pathlib.Path(folder)
        for entry in site.iterdir():
            (served / entry.name).symlink_to(entry.resolve())
        index = (site / "index.html").read_text(encoding="utf-8")
        faces = index[index.index('<style id="faces">'):]
        faces = faces[:faces.index("</style>") + len("</style>")]
        (served / "floor.html").write_text((HERE / "floor.html").read_text(encoding="utf-8")
                                           .replace("<!--FACES-->", faces), encoding="utf-8")
        server = Server(served)
        try:
            runs = lambda part: a.only in (None, part)
            plane = plane_size(server.url)
            times, fetched = start_rounds(server.url, a.rounds, plane) if runs("start") else (None, set())
            samples, slow = latency(server.url, a.samples) if runs("latency") else (None, None)
            readings, value = memory(server.url, a.refreshes) if runs("memory") else (None, None)
        finally:
            server.stop()

    unlisted = sorted(p.lstrip("/") for p in fetched if p.lstrip("/") not in {r[0] for r in rows})
    if unlisted:
        print(f"  the page fetched files the list lacks: {', '.join(unlisted)}")

    if times:
        print(f"\nStart, navigation → the picture on the canvas and the boxes enabled (the page's {MARK} mark), and"
              f"\n  → drawn (the frame after the faces in use are in; the floor's likewise), full HD, plane"
              f" {plane[0]}×{plane[1]};\n  medians of {a.rounds} rounds, page and floor in turn, each in a fresh profile, then a second visit:")
        print(f"  {'':<6}{'page ready':>11}{'drawn':>8}{'floor':>8}{'ratio':>7}{'':<6}{'drawn min–max':>14}"
              f"   page's module ready, last face in")
        for kind in ("cold", "warm"):
            ours, floor = statistics.median(times["page", kind]), statistics.median(times["floor", kind])
            spread = f"{min(times['page', kind]):.0f}–{max(times['page', kind]):.0f} ms"
            print(f"  {kind:<6}{statistics.median(times['ready', kind]):>9.0f}ms{ours:>6.0f}ms{floor:>6.0f}ms"
                  f"{ours / floor:>6.2f}× {verdict(ours <= 2 * floor):<5}{spread:>14}"
                  f"   {statistics.median(times['wasm', kind]):.0f} ms, {statistics.median(times['faces', kind]):.0f} ms")
        print("  target ≤ 2× the floor (indicatively ≤ 500 ms on an idle machine)")

    if samples is not None:
        print(f"\nInput → next animation frame after the handler (event.timeStamp to performance.now() in that"
              f"\n  frame's requestAnimationFrame; input sent by CDP Input.dispatch*), full HD, {a.samples} samples each:")
        print(f"  {'':<22}{'p50':>8}{'p95':>8}{'max':>8}  {'handler p95':>11}   target p95 ≤ 16.7 ms")
        for kind, label in (("pointerdown", "click on the plane"), ("keydown", "Tab out of a box"),
                            ("pointermove", "drag step, with Go")):
            frame = [s[2] for s in samples if s[0] == kind]
            handler = [s[1] for s in samples if s[0] == kind]
            if not frame:
                print(f"  {label:<22} no samples")
                continue
            p95 = percentile(frame, 95)
            print(f"  {label:<22}{percentile(frame, 50):>6.1f}ms{p95:>6.1f}ms{max(frame):>6.1f}ms  "
                  f"{percentile(handler, 95):>9.1f}ms   {verdict(p95 <= FRAME_MS)}   ({len(frame)} samples)")
        # The Event Timing API reports only what takes 16 ms or more, to the next paint, in 8 ms steps.
        for kind, label in (("pointerdown", "clicks"), ("keydown", "Tabs")):
            durations = [s[1] for s in slow if s[0] == kind]
            unseen = [0] * max(0, a.samples - len(durations))
            p95 = percentile(durations + unseen, 95)
            print(f"  Event Timing, input → next paint (8 ms steps, only ≥ 16 ms reported): {label} {len(durations)} of"
                  f" {a.samples} at 16 ms or more, p95 {f'{p95:.0f} ms' if p95 else 'under 16 ms'},"
                  f" max {max(durations + [0]):.0f} ms")

    if readings:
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

    load_after = os.getloadavg()
    print("\nLoad average after " + " ".join(f"{x:.2f}" for x in load_after))


if __name__ == "__main__":
    main()
