#!/usr/bin/python3
"""The table scripts/bench prints at the end: each figure of one run beside its floor or peer,
p50 and p95, and the targets marked met or missed.

  bench/table.py --startup FILE --desktop FILE --browser FILE

--startup  bench_startup's output (its last series: the programs at normal priority)
--desktop  bench_window's --benchmark_out JSON, as often as it ran: each figure is the median (p50) and the p95
           of its repetitions' means, its floor the counters measured beside it in the same steps
--browser  bench/web/webbench.py's --rows JSON
"""
import argparse
import json
import re
import textwrap

# What the figures are, and one earlier run's, for comparison with the table above.
MEASURED = (
    'Speed and memory, run by `scripts/bench`: each figure beside its floor or peer, measured in the same'
    ' run in turns, and at the end one table (`table.py`) of them all, p50 and p95, with the targets '
    'marked met or missed. Start-up on an Xvfb of its own against a bare Qt window and against a plain '
    "widget that draws the window's content with none of its controls, the floor for any change that "
    'keeps the pixels (fork → window mapped, → first paint drawn, peak memory, processor time; medians '
    'and ratios of one run; run under `chrt -f 20` for steadier figures, it repeats the rounds with the '
    'programs at normal priority, as users start them; `--baseline PROGRAM` measures another build of '
    "ours in the same rounds); then Google Benchmark figures for the flood fill and the window's steps: a"
    " click, Go, F8 to the next stage, a box's exit, a zoom step (Ctrl+wheel) and 図に合わせる with 実寸 by turns (each within one frame), "
    "each to the frame Qt paints, on a window of "
    "1280×800, 1920×1080 and 3840×2160 (Qt's offscreen platform with a 4K screen, "
    "`OffscreenScreen.json`), beside a memset of the plane's bytes; the redraw for a new size of the "
    "plane (half a megapixel, full HD, 4K) beside the memset, the picture's memory touched before; a new "
    'size of the window to the frame on an Xvfb two 4K screens wide, beside a bare Qt window taking the '
    "same sizes, and beside a window that shows a retained picture as Qt's scribble example does (one "
    "fill, then Qt's copy into the frame), the windows side by side so that neither exposes or clips the "
    'other. Then the browser edition in headless Chromium (`bench/web/`) beside `peer.html`, a page '
    "drawing the same plane (axes, 50 pixels a unit), plate, construction and G with JSXGraph's SVG "
    'renderer (npm `jsxgraph`, pinned by `package-lock.json`, installed by `scripts/bench`), and '
    '`floor.html`, a bare page with the same four faces and one canvas: click, Go, Tab out of a box and a'
    ' new size, input to the next frame, and the start, at the same three sizes; and F8 to the next '
    'stage, ours alone beside our Go, with the share of the plane each puts.')
