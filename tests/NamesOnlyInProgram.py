#!/usr/bin/python3
"""No file of the platforms (desktop/, platform/, web/) names one of the window's controls or
commands by hand: each platform builds its controls from the table in program/Controls.h and
sends every command through TFormMain::Command, so that a new control or command is a row in
program/ and no platform file changes.

Forbidden there: a control's name as a word (EditXA, "BitBtnGo", #PanelD) or as the start of a
handler's (BitBtnGoClick, PanelAClick), and `TCommand::` with a command's name. The plane's handlers (MivoImageMouseDown, …) are the plane's events, which
every platform hands over, and the form's surface (TFormMain::MivoImage, after the form) is the
picture every platform shows: those the platforms name.

usage: NamesOnlyInProgram.py SOURCE_ROOT
"""
import pathlib
import re
import sys

PLATFORMS = ("desktop", "platform", "web")
PLANE = "MivoImage"
# The form's surface, after the form: form.MivoImage, form_.MivoImage, Form().MivoImage, FormMain->MivoImage.
FORM_SURFACE = re.compile(r"(?:\bform_?|\bForm\(\)|\bFormMain)(?:\.|->)$")


def listed(path, macro):
    """The names an X-macro list applies X to."""
    text = path.read_text(encoding="utf-8")
    body = re.search(rf"#define {macro}\(X\)((?:.*\\\n)*.*\n)", text).group(1)
    return re.findall(r"\bX\((\w+)\)", body)


def offences(root):
    program = root / "program"
    controls = listed(program / "Window.h", "PONDREL_CONTROLS")
    commands = listed(program / "Commands.h", "PONDREL_COMMANDS")
    assert len(controls) > 20 and len(commands) >= 10, (controls, commands)
    named = re.compile(r"\b(" + "|".join(sorted(controls, key=len, reverse=True)) + r")(\w*)")
    command = re.compile(r"\bTCommand::(" + "|".join(commands) + r")\b")
    for folder in PLATFORMS:
        for path in sorted((root / folder).rglob("*")):
            if not path.is_file() or "node_modules" in path.parts:
                continue
            try:
                lines = path.read_text(encoding="utf-8").splitlines()
            except UnicodeDecodeError:
                continue
            for number, line in enumerate(lines, 1):
                found = []
                for match in named.finditer(line):
                    name, rest = match.groups()
                    if name == PLANE and (rest or FORM_SURFACE.search(line[:match.start()])):
                        continue
                    found.append(name + rest)
                found += ["TCommand::" + m.group(1) for m in command.finditer(line)]
                if found:
                    yield f"{path.relative_to(root)}:{number}: {', '.join(found)}: {line.strip()}"


def main():
    found = list(offences(pathlib.Path(sys.argv[1]).resolve()))
    for offence in found:
        print(offence)
    if found:
        print(f"{len(found)} lines of the platforms name a control or a command by hand; "
              "they belong in the tables of program/ (Controls.h, Commands.h)")
        return 1
    print("no platform file names a control or a command by hand")
    return 0


if __name__ == "__main__":
    sys.exit(main())
