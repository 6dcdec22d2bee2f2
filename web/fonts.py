#!/usr/bin/python3
"""The page's faces, each subset to the characters it shows.

The characters are the program's own texts as it writes them out (web/Texts.cpp,
program/ShownTexts.h), each with the face it shows in, never a list kept by hand: the captions,
the note, the messages, the menus, the picture's captions. Every face but the buttons' alone has
printable ASCII too (the export says which), and the window's face also the page's own text
around the window (its HTML and the strings of its scripts). Each face's file is the one
its Debian package installs under its family's name. The picture's face is written as TrueType
with its hinting (FreeType draws it hinted and one bit deep, like the desktop), with printable
ASCII and what the picture draws in it. The page's text takes these letters from that same file,
so that no glyph is shipped twice: the rest of the face's characters, and every other face, are
written as woff2 without hinting for the page's CSS, which the browser smooths, each part with
the range of characters it holds. The IPA Font License forbids the IPA names on a derived font,
so every subset of such a face gets a name of its own.

usage: fonts.py TEXTS.json PAGE_DIR OUT_DIR
"""
import json
import pathlib
import re
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

PRINTABLE_ASCII = "".join(chr(c) for c in range(0x20, 0x7F))

# The names that carry a font's family: family, unique id, full name, PostScript name,
# typographic family and subfamily, WWS family, variations prefix.
FAMILY_NAME_IDS = {1, 3, 4, 6, 16, 21, 25}
# A licence that forbids a derived font its name, as the package's copyright file names it.
RENAMING_LICENCE = "IPA Font License"

LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|`(?:[^`\\]|\\.)*`')


def page_text(page_dir):
    """What the page itself shows in the window's face: its HTML, and the strings of its scripts."""
    text = ""
    for path in sorted(pathlib.Path(page_dir).iterdir()):
        if path.suffix == ".html":
            text += path.read_text(encoding="utf-8")
        elif path.suffix == ".js":
            text += "".join(LITERAL.findall(path.read_text(encoding="utf-8")))
    return text


def shown(text):
    return {c for c in text if c.isprintable() or c == "\u3000"}


def face_file(package, family):
    """The font file of the package whose family is the one named."""
    files = subprocess.run(["dpkg-query", "-L", package], check=True, capture_output=True, text=True).stdout.split()
    for name in files:
        if pathlib.Path(name).suffix.lower() not in (".ttf", ".otf"):
            continue
        names = TTFont(name, lazy=True)["name"]
        if family in {names.getDebugName(1), names.getDebugName(16)}:
            return name
    sys.exit(f"fonts.py: {package} installs no face named {family}")


def subset_name(package, family):
    """The family's name for its subset: a new one where the face's licence asks for it."""
    copyright = pathlib.Path("/usr/share/doc") / package / "copyright"
    if RENAMING_LICENCE in copyright.read_text(encoding="utf-8", errors="replace"):
        return "Pondrel " + family.removeprefix("IPA")
    return family


def unicode_range(text):
    """The characters as a CSS unicode-range: U+20-7E,U+3000, …"""
    points = sorted({ord(c) for c in text})
    runs = []
    for point in points:
        if runs and runs[-1][1] == point - 1:
            runs[-1][1] = point
        else:
            runs.append([point, point])
    return ",".join(f"U+{a:X}" if a == b else f"U+{a:X}-{b:X}" for a, b in runs)


def rename(font, name):
    postscript = name.replace(" ", "")
    table = font["name"]
    for record in table.names:
        if record.nameID in FAMILY_NAME_IDS:
            record.string = postscript if record.nameID in (6, 25) else name


def write(source, name, text, out, flavor, hinting):
    options = subset.Options()
    options.hinting = hinting
    options.flavor = flavor
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    rename(font, name)
    subset.save_font(font, str(out), options)


def main():
    texts = json.loads(pathlib.Path(sys.argv[1]).read_text(encoding="utf-8"))
    page = page_text(sys.argv[2])
    out = pathlib.Path(sys.argv[3])
    out.mkdir(parents=True, exist_ok=True)
    faces = []
    for face in texts["faces"]:
        family, package = face["family"], face["package"]
        source, name = face_file(package, family), subset_name(package, family)
        stem = name.replace(" ", "")
        ascii = set(PRINTABLE_ASCII) if face["ascii"] else set()
        characters = shown("".join(face["texts"])) | ascii
        if family == texts["window"]["family"]:
            characters |= shown(page) | set(PRINTABLE_ASCII)
        entry = {"desktop": family, "family": name}
        if face["drawn"]:
            drawn = "".join(sorted(shown("".join(face["drawn"])) | ascii))
            write(source, name, drawn, out / f"{stem}.ttf", None, True)
            entry.update(ttf=f"fonts/{stem}.ttf", ttfRange=unicode_range(drawn))
            characters -= set(drawn)
            entry["woff2Range"] = unicode_range(characters)
        write(source, name, "".join(sorted(characters)), out / f"{stem}.woff2", "woff2", False)
        entry["woff2"] = f"fonts/{stem}.woff2"
        faces.append(entry)
    (out / "faces.json").write_text(json.dumps(faces, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
