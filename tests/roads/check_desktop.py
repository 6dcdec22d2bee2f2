#!/usr/bin/env python3
"""Checks, with real X events on the real program, what a road cannot say: Alt keys with digits
and signs never type into a box; an accelerator acts at its press, on the state of that moment
(Alt+G and Tab in one burst); a quick click whose press fails to leave a box that cannot be read
is lost, with the error shown over the open window; Tab from the last vertex box goes to Go when
its refresh turns Go on; after a resize without a mouse move the read-out shows the point now
under the pointer, and so after a move of the window; a 150 % desktop draws the window at a
whole scale; and the window's outer frame is centred on the screen, on a bare server and under
openbox.

Everything is read through the program's state probe, and what must not happen is read behind
an event barrier (play_desktop.Program): no check waits a while, or compares pictures, which
hold a blinking caret.

    check_desktop.py PROGRAM
"""
import os
import subprocess
import sys

from play_desktop import Failed, Program, run_all, x_command, x_server, window_manager

RECTANGLE = {"A": "-2.00,-1.00", "B": "2.00,-1.00", "C": "2.00,1.00", "D": "-2.00,1.00"}


def row(state, letter):
    return ",".join(state["rows"][letter])


def expect(holds, what):
    if not holds:
        raise Failed(what)


def place_rectangle(window):
    """A(−2,−1) B(2,−1) C(2,1) D(−2,1) by clicks, the first click hiding the note."""
    window.step("click plane 0,0")
    for letter, point in RECTANGLE.items():
        window.step("click plane " + point.replace(".00", ""))
    window.wait(lambda s: all(row(s, k) == v for k, v in RECTANGLE.items()) and s["go"], "the rectangle was not placed")


def type_into(window, box, text):
    window.step("click " + box)
    window.step("Ctrl+A")
    window.step("type " + text)
    return window.barrier()


def plane_under(window, state, x, y):
    """The plane's point under the screen's pixel (x, y), as the read-out writes it."""
    left, top, width, height = state["places"]["座標平面"]
    sx, sy = state["screen"]
    return f"{(x - sx - left - width // 2) / 50:.2f},{(sy + top + height // 2 - y) / 50:.2f}"


def read_out_follows(window, pointer, before, moved):
    """The read-out after the plane moved under the still pointer (x, y): it shows the point now
    under it, as a move on the spot shows it (a pixel aside and back)."""
    x, y = pointer
    state = window.wait(lambda s: moved(s), "the window did not take its new place")
    under = plane_under(window, state, x, y)
    expect(under != before, f"the plane did not move under the pointer: {under}")
    shown = window.wait(lambda s: row(s, "P") == under, f"the read-out did not become {under}")
    window.xdotool("mousemove_relative", "1", "0")
    window.wait(lambda s: row(s, "P") != under, "a move of a pixel changed no read-out")
    window.xdotool("mousemove_relative", "--", "-1", "0")
    back = window.wait(lambda s: row(s, "P") == under, f"a move back did not show {under} again")
    return row(shown, "P") == row(back, "P")


def pointer_at_one_one(window):
    """The state with the pointer on the plane's (1, 1), the note hidden, and where that is."""
    window.step("click plane 0,0")
    pointer = window.plane_point("1,1")
    window.xdotool("mousemove", "--sync", *map(str, pointer))
    return window.wait(lambda s: row(s, "P") == "1.00,1.00", "the read-out did not show 1.00,1.00"), pointer


def alt_keys_type_nothing(program, display):
    with started(program, display) as window:
        place_rectangle(window)
        typed = type_into(window, "頂点A x座標", " 1")
        expect(typed["focus"] == "頂点A x座標" and row(typed, "A") == "1,-1.00", f"typing gave A={row(typed, 'A')}")
        window.xdotool("key", "--delay", "0", "alt+1", "alt+g", "alt+a", "alt+p", "alt+shift+a", "alt+minus",
                       "alt+period")
        after = window.barrier()
        expect(row(after, "A") == "1,-1.00", f"after the Alt keys A={row(after, 'A')}")


def alt_g_and_tab_in_one_burst(program, display):
    with started(program, display) as window:
        place_rectangle(window)
        type_into(window, "頂点A x座標", "2")  # A onto B, not yet read
        window.xdotool("key", "--delay", "0", "alt+g", "Tab")
        after = window.barrier()
        expect(not after["G"] and not after["go"], f"G shown: {after['G']}, Go on: {after['go']}")


def quick_click_after_a_failed_refresh(program, display, button):
    """A click on the button whose press fails to leave C's y, which holds "abc": the error box
    over the open window, with nothing constructed; after OK the program goes on."""
    with started(program, display) as window:
        place_rectangle(window)
        type_into(window, "頂点C y座標", "abc")
        window.step("click " + button)
        shown = window.wait(lambda s: s["error"] is not None, "no error box")
        expect(shown is not None, "the program ended")
        held = window.barrier()
        expect(held is not None and held["error"] is not None, "the error box went, or the program ended")
        expect(not held["G"], f"G={row(held, 'G')} was constructed")
        window.step("Enter")
        window.wait(lambda s: s["error"] is None, "OK did not close the error box")
        goes_on = window.barrier()
        expect(goes_on is not None and goes_on["error"] is None, "the program did not go on after OK")


