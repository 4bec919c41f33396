#!/usr/bin/python3
"""Makes the browser build's folder: the compiled game, its resources in packs, the page, the fonts,
the icons and the manifest, every file named by its content, and the service worker that keeps them
for offline play.

    make_app.py --program DIR --res DIR --out DIR --icons DIR --home PNG

The page loads what the first frame needs first and the rest after it; see README.md.
"""

import argparse
import fnmatch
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
PROGRAM = ["pupcare.js", "pupcare.wasm"]
SCRIPTS = ["app.js", "firsttouch.js", "turned.js", "webview.js"]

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

# What of the generated resources the browser never opens: the desktop's icons and the generator's list.
NOT_PACKED = ["icons/*", "*.list"]
LANGUAGES = ["cn_", "tw_", "en_"]
# Files of a language folder that every language reads (the home screen's decorations, the social
# page's button): they travel with the language-free packs.
EVERY_LANGUAGE = ["images/layer/MainLayer/cn_/homepage.*", "images/layer/ParentControl/en_/facebook.png"]

# When each pack is fetched, first match wins (README.md): "start" before the first frame; "home"
# right after it, during the launch logo (the launch waits for it before it hands over to home);
# "rooms" after that (the game waits for them once it is past the launch); "sounds" and "music" last
# (the game plays on without them until they come). A language folder's files make packs of their
# language in the same stages.
STAGES = [
    ("music", "musics/music_*"),
    ("start", "musics/logoLaunch.*"),
    ("home", "musics/effect_click*"),
    ("home", "musics/switchLayer.*"),
    ("home", "musics/effect_happy_dog*"),
    ("home", "musics/effect_tap_sparkle.*"),
    ("home", "musics/effect_cheer.*"),
    ("sounds", "musics/*"),
    ("home", "images/layer/MainLayer/*"),
    ("home", "images/mainLayer/*"),
    ("home", "images/layer/RateLayer/*"),
    # What the home screen borrows of the parents' area and the rooms (ResManager's list).
    ("home", "images/layer/ParentControl/holdDot.png"),
    ("home", "images/layer/ParentControl/lockAsleep.png"),
    ("home", "images/layer/gameLayer/Common/spr_hint_hand.png"),
    ("rooms", "images/layer/chooseLayer/*"),
    ("rooms", "images/layer/gameLayer/*"),
    ("rooms", "images/layer/ParentControl/*"),
    ("rooms", "images/layer/PopWinLayer/*"),
    ("start", "*"),
]


def home_colours(picture):
    image = Image.open(picture).convert("RGB")
    sx, sy = image.width / 1024, image.height / 768
    return {
        name: "#%02x%02x%02x" % image.getpixel((min(int(x * sx), image.width - 1), min(int(y * sy), image.height - 1)))
        for name, (x, y) in COLOUR_POINTS.items()
    }


def content_name(name, data):
    """"pupcare.wasm" as "pupcare.<first 12 hex digits of its SHA-256>.wasm"."""
    path = pathlib.PurePosixPath(name)
    digest = hashlib.sha256(data).hexdigest()[:12]
    return str(path.with_name(f"{path.stem}.{digest}{path.suffix}"))


class Folder:
    """The output folder, written file by file under content names; `names` maps each plain name to
    the name it was written under."""

    def __init__(self, out):
        self.out = out
        self.names = {}

    def write(self, name, data, named_by_content=True):
        written = content_name(name, data) if named_by_content else name
        target = self.out / written
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        self.names[name] = written
        return written


def language_of(path):
    if any(fnmatch.fnmatch(path, pattern) for pattern in EVERY_LANGUAGE):
        return ""
    return next((part for part in path.split("/")[:-1] if part in LANGUAGES), "")


def pack_of(path):
    """The pack a resource goes in: (stage, language, folder). One per folder down to four levels (a
    room, a screen's language folder), one per tune, so a changed picture costs its folder only."""
    language = language_of(path)
    stage = next(s for s, pattern in STAGES if fnmatch.fnmatch(path, pattern))
    folder = path if fnmatch.fnmatch(path, "musics/music_*") else "/".join(path.split("/")[:-1][:4]) or "res"
    if language and not folder.endswith(language):
        folder += "/" + language
    return stage, language, folder


