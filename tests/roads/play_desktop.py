#!/usr/bin/env python3
"""Plays the pupils' roads (tests/roads/*.road) against the real desktop program with real X
events (xdotool) on an X server of its own, bare or under openbox, and reads what the window
shows through the program's state probe (PONDREL_STATE_PROBE). An event barrier stands behind
each step's input (Program.barrier), so that what must hold is read once the window has handled
the step: a check that something did not happen is never read before it could have.

    play_desktop.py PROGRAM [--openbox] [ROAD …]
"""
import argparse
import contextlib
import json
import os
import pathlib
import re
import select
import subprocess
import sys
import tempfile
import time

ROADS = pathlib.Path(__file__).resolve().parent
KEYS = {"Tab": "Tab", "Shift+Tab": "shift+Tab", "Enter": "Return", "Space": "space", "Backspace": "BackSpace",
        "End": "End", "Ctrl+A": "ctrl+a", "Alt+G": "alt+g", "Alt+H": "alt+h", "Alt+X": "alt+x", "Escape": "Escape",
        "F9": "F9", "F2": "F2", "F8": "F8", "Shift+F8": "shift+F8", "Alt+F": "alt+f", "Alt+E": "alt+e",
        "Alt+V": "alt+v", "Alt+L": "alt+l", "Alt+P": "alt+p", "Up": "Up", "Down": "Down", "Left": "Left",
        "Right": "Right", "Home": "Home",
        "Ctrl+Z": "ctrl+z", "Ctrl+Y": "ctrl+y", "Ctrl+Shift+Z": "ctrl+shift+z",
        "Ctrl+plus": "ctrl+plus", "Ctrl+minus": "ctrl+minus", "Ctrl+0": "ctrl+0", "Ctrl+9": "ctrl+9",
        "Shift+F5": "shift+F5", "PageUp": "Prior", "PageDown": "Next", "Ctrl+G": "ctrl+g", "Ctrl+Shift+G": "ctrl+shift+g",
        "Ctrl+Shift+H": "ctrl+shift+h",
        "Ctrl+Shift+F": "ctrl+shift+f", "Ctrl+Shift+X": "ctrl+shift+x", "F4": "F4", "Ctrl+Shift+E": "ctrl+shift+e",
        **{f"Shift+{arrow}": f"shift+{arrow}" for arrow in ("Left", "Right", "Up", "Down")}}
# A drag moves the pointer in this many steps between its press and its release.
DRAG_STEPS = 5
# The keys that type the characters the roads use, by their X names.
CHARACTERS = {"-": "minus", ".": "period", ",": "comma", " ": "space", "+": "plus", "'": "apostrophe"}
# How long a state that must come may take, and an X command: bounds on a failure only, generous
# for a machine busy with other tests.
WAIT = 30.0
X_COMMAND_SECONDS = 30


# The rows by the names a screen reader announces for their boxes, then " x座標" and " y座標".
ROWS = {"P": "マウスの位置", "A": "頂点A", "B": "頂点B", "C": "頂点C", "D": "頂点D", "G": "重心G"}


class Failed(Exception):
    pass


def in_roads_words(state):
    """The probe's state with what the roads check, read from the controls by the names a screen
    reader announces, as the browsers' player reads the page."""
    controls = state["controls"]
    state["rows"] = {row: [controls[f"{name} {axis}座標"]["text"].strip() for axis in "xy"] for row, name in ROWS.items()}
    state["G"] = controls["重心G x座標"]["shown"]
    for what, name in (("go", "実行 G"), ("prev", "前の段階"), ("next", "次の段階")):
        state[what] = controls[name]["enabled"]
    state["note"] = controls["説明文"]["shown"]
    # A switch is on when its caption starts with the mark for it.
    for what, name in (("average", "頂点の平均を表示"), ("exact", "重心を分数で表示")):
        state[what] = controls[name]["text"].startswith("●")
    # The stage the plane's caption names ("6. …"), as a screen reader hears it in the plane's
    # description; 0 for none.
    number = controls["座標平面"]["description"].split(".")[0]
    state["stage"] = int(number) if number.isdigit() else 0
    del state["controls"]
    return state


