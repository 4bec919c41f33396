"""The browser build's fonts, cut down to the characters the game can show.

The desktop keeps the system's full faces. The page loads two small ones: the Latin face cut to the
Latin letters and punctuation, and the Chinese face cut to the characters of the game's texts (every
character above ASCII in its sources) and printable ASCII, which Chinese texts mix in.

One Chinese face serves every language: the player can change the language in the parents' area
while the game runs, the text renderer opens one Chinese face for good, and even the English game
names the Chinese languages in their own characters.
"""

import io
import pathlib

from fontTools import subset
from fontTools.ttLib import TTFont

LATIN_FACE = pathlib.Path("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
CJK_FACE = pathlib.Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
SOURCE_SUFFIXES = (".cpp", ".h")

ASCII = {chr(c) for c in range(0x20, 0x7F)}
# Contact lines and store names come from settings, so the Latin face keeps the common Latin letters.
LATIN_BLOCKS = [(0x20, 0x7E), (0xA0, 0x17F), (0x2010, 0x205E), (0x20AC, 0x20AC)]


def is_cjk(c):
    """The code points the text renderer sets in the Chinese face."""
    cp = ord(c)
    return 0x2E80 <= cp <= 0x9FFF or 0xF900 <= cp <= 0xFAFF or 0xFF00 <= cp <= 0xFFEF or 0x20000 <= cp <= 0x2FFFF


def characters_of(src):
    """Every character above ASCII in the sources."""
    found = set()
    for path in sorted(src.rglob("*")):
        if path.suffix in SOURCE_SUFFIXES:
            found.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7E)
    return found


def cut(face, characters):
    """The face (the first of a collection) reduced to the glyphs of these characters and what their
    layout needs, as TTF bytes, and the characters the face has no glyph for."""
    font = TTFont(face, fontNumber=0, recalcTimestamp=False)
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
    """{path in the build: (face it is cut from, characters)}."""
    shown = characters_of(src)
    latin = {chr(c) for first, last in LATIN_BLOCKS for c in range(first, last + 1)}
    return {
        "fonts/" + LATIN_FACE.name: (LATIN_FACE, latin | {c for c in shown if not is_cjk(c)}),
        f"fonts/{CJK_FACE.stem}.ttf": (CJK_FACE, ASCII | shown),
    }


def write_subsets(src, out):
    """Writes the faces below out, printing the characters a face has no glyph for."""
    for relative, (face, characters) in subsets(src).items():
        data, missing = cut(face, characters)
        if missing:
            print(f"fontsubset: {face.name} has no glyph for {''.join(missing)!r} ({relative})")
        target = out / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
