#!/usr/bin/python3
"""Writes the browser edition's files from the page's sources, the WebAssembly module and the
subset faces:

  index.html (the page, its style and scripts inlined) + pondrel.wasm, fonts/, icons/,
  manifest.webmanifest, sw.js (caches every file, so the page works offline after one visit),
  licences.html: the page for a web server;
  pondrel.html: the same page in one file, everything inlined, for file:// and no network.
"""
import argparse
import base64
import gzip
import hashlib
import html
import json
import pathlib
import re
import shutil

# The licences of the faces as Debian ships them, by the subsets that use them.
LICENCES = [
    ("IPA Font License (Pondrel PGothic, Pondrel Gothic, Pondrel Mincho: subsets of IPAPGothic, "
     "IPAGothic and IPAMincho, renamed as the licence requires)",
     "/usr/share/doc/fonts-ipafont-gothic/copyright"),
    ("SIL Open Font License 1.1 (Reggae One, a subset)", "/usr/share/doc/fonts-reggae/copyright"),
]
# The program's icon at the sizes browsers use for a tab and an installed app, and its drawing.
ICON_SIDES = [32, 128, 256]
# What every page needs of the browser (web/page/check.js tells a pupil when one is missing).
NEEDS = ["WebAssembly", "<dialog>", "ResizeObserver"]
# The module and the picture's face, asked for at the top of the page and handed to the page's
# first fetch of each (the module's streaming compile among them). A preload "as fetch" does the
# same in Chromium and Firefox, but WebKit's fetch() takes a preloaded file only through its HTTP
# cache: it asks the server again (a private window, which has none, loads the file twice).
EARLY_FETCH = """<script>
(() => {
  // An answer that fails before the page takes it (the pupil left while it loaded) is heard by
  // whoever takes it, and is no uncaught error before that.
  const early = new Map(EARLY.map(path => {
    const answer = fetch(path);
    answer.catch(() => {});
    return [new URL(path, location.href).href, answer];
  }));
  const fetchAgain = window.fetch;
  window.fetch = function (input, init) {
    const url = typeof input === "string" || input instanceof URL ? new URL(input, location.href).href : "";
    const answer = early.get(url);
    if (!answer) return fetchAgain.call(this, input, init);
    early.delete(url);
    return answer;
  };
})();
</script>
"""


def data_url(path, mime):
    return f"data:{mime};base64," + base64.b64encode(path.read_bytes()).decode()


def font_faces(faces, url):
    """The faces' woff2 parts; a face whose other letters are in the picture's TrueType file has
    those from the page's script, which hands the same bytes to the picture (page.js)."""
    def rule(f):
        only = f";unicode-range:{f['woff2Range']}" if "woff2Range" in f else ""
        return f'@font-face{{font-family:"{f["family"]}";src:url({url(f["woff2"])}) format("woff2");font-display:block{only}}}\n'
    return "".join(rule(f) for f in faces)


def window_css(window, faces):
    """The window's own face and colours, the program's (web/Texts.cpp), as the page's style
    takes them (page.css)."""
    family = next(f["family"] for f in faces if f["desktop"] == window["family"])
    return (f':root{{--face:{window["background"]};--window-colour:{window["colour"]};'
            f'--window-family:"{family}";--window-pixels:{window["pixels"]}px}}\n')


def page_html(template, faces_css, css, assets, check, glue, scripts, head="", licences="licences.html", extra=""):
    """The page with its style and scripts inlined: the first picture waits for none of them.
    The faces' rules have a style element of their own, which the benchmark's floor page reuses.
    The check of what the browser offers comes first, told what this page needs."""
    needs = NEEDS + (["DecompressionStream"] if assets["wasm"] else [])
    head = (f"<script>\n{check.replace('NEEDS', json.dumps(needs))}</script>\n" + head
            + f'<style id="faces">\n{faces_css}</style>\n<style>\n{css}</style>')
    body = (f"<script>window.pondrelAssets = {json.dumps(assets)};</script>\n"
            f"<script>\n{glue}</script>\n" + "\n".join(f"<script>\n{s}</script>" for s in scripts))
    return with_policy(template.replace("<!--HEAD-->", head).replace("<!--SCRIPTS-->", body)
                       .replace("<!--LICENCES-->", licences).replace("<!--EXTRA-->", extra))