def link_switches(query):
    """The grid and the snap as the figure's link carries them: on or off, and 1, 0.5 or off."""
    items = dict(item.partition("=")[::2] for item in query.split("&"))
    return {"grid": "on" if "grid" in items else "off", "snap": items.get("snap", "off"), "hang": items.get("hang", "none")}


def parse(path):
    """The road's steps: (line number, step, [checks])."""
    steps = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.strip().startswith("#"):
            continue
        step, _, checks = line.partition("|")
        steps.append((number, step.strip(), [c.strip() for c in checks.split(";") if c.strip()]))
    return steps


def query_figure(query):
    """?vertices=0,0+4,0+4,2+0,4&go as the command line's options."""
    arguments = []
    for item in query.lstrip("?").split("&"):
        if item.startswith("vertices="):
            arguments += ["--vertices", item[len("vertices="):].replace("+", " ")]
        elif item in ("go", "average", "exact", "grid", "frame", "lever"):
            arguments.append("--" + item)
        elif item.startswith("balance="):
            arguments += ["--balance", item[len("balance="):]]
        elif item.startswith("zoom="):
            arguments += ["--zoom", item[len("zoom="):]]
        elif item.startswith("snap="):
            arguments += ["--snap", item[len("snap="):]]
    return arguments


class Program:
    def __init__(self, program, arguments, display):
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", PONDREL_STATE_PROBE="1")
        self.process = subprocess.Popen([program, *arguments], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.display = display
        self.barriers = 0
        try:
            self.window = self.find_window()
            # The keyboard's focus in the new window, as a window manager gives it (on a bare
            # server nothing else would).
            self.xdotool("windowfocus", "--sync", self.window)
            # Where the window's client area is on the screen, frame or none.
            self.x, self.y = self.state()["screen"]
        except BaseException:
            # Left running, its window would be the next road's.
            self.stop()
            raise

    def find_window(self):
        """This program's window, once it shows. A search fails now and then while the last road's
        window is being destroyed (X's BadWindow): it is made again."""
        end = time.monotonic() + 30
        while True:
            try:
                return self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.process.pid),
                                    capture=True).split()[0]
            except subprocess.CalledProcessError:
                if self.ended() or time.monotonic() > end:
                    raise
                time.sleep(0.1)

    def xdotool(self, *arguments, capture=False):
        done = x_command(self.display, "xdotool", *arguments)
        return done if capture else None

    def ended(self):
        return self.process.poll() is not None

    def state(self):
        if self.ended():
            return None
        try:
            self.process.stdin.write(b"\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            return None
        ready, _, _ = select.select([self.process.stdout], [], [], WAIT)
        if not ready:
            raise Failed("the program does not answer its state probe")
        line = self.process.stdout.readline()
        return in_roads_words(json.loads(line)) if line else None

    def barrier(self):
        """Waits until the window has handled every input sent so far, and gives its state then
        (None once the program has ended). A change of the window's property CUT_BUFFER7 comes
        to the program after every event sent before it; its probe counts the changes."""
        if self.ended():
            return None
        self.barriers += 1
        try:
            x_command(self.display, "xprop", "-id", self.window, "-f", "CUT_BUFFER7", "8s",
                      "-set", "CUT_BUFFER7", str(self.barriers))
        except subprocess.CalledProcessError:
            if self.ended() or self.wait_ended():
                return None
            raise
        return self.wait(lambda state: state["barriers"] >= self.barriers, "the event barrier never came through")

    def wait_ended(self):
        try:
            self.process.wait(WAIT)
            return True
        except subprocess.TimeoutExpired:
            return False

    def wait(self, holds, what):
        """The first state in which holds(state) is true, read until WAIT has passed; None once
        the program has ended."""
        end = time.monotonic() + WAIT
        while True:
            state = self.state()
            if state is None or holds(state):
                return state
            if time.monotonic() > end:
                shown = {k: v for k, v in state.items() if k not in ("places", "screen")}
                raise Failed(f"{what}; the window shows {shown}")
            time.sleep(0.05)

    def stop(self):
        if not self.ended():
            self.process.kill()
        self.process.wait()

    def until(self, count, send, step):
        """Sends the input, then waits until the probe's count of key events (keys, repeats) has
        grown, or the program has ended."""
        before = self.state()[count]
        send()
        end = time.monotonic() + WAIT
        while (state := self.state()) and state[count] <= before:
            if time.monotonic() > end:
                raise Failed(f"{step}: the window had no new {count} within {WAIT} s")
            time.sleep(0.02)

    def centre(self, name):
        left, top, width, height = self.state()["places"][name]
        return self.x + left + width // 2, self.y + top + height // 2

    def click_at(self, x, y):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def menu(self, path):
        """A click on the menu of that name on the bar, then, for "NAME > ITEM", on its item of that
        name once the menu shows on the screen."""
        name, _, item = (part.strip() for part in path.partition(">"))
        left, top, width, height = self.state()["menus"][name]
        self.click_at(self.x + left + width // 2, self.y + top + height // 2)
        if not item:
            return
        state = self.wait(lambda s: s["menu"] == name and item in s["items"], f"the menu {name} with {item} never showed")
        left, top, width, height = state["items"][item]
        self.click_at(self.x + left + width // 2, self.y + top + height // 2)

    def plane_point(self, text):
        x, y = (float(v) for v in text.split(","))
        left, top, width, height = self.state()["places"]["座標平面"]
        return self.x + left + width // 2 + round(50 * x), self.y + top + height // 2 - round(50 * y)

    def step(self, step):
        if step.startswith("type "):
            # One burst: every character as its key, with no wait between keys.
            keys = []
            for key, text in re.findall(r"\{([^}]*)\}|([^{]+)", step[5:]):
                keys += [KEYS[key]] if key else [CHARACTERS.get(c, c) for c in text]
            self.xdotool("key", "--delay", "0", *keys)
        elif step.startswith("drag plane "):
            start, end = (self.plane_point(p) for p in step[len("drag plane "):].split(" to "))
            self.xdotool("mousemove", "--sync", str(start[0]), str(start[1]), "mousedown", "1")
            for i in range(1, DRAG_STEPS + 1):
                x = start[0] + (end[0] - start[0]) * i // DRAG_STEPS
                y = start[1] + (end[1] - start[1]) * i // DRAG_STEPS
                self.xdotool("mousemove", "--sync", str(x), str(y))
            self.xdotool("mouseup", "1")
        elif step.startswith(("click plane ", "tap plane ", "double tap plane ")):
            # No touch screen is under test here: a tap is a click, and a double tap the one press
            # a finger's double tap makes (a mouse's double click is two presses, as it always was).
            x, y = self.plane_point(step.split("plane ", 1)[1])
            self.xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        elif step.startswith("Ctrl+wheel plane "):
            # The wheel's notches are X's buttons 4 (up) and 5 (down), with Ctrl held.
            at, _, notches = step[len("Ctrl+wheel plane "):].partition(" by ")
            x, y = self.plane_point(at)
            turns = int(notches)
            self.xdotool("mousemove", "--sync", str(x), str(y), "keydown", "ctrl", "click", "--repeat", str(abs(turns)),
                         "4" if turns > 0 else "5", "keyup", "ctrl")
        elif step.startswith("pinch plane "):
            # Nor two fingers: a pinch is no input of a mouse's.
            pass
        elif step.startswith(("menu ", "tap menu ")):
            # No touch screen here either: a finger's taps on the menus are clicks.
            self.menu(step.split("menu ", 1)[1])
        elif step.startswith("click "):
            self.click_at(*self.centre(step[6:]))
        elif step in KEYS:
            self.xdotool("key", "--delay", "0", KEYS[step])
        elif step.startswith(("press ", "release ")) and step.split(" ", 1)[1] in KEYS:
            # Down, or up, and handled by the window before what it shows is read: a check that
            # nothing has happened yet means something then.
            down, key = step.split(" ", 1)
            self.until("keys", lambda: self.xdotool("keydown" if down == "press" else "keyup", KEYS[key]), step)
        elif step.startswith("hold ") and step[5:] in KEYS:
            # Down until the X server's own repeat of the key has reached the window, then up.
            self.until("repeats", lambda: self.xdotool("keydown", KEYS[step[5:]]), step)
            self.until("keys", lambda: self.xdotool("keyup", KEYS[step[5:]]), step)
        else:
            raise Failed(f"no such step: {step}")


def x_command(display, *command):
    """What an X client run on the display prints; it has exited, so the server has done all
    that it asked."""
    return subprocess.run(command, env=dict(os.environ, DISPLAY=display), check=True, capture_output=True,
                          text=True, timeout=X_COMMAND_SECONDS).stdout


@contextlib.contextmanager
def x_server():
    """An X server of its own, on a display it picks, as the design's screen: 1024 × 640. It keeps
    what is set on it (the desktop scale's resource) while no client is connected."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0", "1024x640x24",
                             "-nolisten", "tcp"], pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        with os.fdopen(read) as numbers:
            yield ":" + numbers.readline().strip()
    finally:
        xvfb.kill()
        xvfb.wait()


@contextlib.contextmanager
def window_manager(display):
    """openbox on the display, once it has taken the screen (it owns the window manager's
    selection), with a home of its own for what it keeps."""
    with tempfile.TemporaryDirectory(prefix="pondrel-openbox-") as home:
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, DISPLAY=display, HOME=home),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            end = time.monotonic() + X_COMMAND_SECONDS
            while "window id" not in x_command(display, "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"):
                if wm.poll() is not None or time.monotonic() > end:
                    raise Failed("openbox did not take the screen")
                time.sleep(0.05)
            yield wm
        finally:
            wm.kill()
            wm.wait()


def broken(check, state):
    """Why the check does not hold in the state, or None."""
    what, _, want = check.partition("=")
    if what == "ended":
        return None if state is None else "the program has not ended"
    if state is None:
        return "the program has ended"
    if what == "focus":
        have = state["focus"]
    elif what == "selected":
        have = state["selected"] if state["selected"] is not None else "none"
    elif what in ("go", "prev", "next"):
        have = "on" if state[what] else "off"
    elif what == "mark":
        have = "shown" if state["mark"] else "none"
    elif what == "note":
        have = "shown" if state["note"] else "hidden"
    elif what == "presenting":
        have = "on" if state["presenting"] else "off"
    elif what in ("average", "exact"):
        have = "on" if state[what] else "off"
    elif what == "error":
        have = state["error"] if state["error"] is not None else "none"
    elif what == "stage":
        have = str(state["stage"])
    elif what in ("menu", "item"):
        have = state[what] if state[what] is not None else "none"
    elif what in ("checked", "disabled"):
        have = ",".join(state[what]) or "none"
    elif what in ("grid", "snap", "hang"):
        have = link_switches(state["query"])[what]
    elif what == "address":
        have = state["query"]
    elif what == "G" and not state["G"]:
        have = "hidden"
    elif what in state["rows"]:
        have = ",".join(state["rows"][what])
    else:
        return f"no such check: {check}"
    return None if have == want else f"{what} is {have}"


def play(program, road, display):
    steps = parse(road)
    arguments = query_figure(steps[0][1][5:]) if steps and steps[0][1].startswith("open ") else []
    running = Program(program, arguments, display)
    try:
        for number, step, checks in steps:
            if not step.startswith("open "):
                running.step(step)
            running.barrier()
            end = time.monotonic() + WAIT
            while True:
                state = running.state()
                wrong = [f"{c}: {w}" for c in checks if (w := broken(c, state))]
                if not wrong:
                    break
                if time.monotonic() > end:
                    shown = {k: v for k, v in (state or {}).items() if k not in ("places", "screen")}
                    raise Failed(f"line {number}: {step} | {'; '.join(wrong)}; the window shows {shown}")
                time.sleep(0.05)
    finally:
        running.stop()


def run_all(cases):
    """Runs each (name, run) in turn and says ok or FAILED, with why; then the counts, which it
    gives back."""
    passed = failed = 0
    for name, run in cases:
        try:
            run()
            print(f"ok {name}", flush=True)
            passed += 1
        except (Failed, subprocess.SubprocessError) as e:
            print(f"FAILED {name}: {e}", flush=True)
            failed += 1
    print(f"{passed} passed, {failed} failed")
    return passed, failed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--openbox", action="store_true", help="under the openbox window manager")
    parser.add_argument("roads", nargs="*")
    options = parser.parse_args()
    # Every platform's roads and the desktop's own (desktop/: the keys a browser keeps, the wheel).
    roads = [ROADS / f"{r}.road" for r in options.roads] or sorted([*ROADS.glob("*.road"), *ROADS.glob("desktop/*.road")])
    with x_server() as display, window_manager(display) if options.openbox else contextlib.nullcontext():
        passed, failed = run_all((road.stem, lambda road=road: play(options.program, road, display)) for road in roads)
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
