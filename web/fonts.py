#!/usr/bin/python3
"""The page's faces, each subset to the characters it shows.

The characters are read from the program's own sources, never from a list kept by hand: the
window's face shows any message, so it takes every non-ASCII character inside a string literal
of the C++ and JavaScript files and in the text of the HTML files; the rows' face takes the
design values' literals, the note's face the note's, and the buttons' face only the captions of
the two buttons drawn with it. Every face but the buttons' has printable ASCII too. The
picture's face is written as TrueType with its hinting (FreeType draws it hinted and one bit
deep, like the desktop), with printable ASCII and what the picture's own sources write: the
picture's letters are the vertices' names, the stages' captions and the two centres' caption.
The page's text takes these letters from that same file, so that no glyph is shipped twice: the
rest of the face's characters, and every other face, are written as woff2 without hinting for
the page's CSS, which the browser smooths, each part with the range of characters it holds. The
IPA Font License forbids the IPA names on a derived font, so every subset gets a name of its own.

usage: fonts.py OUT_DIR SOURCE_DIR...
"""
import json
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The desktop's family, the Debian file it comes from, the subset's name, what it shows (None:
# every source; else a file of program/ and, optionally, the constants of it whose literals it
# shows) and whether the picture draws with it (then FreeType reads it, hinted, as TrueType).
FACES = [
    ("IPAPGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf", "Pondrel PGothic", None, True),
    ("IPAGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", "Pondrel Gothic", ("Design.h", None), False),
    ("IPAMincho", "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf", "Pondrel Mincho", ("SetsumeiText.cpp", None),
     False),
    # OFL 1.1 with no Reserved Font Name: a modified version may keep the name.
    ("Reggae One", "/usr/share/fonts/truetype/reggae/ReggaeOne-Regular.ttf", "Reggae One",
     ("Design.h", ("kSetsumeiCaption", "kExitCaption")), False),
]
PRINTABLE_ASCII = "".join(chr(c) for c in range(0x20, 0x7F))
# The files of program/ whose literals the picture draws, beside the vertices' names.
PICTURE_TEXTS = ("Steps.cpp", "Centres.cpp")

# The names that carry a font's family: family, unique id, full name, PostScript name,
# typographic family and subfamily, WWS family, variations prefix.
FAMILY_NAME_IDS = {1, 3, 4, 6, 16, 21, 25}

LITERAL = {
    ".cpp": re.compile(r'"(?:[^"\\\n]|\\.)*"'),
    ".h": re.compile(r'"(?:[^"\\\n]|\\.)*"'),
    ".js": re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|`(?:[^`\\]|\\.)*`'),
}


def shown_text(path):
    text = path.read_text(encoding="utf-8")
    if path.suffix in (".html", ".css"):
        return text
    pattern = LITERAL.get(path.suffix)
    return "".join(pattern.findall(text)) if pattern else ""


def constants_text(path, names):
    """The literals of the named constants (`inline constexpr char name[] = "...";`)."""
    text = path.read_text(encoding="utf-8")
    found = ""
    for name in names:
        match = re.search(rf'\b{name}\[\]\s*=\s*("(?:[^"\\\n]|\\.)*")', text)
        if not match:
            sys.exit(f"fonts.py: {path} defines no {name}")
        found += match.group(1)[1:-1]
    return found


def face_characters(shows, source_dirs, everything):
    if shows is None:
        return everything
    file, names = shows
    program = next(pathlib.Path(d) for d in source_dirs if pathlib.Path(d).name == "program")
    path = program / file
    text = constants_text(path, names) if names else shown_text(path)
    found = set(text) if names else set(text) | set(PRINTABLE_ASCII)
    return "".join(sorted(c for c in found if c.isprintable() or c == "\u3000"))


def picture_characters(source_dirs):
    program = next(pathlib.Path(d) for d in source_dirs if pathlib.Path(d).name == "program")
    found = set(PRINTABLE_ASCII)
    for file in PICTURE_TEXTS:
        found.update(c for c in shown_text(program / file) if c.isprintable())
    return "".join(sorted(found))


def characters(source_dirs):
    found = set(PRINTABLE_ASCII)
    for folder in source_dirs:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.is_file():
                found.update(c for c in shown_text(path) if ord(c) > 0x7F and c.isprintable() or c == "\u3000")
    return "".join(sorted(found))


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
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    text = characters(sys.argv[2:])
    (out / "characters.txt").write_text(text + "\n", encoding="utf-8")
    faces = []
    for family, source, name, shows, picture in FACES:
        stem = name.replace(" ", "")
        shown = face_characters(shows, sys.argv[2:], text)
        face = {"desktop": family, "family": name}
        if picture:
            drawn = picture_characters(sys.argv[2:])
            write(source, name, drawn, out / f"{stem}.ttf", None, True)
            face.update(ttf=f"fonts/{stem}.ttf", ttfRange=unicode_range(drawn))
            shown = "".join(c for c in shown if c not in drawn)
            face["woff2Range"] = unicode_range(shown)
        write(source, name, shown, out / f"{stem}.woff2", "woff2", False)
        face["woff2"] = f"fonts/{stem}.woff2"
        faces.append(face)
    (out / "faces.json").write_text(json.dumps(faces, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