def with_policy(page):
    """The page with a security policy that admits its own inline scripts and styles by their
    hashes and nothing else of the kind: a later change that writes markup from a pupil's text,
    or loads a script from elsewhere, is refused by the browser rather than run. The module is
    compiled from the page's own bytes ('wasm-unsafe-eval'); the faces and the tab's icon are
    files of the site or inlined data."""
    def hashes(tag):
        bodies = re.findall(rf"<{tag}(?:\s[^>]*)?>(.*?)</{tag}>", page, flags=re.S)
        return " ".join(sorted({"'sha256-" + base64.b64encode(hashlib.sha256(b.encode()).digest()).decode() + "'"
                                for b in bodies}))
    policy = ("default-src 'none'; "
              f"script-src {hashes('script')} 'wasm-unsafe-eval'; style-src {hashes('style')}; "
              "font-src 'self' data:; img-src 'self' data:; connect-src 'self'; "
              "manifest-src 'self'; worker-src 'self'; base-uri 'none'; form-action 'none'")
    meta = f'<meta http-equiv="Content-Security-Policy" content="{policy}">'
    # First in the head, so that it governs everything after it.
    return page.replace('<meta charset="utf-8">', '<meta charset="utf-8">\n' + meta, 1)


def licences_html():
    parts = [f"<h2>{html.escape(title)}</h2>\n<pre>{html.escape(pathlib.Path(path).read_text(encoding='utf-8'))}</pre>"
             for title, path in LICENCES]
    return "\n".join(parts)