EARLIER_RUN = (
    'One run on the 2-core machine at normal priority (load average 1.1 before the browser part, 3.0 '
    'after): in the browser a click reaches the next frame in 8.4 / 10.1 ms (p50 / p95) at 1280×800 '
    "against JSXGraph's 11.2 / 17.3 and in 6.8 / 10.4 ms at 3840×2160 against 10.9 / 17.1, the page "
    'putting 3 % of the plane at 4K; Go in 4.3 / 12.7 ms at 1280×800 (JSXGraph 8.4 / 16.6) and 5.3 / 11.6'
    " ms at 3840×2160 (JSXGraph 7.1 / 14.9; in earlier runs a few of Go's frames took 13–17 ms, as "
    "headless Chromium copies the canvas's whole bitmap to its compositor in each frame that changes it, "
    'which is why the bitmap is kept at most a step of 128 pixels larger than the plane); Tab out of a '
    'box in 8.0–10.6 / 13.6–17.0 ms, 0.8–1.3× JSXGraph; a new size in 27 ms at 1280×800 and 32 ms at '
    "3840×2160 against JSXGraph's 28 and 36 (before the canvas's bitmap was kept larger than the plane, "
    '0.3–0.5 s at 4K); a drag step in 6.0–9.3 / 9.2–12.4 ms, 0.65–0.84× JSXGraph; the window is drawn in '
    '0.76, 0.87 and 1.16 s on a first visit at the three sizes (JSXGraph 0.80, 1.02, 1.08) and 0.33, 0.34'
    ' and 0.51 s on a second; a first visit transfers each file once, 281 KB brotli counted at the server'
    " (305.5 KB while the service worker fetched the page again under its own name and the picture's face"
    ' came twice, as TrueType and woff2), and the WebAssembly heap stays at 16.8 MB over 10,000 '
    'refreshes. On the desktop the redraw for a new size takes 0.26 ms at full HD, 0.99× the memset, and '
    "1.01 ms at 4K, 1.07× (the full-HD ratio moves between 0.9 and 2.2× from run to run with the memset's"
    " own time); a click, Go and a box's exit reach the painted frame in 0.65, 0.30 and 0.52 ms at 4K "
    '(0.92, 0.35 and 0.87× the memset); a new size reaches the frame on Xvfb in 2.6, 4.4 and 10.1 ms at '
    'the three sizes, 1.61, 1.54 and 1.66× the bare window (the aim is 1.5×; it was 2.2, 1.8 and 2.1× '
    'while the picture was RGBA, which Qt converted pixel by pixel into its frame, and the window asked '
    'the X server where the pointer was after each resize), and 1.35, 1.13 and 0.90× the window showing a'
    " retained picture, which itself takes 1.3–2.1× the bare window: the copy of the picture into Qt's "
    "frame costs more than the bare window's fill, and Qt painting the panel's 25 controls adds 0.4–0.6 "
    'ms at every size (with the panel hidden, 1.25× the bare window at 1280×800); the start is drawn in '
    '138 ms, 1.33× the bare window; a step of a vertex dragged with the construction shown takes 0.17 ms '
    'of processor time at design size and full HD (`BM_DragStep`). On the 15-core machine, busy with '
    "other builds: F8 to the next stage reaches the painted frame at 4K in 0.18 ms, beside Go's 0.19 "
    '(0.80 ms while the caption at the top left and the figure in the middle were redrawn and repainted '
    'as one rectangle); in the browser at 4K its handler takes 0.9 ms (3.5 ms before) and puts 0.6 % of '
    'the plane (27.9 % before), and the next frame comes 13.8 ms after the key, as it does after an F8 '
    'that draws nothing; a drag step with a stage shown takes 0.09 ms of processor time at 4K (0.48 ms '
    'before). `bench/web/webbench.py --only start` (or `latency`, `memory`) runs one part of it alone, '
    '`--sizes 3840x2160` at one size')


def verdict(ok):
    return "met" if ok else "MISSED"


def startup_rows(text):
    """The medians of the last series bench_startup printed: ours and the bare Qt window."""
    found = {}
    for line in text.splitlines():
        m = re.match(r"(ours|reference)\s+\d+\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)", line)
        if m:
            found[m.group(1)] = (float(m.group(2)), float(m.group(3)), float(m.group(4)))
    if "ours" not in found or "reference" not in found:
        return []
    ours, bare = found["ours"], found["reference"]
    return [
        {"measure": "desktop start, fork → first paint drawn (design size)", "unit": "ms",
         "ours": {"p50": ours[1]}, "floor": {"name": "bare Qt window", "p50": bare[1]}},
        {"measure": "desktop start, peak memory", "unit": "MB",
         "ours": {"p50": ours[2]}, "floor": {"name": "bare Qt window", "p50": bare[2]}},
    ]


# One frame at 60 Hz.
FRAME_MS = 16.7

DESKTOP = {
    "BM_Click": "click on the plane, to the painted frame",
    "BM_Go": "Go, to the painted frame",
    "BM_StageStep": "F8 to the next stage, to the painted frame",
    "BM_BoxExit": "Tab out of a vertex box, to the painted frame",
    "BM_ZoomStep": "a zoom step (Ctrl+wheel) after Go, to the painted frame",
    "BM_ZoomFit": "図に合わせる and 実寸 by turns after Go, to the painted frame",
    "BM_ArrowStep": "an arrow key's step of a vertex held on the plane after Go, to the painted frame",
    "BM_HangFrame": "a frame of the plate swinging (つるす) after Go, to the painted frame",
    "BM_ResizeToDrawnFrame": "a new size, to the frame on Xvfb",
    "BM_RedrawForNewSize": "redraw for a new size (the picture alone)",
}


