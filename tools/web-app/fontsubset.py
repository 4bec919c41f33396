"""The browser build's fonts, cut down to the characters the game can show.

The desktop keeps the system's full faces. The page fetches the Latin face for every language and the
Chinese face only for a Chinese language, cut to the characters of that language's texts (the game's
sources outside the other languages' folders) and printable ASCII, which Chinese texts mix in.
"""

import io
import pathlib

from fontTools import subset
from fontTools.ttLib import TTFont

LATIN_FACE = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
CJK_FACE = pathlib.Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
LANGUAGES = ("cn_", "tw_", "en_")
SOURCE_SUFFIXES = (".cpp", ".h")

ASCII = {chr(c) for c in range(0x20, 0x7F)}
# Contact lines and store names come from settings, so the Latin face keeps the common Latin letters.
LATIN_BLOCKS = [(0x20, 0x7E), (0xA0, 0x17F), (0x2010, 0x205E), (0x20AC, 0x20AC)]


def is_cjk(c):
    """The code points the text renderer sets in the Chinese face."""
    cp = ord(c)
    return 0x2E80 <= cp <= 0x9FFF or 0xF900 <= cp <= 0xFAFF or 0xFF00 <= cp <= 0xFFEF or 0x20000 <= cp <= 0x2FFFF


def characters_of(src, language):
    """Every character above ASCII in the sources that a game in this language can show."""
    others = set(LANGUAGES) - {language}
    found = set()
    for path in sorted(src.rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and not others.intersection(path.parts):
            found.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7E)
    return found


def cut(face, characters, font_number=0):
    """The face reduced to the glyphs of these characters (and what their layout needs), as TTF bytes,
    and the characters the face has no glyph for."""
    font = TTFont(face, fontNumber=font_number, recalcTimestamp=False)
    missing = sorted(c for c in characters if ord(c) not in font.getBestCmap())
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(ord(c) for c in characters))
    subsetter.subset(font)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue(), missing


def subsets(src):
    """{relative output path: (face it comes from, characters)}: one Latin face for all languages, one
    Chinese face for each language whose texts have Chinese characters."""
    shown = {language: characters_of(src, language) for language in LANGUAGES}
    latin = {chr(c) for first, last in LATIN_BLOCKS for c in range(first, last + 1)}
    latin |= {c for chars in shown.values() for c in chars if not is_cjk(c)}
    plan = {"fonts/" + LATIN_FACE.name: (LATIN_FACE, latin)}
    for language, chars in shown.items():
        cjk = {c for c in chars if is_cjk(c)}
        if cjk:
            plan[f"fonts/{language}/{CJK_FACE.stem}.ttf"] = (CJK_FACE, ASCII | chars)
    return plan


def write_subsets(src, out):
    """Writes every subset below out; returns {relative path: size} and prints characters without a glyph."""
    sizes = {}
    for relative, (face, characters) in subsets(src).items():
        data, missing = cut(face, characters)
        if missing:
            print(f"fontsubset: {face.name} has no glyph for {''.join(missing)!r} ({relative})")
        target = out / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        sizes[relative] = len(data)
    return sizes