def main():
    args = argparse.ArgumentParser()
    for name in ("module", "fonts", "texts", "page", "icons", "version", "out"):
        args.add_argument("--" + name, required=True)
    a = args.parse_args()
    out, page, fonts = pathlib.Path(a.out), pathlib.Path(a.page), pathlib.Path(a.fonts)
    module = pathlib.Path(a.module)
    wasm = module.with_suffix(".wasm")
    faces = json.loads((fonts / "faces.json").read_text(encoding="utf-8"))
    template = (page / "index.html").read_text(encoding="utf-8")
    window = json.loads(pathlib.Path(a.texts).read_text(encoding="utf-8"))["window"]
    css = window_css(window, faces) + (page / "page.css").read_text(encoding="utf-8")
    # The menu bar's script first: the page's builds the menu bar with it.
    scripts = [(page / name).read_text(encoding="utf-8") for name in ("menubar.js", "page.js")]
    check = (page / "check.js").read_text(encoding="utf-8")
    glue = module.read_text(encoding="utf-8")
    icons = pathlib.Path(a.icons)
    licences = licences_html()

    # The served page: every file apart, cached by the service worker.
    out.mkdir(parents=True, exist_ok=True)
    (out / "fonts").mkdir(exist_ok=True)
    (out / "icons").mkdir(exist_ok=True)
    for face in faces:
        for kind in ("woff2", "ttf"):
            if kind in face:
                shutil.copyfile(fonts / pathlib.Path(face[kind]).name, out / face[kind])
    icon_files = []
    for side in ICON_SIDES:
        target = f"icons/pondrel-{side}.png"
        shutil.copyfile(icons / "hicolor" / f"{side}x{side}" / "apps" / "pondrel.png", out / target)
        icon_files.append((side, target))
    shutil.copyfile(icons / "pondrel.svg", out / "icons/pondrel.svg")
    icon_files.append((0, "icons/pondrel.svg"))
    shutil.copyfile(wasm, out / "pondrel.wasm")
    (out / "licences.html").write_text(with_policy(
        '<!DOCTYPE html><html lang=ja><meta charset="utf-8"><title>Fonts and licences</title>'
        "<style>body{font:14px sans-serif;color:#000;background:#fff}pre{white-space:pre-wrap}</style>\n"
        + licences + "\n</html>\n"), encoding="utf-8")
    manifest = {
        "name": "ポンドレル", "short_name": "ポンドレル", "lang": "ja", "start_url": "./", "scope": "./",
        "display": "standalone", "background_color": "#f0f0f0", "theme_color": "#f0f0f0",
        "icons": [{"src": p, "sizes": "any" if p.endswith(".svg") else f"{s}x{s}",
                   "type": "image/svg+xml" if p.endswith(".svg") else "image/png"} for s, p in icon_files],
    }
    (out / "manifest.webmanifest").write_text(json.dumps(manifest, ensure_ascii=False, indent=1) + "\n",
                                              encoding="utf-8")
    assets = {"faces": faces, "wasm": None, "fonts": {}}
    # Everything the first picture waits for is asked for at once, beside the module: the faces
    # would otherwise be asked for only once the controls that use them exist.
    preloads = [f'<link rel="preload" href="{f["woff2"]}" as="font" type="font/woff2" crossorigin>' for f in faces]
    early = ["pondrel.wasm"] + [f["ttf"] for f in faces if "ttf" in f]
    # The tab's icon is in the page: a file for it is one more request, which Chromium makes again
    # to check it once the service worker has fetched it.
    head = ('<link rel="manifest" href="manifest.webmanifest">\n'
            f'<link rel="icon" href="{data_url(out / icon_files[0][1], "image/png")}">\n'
            + "\n".join(preloads) + "\n" + EARLY_FETCH.replace("EARLY", json.dumps(early)))
    index = page_html(template, font_faces(faces, lambda p: p), css, assets, check, glue, scripts, head)
    (out / "index.html").write_text(index, encoding="utf-8")

    # The service worker's list: every file the page needs with the hash of its bytes (the worker
    # checks the copies it keeps), and a cache named by all of them. The icons are the browser's:
    # it keeps the ones it shows for an installed app itself.
    # The manifest is the browser's to fetch, at a moment of its choosing: the worker keeps it as
    # written here rather than fetching it a second time.
    files = ["index.html", "pondrel.wasm", "licences.html"]
    files += [face[k] for face in faces for k in ("woff2", "ttf") if k in face]
    hashes = {f: hashlib.sha256((out / f).read_bytes()).hexdigest() for f in files}
    digest = hashlib.sha256("".join(hashes.values()).encode())
    worker = (page / "sw.js").read_text(encoding="utf-8")
    digest.update((out / "manifest.webmanifest").read_bytes())
    worker = worker.replace('"FILES"', json.dumps(hashes, indent=1)).replace("VERSION", a.version + "-" + digest.hexdigest()[:12])
    worker = worker.replace('"MANIFEST"', json.dumps((out / "manifest.webmanifest").read_text(encoding="utf-8")))
    (out / "sw.js").write_text(worker, encoding="utf-8")

    # The file that stands alone.
    # The module and the picture's face compress to under half; the page inflates them with the
    # browser's own DecompressionStream.
    def packed(path):
        return base64.b64encode(gzip.compress(path.read_bytes(), 9, mtime=0)).decode()
    inline_assets = {
        "faces": faces, "wasm": packed(wasm),
        "fonts": {face["ttf"]: packed(out / face["ttf"]) for face in faces if "ttf" in face},
    }
    single = page_html(template, font_faces(faces, lambda p: data_url(out / p, "font/woff2")), css, inline_assets,
                       check, glue, scripts, head=f'<link rel="icon" href="{data_url(out / icon_files[0][1], "image/png")}">\n',
                       licences="#licences", extra=f'<section id="licences">\n{licences}\n</section>')
    (out / "pondrel.html").write_text(single, encoding="utf-8")


if __name__ == "__main__":
    main()
