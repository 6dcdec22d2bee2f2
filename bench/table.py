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


DESKTOP = {
    "BM_Click": "click on the plane, to the painted frame",
    "BM_Go": "Go, to the painted frame",
    "BM_StageStep": "F8 to the next stage, to the painted frame",
    "BM_BoxExit": "Tab out of a vertex box, to the painted frame",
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


if __name__ == "__main__":
    main()
