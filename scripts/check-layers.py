#!/usr/bin/env python3
"""Reports every include under src/ that runs from a lower folder to a higher one, as FILE:LINE.

Across src/ the order is engine < platform < game < app; inside src/game it is the table below, the
root files other than GameConfig.h on top. A file may include its own rank and anything below it.
Includes that name no file under src/ (the standard library, SDL, generated headers) are not looked at.

    check-layers.py [--root SRC]     exit 0: none, 1: some, each on a line of its own
"""
import argparse
import os
import pathlib
import re
import sys

TOP = ["engine", "platform", "game", "app"]
# Lowest first; subfolders share their folder's rank (care/washing is care).
GAME = ["GameConfig.h", "native", "text", "ui", "store", "dog", "care", "rooms", "parents", "screens"]
GAME_ROOT = len(GAME)

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def rank(rel):
    """(layer, rank within the game) of a path relative to src, or None outside the ranked folders."""
    parts = rel.parts
    if parts[0] not in TOP:
        return None
    if parts[0] != "game" or len(parts) < 2:
        return (TOP.index(parts[0]), 0)
    if parts[1] in GAME:
        return (TOP.index("game"), GAME.index(parts[1]))
    return (TOP.index("game"), GAME_ROOT if len(parts) == 2 else None)


def name(rel):
    """The folder an offence names: the layer, and inside the game its folder or "root"."""
    if rel.parts[0] != "game" or len(rel.parts) < 2:
        return rel.parts[0]
    return "game/" + (rel.parts[1] if rel.parts[1] in GAME else "root")


def resolve(root, source, included):
    """The included file, relative to root: beside the includer first, then from root, as the compiler looks."""
    for base in (source.parent, root):
        target = (base / included).resolve()
        if target.is_file() and target.is_relative_to(root):
            return target.relative_to(root)
    return None


def offences(root):
    for source in sorted(p for p in root.rglob("*") if p.suffix in (".h", ".cpp")):
        rel = source.relative_to(root)
        own = rank(rel)
        if own is None:
            continue
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            target = match and resolve(root, source, match.group(1))
            if target is None:
                continue
            theirs = rank(target)
            if theirs is not None and theirs > own:
                yield f"{os.path.relpath(source)}:{number}: {name(rel)} includes {name(target)} ({match.group(1)})"


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=here.parent / "src", help="the src folder to check")
    args = parser.parse_args()
    found = list(offences(args.root.resolve()))
    for line in found:
        print(line)
    if found:
        print(f"check-layers: {len(found)} include(s) run from a lower folder to a higher one", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