def write_packs(res, folder):
    """Each pack as its files' bytes one after the other; its entry in the page: where it is, when it
    is fetched (its stage, and its language or none), and each file's path under /res and size. Every file of
    res is packed but the ones the browser never opens. Packs of the same bytes (a folder alike in
    every language) are one file."""
    packs = {}
    for file in sorted(p for p in res.rglob("*") if p.is_file()):
        path = file.relative_to(res).as_posix()
        if not any(fnmatch.fnmatch(path, pattern) for pattern in NOT_PACKED):
            packs.setdefault(pack_of(path), []).append(path)
    entries = []
    written = {}
    for (stage, language, key), files in sorted(packs.items(), key=lambda item: item[0][2]):
        blobs = [(res / path).read_bytes() for path in files]
        name = f"packs/{stage}-{language.rstrip('_') + '-' if language else ''}" + key.replace("/", "-").replace(".", "-").replace("_-", "-").strip("_-")
        data = b"".join(blobs)
        if data not in written:
            written[data] = folder.write(name + ".pack", data)
        entries.append({
            "file": written[data],
            "stage": stage,
            "language": language,
            "files": [[path, len(blob)] for path, blob in zip(files, blobs)],
        })
    return entries


def manifest(colours, names):
    return {
        "id": "./",
        "name": "pupcare",
        "short_name": "pupcare",
        "description": "Look after a puppy: feed it, wash it, play with it. A game for children of two to six.",
        "start_url": "./",
        "scope": "./",
        "display": "fullscreen",
        "orientation": "landscape",
        "theme_color": colours["theme"],
        "background_color": colours["background"],
        "icons": [
            {"src": names[f"icons/{file}"], "sizes": f"{size}x{size}", "type": "image/png", "purpose": purpose}
            for file, size, purpose in ICONS
            if purpose
        ],
    }


def write_icons(icons, folder):
    for file, size, _ in ICONS:
        source = icons / file
        with Image.open(source) as image:
            if image.size != (size, size):
                sys.exit(f"make_app: {source} is {image.width}x{image.height}, not {size}x{size}")
        folder.write(f"icons/{file}", source.read_bytes())


def stamp(text, marks):
    for mark, value in marks.items():
        text = text.replace(mark, value)
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", type=pathlib.Path, required=True, help="folder of pupcare.js and .wasm")
    parser.add_argument("--res", type=pathlib.Path, required=True, help="the generated resources")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="the folder to make (emptied first)")
    parser.add_argument("--icons", type=pathlib.Path, required=True, help="folder of the app icons")
    parser.add_argument("--home", type=pathlib.Path, required=True, help="the home screen's background")
    args = parser.parse_args()

    shutil.rmtree(args.out, ignore_errors=True)
    args.out.mkdir(parents=True)
    folder = Folder(args.out)
    for file in PROGRAM:
        folder.write(file, (args.program / file).read_bytes())
    for file in SCRIPTS:
        folder.write(file, (PAGE_FILES / file).read_bytes())
    for name, data in fontsubset.subsets_as_bytes(SRC).items():
        folder.write(name, data)
    write_icons(args.icons, folder)
    packs = write_packs(args.res, folder)
    colours = home_colours(args.home)
    folder.write("manifest.webmanifest",
                 (json.dumps(manifest(colours, folder.names), indent=2) + "\n").encode())

    named = PROGRAM + [name for name in folder.names if name.startswith("fonts/")]
    build = {"files": {name: {"file": folder.names[name], "size": (args.out / folder.names[name]).stat().st_size}
                       for name in named},
             "packs": packs}
    marks = {"%PUPCARE_THEME%": colours["theme"], "%PUPCARE_BACKGROUND%": colours["background"],
             "%PUPCARE_BAR%": colours["bar"], "%PUPCARE_BUILD%": json.dumps(build, separators=(",", ":"))}
    marks.update({f"%{name}%": written for name, written in folder.names.items()})
    page = stamp((PAGE_FILES / PAGE).read_text(encoding="utf-8"), marks)
    folder.write(PAGE, page.encode(), named_by_content=False)

    # The version names the whole build: a change of any file changes the page, which names them all.
    version = hashlib.sha256(page.encode()).hexdigest()[:16]
    files = sorted(folder.names.values())
    worker = stamp((PAGE_FILES / WORKER).read_text(encoding="utf-8"),
                   {"%PUPCARE_VERSION%": version, "%PUPCARE_FILES%": json.dumps(files), "%PUPCARE_PAGE%": PAGE})
    folder.write(WORKER, worker.encode(), named_by_content=False)
    print(f"make_app: {args.out} is version {version}, {len(files)} files, {len(packs)} packs")


if __name__ == "__main__":
    main()