def tab_from_the_last_box_to_go(program, display):
    """Typed from the keyboard, A(-2,0) B(2,0) C(2,2) D(-2,2): D lies on A until its y is read,
    so Tab from that box turns Go on. The focus goes to Go, and Enter constructs (on Exit, Enter
    would close the program)."""
    with started(program, display) as window:
        window.step("click plane 0,0")
        window.step("click 頂点A x座標")
        window.step("Ctrl+A")
        window.step("type -2" + "".join("{Tab}" + v for v in ("0", "2", "0", "2", "2", "-2", "2")) + "{Tab}")
        window.wait(lambda s: s["focus"] == "実行 G" and s["go"], "Tab from D's y did not go to Go")
        window.step("Enter")
        window.wait(lambda s: s["G"], "Enter on Go constructed nothing")


def read_out_after_a_resize(program, display):
    """Resized without a mouse move (as from the keyboard or by a tiling window manager), 100
    pixels wider and 60 higher: the plane moves under the pointer."""
    with started(program, display) as window:
        before, pointer = pointer_at_one_one(window)
        width, height = before["size"]
        window.xdotool("windowsize", window.window, str(width + 100), str(height + 60))
        expect(read_out_follows(window, pointer, "1.00,1.00", lambda s: s["size"] == [width + 100, height + 60]),
               "the read-out differs from a move on the spot")


def read_out_after_a_move_of_the_window(program, display):
    """Moved under a still pointer, as a window manager moves the window when it maximises it."""
    with started(program, display) as window:
        before, pointer = pointer_at_one_one(window)
        x, y = before["screen"]
        window.xdotool("windowmove", window.window, str(x - 100), str(y - 60))
        expect(read_out_follows(window, pointer, "1.00,1.00", lambda s: s["screen"] == [x - 100, y - 60]),
               "the read-out differs from a move on the spot")


def drawn_at_scale_two(program, display):
    """A desktop at 150 % (Xft.dpi 144): the window is drawn at the whole scale 2, twice the size
    it opens at on a plain desktop."""
    with started(program, display) as window:
        plain = window.state()["size"]
    x_resources(display, "-merge", "Xft.dpi: 144\n")
    try:
        with started(program, display) as window:
            window.wait(lambda s: s["scale"] == 2 and s["size"] == [2 * plain[0], 2 * plain[1]],
                        f"not drawn at scale 2 (twice {plain})")
    finally:
        x_resources(display, "-load", "")


def x_resources(display, how, resources):
    subprocess.run(["xrdb", how], input=resources, text=True, check=True, env=dict(os.environ, DISPLAY=display))


def frame_centred(display, window):
    """Whether the outer frame's centre is the screen's (1024 × 640), to the pixel, with the
    frame the window manager really drew."""
    extents = x_command(display, "xprop", "-id", window, "_NET_FRAME_EXTENTS").partition("=")[2]
    left, right, top, bottom = (int(v) for v in extents.split(",")) if extents.strip() else (0, 0, 0, 0)
    info = dict(line.strip().split(": ", 1) for line in x_command(display, "xwininfo", "-id", window).splitlines()
                if ": " in line)
    x, y = int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"])
    w, h = int(info["Width"]), int(info["Height"])
    dx = 2 * (x - left) + w + left + right - 1024
    dy = 2 * (y - top) + h + top + bottom - 640
    return abs(dx) <= 1 and abs(dy) <= 1


def centred(program, display):
    """Centred once it is shown, and still centred after everything sent to it was handled."""
    with started(program, display) as window:
        window.wait(lambda s: frame_centred(display, window.window), "the frame is not centred")
        window.barrier()
        expect(frame_centred(display, window.window), "the frame did not stay centred")


def centred_under_openbox(program, display):
    with window_manager(display):
        centred(program, display)


class started:
    def __init__(self, program, display, *arguments):
        self.window = Program(program, arguments, display)

    def __enter__(self):
        return self.window

    def __exit__(self, *_):
        self.window.stop()


CHECKS = [
    ("Alt keys type nothing into a box", alt_keys_type_nothing),
    ("Alt+G and Tab in one burst leave no construction on the collapsed plate", alt_g_and_tab_in_one_burst),
    ("a quick click on Go after a failed refresh shows the error box and constructs nothing",
     lambda program, display: quick_click_after_a_failed_refresh(program, display, "実行 G")),
    ("a quick click on Exit after a failed refresh keeps the window open under the error box, and the program "
     "goes on", lambda program, display: quick_click_after_a_failed_refresh(program, display, "終了 X")),
    ("Tab from the last box goes to Go when its refresh turns Go on, and Enter constructs", tab_from_the_last_box_to_go),
    ("after a resize the read-out shows the point under the pointer", read_out_after_a_resize),
    ("after the window moves under a still pointer the read-out shows the point under it",
     read_out_after_a_move_of_the_window),
    ("at 150 % the window is drawn at scale 2", drawn_at_scale_two),
    ("centred on a bare server", centred),
    ("centred under openbox, frame included", centred_under_openbox),
]


def main():
    program = sys.argv[1]
    with x_server() as display:
        _, failed = run_all((name, lambda run=run: run(program, display)) for name, run in CHECKS)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
