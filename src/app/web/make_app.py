#!/usr/bin/python3
"""Turns the browser build's folder into an installable web app that plays offline.

    make_app.py --dir build/web --icons DIR --home PNG

adds the page (index.html and its scripts), the fonts cut to the game's texts, the icons, the web app
manifest, and last the service worker, which lists every file of the folder under the build's
version: a hash of the folder's content, stamped into every address the page asks for.
"""

import argparse
import hashlib
import json
import pathlib
import shutil
import sys

from PIL import Image

import fontsubset

# The game's sources: the page's files, and the texts the fonts are cut to.
SRC = pathlib.Path(__file__).resolve().parents[2]
PAGE_FILES = SRC / "app" / "web" / "page"
PAGE = "index.html"
WORKER = "sw.js"
VERSION_MARK = "%PUPCARE_VERSION%"

# The icons the manifest and the page name, as the asset generator writes them to res/icons/web/:
# (file, size, purpose in the manifest).
ICONS = [
    ("icon-192.png", 192, "any"),
    ("icon-512.png", 512, "any"),
    ("icon-maskable-512.png", 512, "maskable"),
    ("apple-touch-icon.png", 180, None),  # named by the page only
]

# Points of the home screen's background (1024 x 768) the page's colours come from: the sky at the
# top (theme, the loading picture's top), the haze at the horizon (background, its bottom) and the
# near hill (the loading bar).
COLOUR_POINTS = {"theme": (512, 2), "background": (8, 470), "bar": (1000, 760)}


def home_colours(picture):
    image = Image.open(picture).convert("RGB")
    sx, sy = image.width / 1024, image.height / 768
    return {
        name: "#%02x%02x%02x" % image.getpixel((min(int(x * sx), image.width - 1), min(int(y * sy), image.height - 1)))
        for name, (x, y) in COLOUR_POINTS.items()
    }


def manifest(colours):
    return {
        "id": "./",
        "name": "pupcare",
        "short_name": "pupcare",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "theme_color": colours["theme"],
        "background_color": colours["background"],
        "icons": [
            {"src": f"icons/{file}?v={VERSION_MARK}", "sizes": f"{size}x{size}", "type": "image/png", "purpose": purpose}
            for file, size, purpose in ICONS
            if purpose
        ],
    }


def copy_icons(icons, out):
    for file, size, _ in ICONS:
        source = icons / file
        with Image.open(source) as image:
            if image.size != (size, size):
                sys.exit(f"make_app: {source} is {image.width}x{image.height}, not {size}x{size}")
        (out / "icons").mkdir(exist_ok=True)
        shutil.copyfile(source, out / "icons" / file)


def version_of(out):
    """A hash of every file's path and content but the worker's (which is written from it)."""
    digest = hashlib.sha256()
    for path in sorted(p for p in out.rglob("*") if p.is_file() and p.name != WORKER):
        digest.update(path.relative_to(out).as_posix().encode() + b"\0")
        digest.update(hashlib.sha256(path.read_bytes()).digest())
    return digest.hexdigest()[:16]


def stamp(path, marks):
    text = path.read_text(encoding="utf-8")
    for mark, value in marks.items():
        text = text.replace(mark, value)
    path.write_text(text, encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dir", type=pathlib.Path, required=True, help="the browser build's folder")
    parser.add_argument("--icons", type=pathlib.Path, required=True, help="folder of the app icons")
    parser.add_argument("--home", type=pathlib.Path, required=True, help="the home screen's background")
    args = parser.parse_args()
    out = args.dir

    (out / WORKER).unlink(missing_ok=True)
    colours = home_colours(args.home)
    for file in sorted(PAGE_FILES.glob("*")):
        if file.suffix in (".html", ".js") and file.name != WORKER:
            shutil.copyfile(file, out / file.name)
    stamp(out / PAGE, {"%PUPCARE_THEME%": colours["theme"], "%PUPCARE_BACKGROUND%": colours["background"],
                       "%PUPCARE_BAR%": colours["bar"]})
    fontsubset.write_subsets(SRC, out)
    copy_icons(args.icons, out)
    (out / "manifest.webmanifest").write_text(json.dumps(manifest(colours), indent=2) + "\n", encoding="utf-8")

    version = version_of(out)
    for file in (PAGE, "manifest.webmanifest"):
        stamp(out / file, {VERSION_MARK: version})
    files = sorted(p.relative_to(out).as_posix() for p in out.rglob("*") if p.is_file() and p.name != WORKER)
    shutil.copyfile(PAGE_FILES / WORKER, out / WORKER)
    stamp(out / WORKER, {VERSION_MARK: version, "%PUPCARE_FILES%": json.dumps(files), "%PUPCARE_PAGE%": PAGE})
    print(f"make_app: {out} is version {version}, {len(files)} files")


if __name__ == "__main__":
    main()
