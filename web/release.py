#!/usr/bin/python3
"""The browser edition as a release archive, for a school that has no machine to build it on:

  pondrel-web-VERSION/pondrel.html  the page in one file, to open from a disk, a USB stick or a
                                    shared drive, with no server and no network;
  pondrel-web-VERSION/site/         the folder to serve as it is from any static web host;
  pondrel-web-VERSION/licences/     the licences of the program, its faces and the libraries
                                    compiled into it.

Written from the built site (scripts/web's build-web/), the same files always in the same
archive: in order, with the release's date from the changelog and plain permissions.
"""
import argparse
import email.utils
import pathlib
import runpy
import zipfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent
# What the module is built from beside the program's own code: FreeType (from Debian's source
# package of the desktop's version) and Emscripten's runtime with its C and C++ libraries.
COMPILED_IN = ["/usr/share/doc/libfreetype6/copyright", "/usr/share/doc/emscripten/copyright",
               "/usr/share/doc/libqrcodegencpp1/copyright"]
# The page that stands alone, beside the folder; the folder is served without it.
ALONE = "pondrel.html"


def face_licences():
    """The faces' licences, as the site's page of licences lists them."""
    # Read from the file by its path: "site" alone would be Python's own module of that name.
    return [path for _, path in runpy.run_path(str(HERE / "site.py"))["LICENCES"]]


def release_date():
    """The date of the newest entry of data/changelog, as a zip entry takes it."""
    for line in (ROOT / "data" / "changelog").read_text(encoding="utf-8").splitlines():
        if line.startswith(" -- "):
            return email.utils.parsedate_to_datetime(line.split(">", 1)[1].strip()).timetuple()[:6]
    raise SystemExit("data/changelog has no dated entry")


def contents(site):
    """Each file of the archive, by its name there, with its bytes' source."""
    files = {ALONE: site / ALONE}
    for path in sorted(site.rglob("*")):
        if path.is_file() and path.relative_to(site).as_posix() != ALONE:
            files["site/" + path.relative_to(site).as_posix()] = path
    files["licences/pondrel.txt"] = ROOT / "LICENSE"
    for copyright in face_licences() + COMPILED_IN:
        # /usr/share/doc/PACKAGE/copyright, named by its package
        files[f"licences/{pathlib.Path(copyright).parent.name}.txt"] = pathlib.Path(copyright)
    return files


def main():
    args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    args.add_argument("--site", required=True, help="the built site (build-web/)")
    args.add_argument("--version", required=True)
    args.add_argument("--out", required=True, help="the archive to write")
    a = args.parse_args()
    top = f"pondrel-web-{a.version}/"
    date = release_date()
    files = contents(pathlib.Path(a.site))
    folders = sorted({top + "/".join(name.split("/")[:i]) + "/" for name in files
                      for i in range(1, name.count("/") + 1)} | {top})
    with zipfile.ZipFile(a.out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for folder in folders:
            entry = zipfile.ZipInfo(folder, date)
            entry.external_attr = (0o40755 << 16) | 0x10
            archive.writestr(entry, b"")
        for name in sorted(files):
            entry = zipfile.ZipInfo(top + name, date)
            entry.external_attr = 0o100644 << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, files[name].read_bytes())


if __name__ == "__main__":
    main()