def desktop_rows(report):
    """Rows from Google Benchmark's aggregates: run_name BM_X/W/H/manual_time, aggregate median and p95."""
    runs = {}
    for b in report["benchmarks"]:
        if b.get("run_type") != "aggregate":
            continue
        name, *size = b["run_name"].split("/")
        if name not in DESKTOP:
            continue
        key = (name, tuple(int(s) for s in size if s.isdigit()))
        runs.setdefault(key, {})[b["aggregate_name"]] = b
    rows = []
    for (name, size), agg in runs.items():
        if "median" not in agg or "p95" not in agg:
            continue
        med, p95 = agg["median"], agg["p95"]
        scale = {"ms": 1, "us": 1e-3, "ns": 1e-6}[med["time_unit"]]
        where = f"{size[0]}×{size[1]}" if len(size) >= 2 else ""
        row = {"measure": f"desktop {where}: {DESKTOP[name]}", "unit": "ms",
               "ours": {"p50": med["real_time"] * scale, "p95": p95["real_time"] * scale}}
        if "x_picture" in med:
            # What Qt itself needs for a new size of any window that shows a retained picture.
            row["floor"] = {"name": "retained picture", "p50": med["picture_ms"], "p95": p95["picture_ms"]}
            row["ratio"] = (med["x_picture"], p95["x_picture"])
        elif "x_bare" in med:
            row["floor"] = {"name": "bare Qt window", "p50": med["bare_ms"], "p95": p95["bare_ms"]}
            row["ratio"] = (med["x_bare"], p95["x_bare"])
            row["target"] = "≤ 1.5× a bare Qt window"
            row["met"] = med["x_bare"] <= 1.5
        elif "x_memset" in med:
            row["floor"] = {"name": "memset", "p50": med["memset_ms"], "p95": p95["memset_ms"]}
            row["ratio"] = (med["x_memset"], p95["x_memset"])
            if name == "BM_RedrawForNewSize" and size in ((1920, 1080), (3840, 2160)):
                row["target"] = "≤ 2× memset"
                row["met"] = med["x_memset"] <= 2
        if name in ("BM_ZoomStep", "BM_ZoomFit", "BM_ArrowStep", "BM_HangFrame"):
            # The plane follows the wheel, the fingers or a held key from one frame to the next.
            row["target"] = f"p95 ≤ {FRAME_MS} ms, one frame"
            row["met"] = row["ours"]["p95"] <= FRAME_MS
        rows.append(row)
    return rows


def number(value, unit=""):
    if value is None:
        return "–"
    return f"{value:.2f}" if value < 10 else f"{value:.1f}" if value < 100 else f"{value:.0f}"


def spread(side):
    if "p95_spread" in side:
        (a, b), (c, d) = side["p50_spread"], side["p95_spread"]
        return f"p50 {number(a)}–{number(b)}, p95 {number(c)}–{number(d)}"
    if "range" in side:
        return f"{number(side['range'][0])}–{number(side['range'][1])}"
    return ""


def print_table(rows):
    header = ("measure", "unit", "ours p50", "p95", "beside", "p50", "p95", "ratio p50", "p95", "target", "", "ours' spread (by thirds)")
    lines = []
    for row in rows:
        ours = row["ours"]
        other = row.get("peer") or row.get("floor") or {}
        ratio = row.get("ratio")
        if ratio is None and other.get("p50") and ours.get("p50"):
            ratio = (ours["p50"] / other["p50"],
                     ours["p95"] / other["p95"] if ours.get("p95") and other.get("p95") else None)
        lines.append((row["measure"], row["unit"], number(ours.get("p50", ours.get("value"))), number(ours.get("p95")),
                      other.get("name", ""), number(other.get("p50")), number(other.get("p95")),
                      f"{ratio[0]:.2f}×" if ratio else "", f"{ratio[1]:.2f}×" if ratio and ratio[1] else "",
                      row.get("target", ""), verdict(row["met"]) if "met" in row else "", spread(ours)))
    widths = [max(len(str(line[k])) for line in lines + [header]) for k in range(len(header))]
    for line in [header] + lines:
        print("  ".join(str(cell).ljust(widths[k]) if k in (0, 4, 9, 10, 11) else str(cell).rjust(widths[k])
                        for k, cell in enumerate(line)).rstrip())


def main():
    args = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    args.add_argument("--startup")
    args.add_argument("--desktop", action="append", default=[])
    args.add_argument("--browser")
    a = args.parse_args()
    rows = []
    if a.browser:
        rows += json.load(open(a.browser, encoding="utf-8"))
    if a.startup:
        rows += startup_rows(open(a.startup, encoding="utf-8").read())
    for report in a.desktop:
        rows += desktop_rows(json.load(open(report, encoding="utf-8")))
    print("\nThe figures of this run, each beside its peer or floor (times in ms; p95 of the browser's samples,"
          "\nof the desktop's repetitions):")
    print_table(rows)
    for title, text in (("What is measured", MEASURED), ("An earlier run", EARLIER_RUN)):
        print(f"\n{title}:\n" + textwrap.fill(text, 110))


if __name__ == "__main__":
    main()
