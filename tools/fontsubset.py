#!/usr/bin/env python3
"""Cuts each regional face of the Noto Sans CJK collections down to the characters the game's
data uses, so the game ships small faces of its own; the system collections stay the source.

Usage: fontsubset.py PYFTSUBSET OUT_DIR STAMP REGULAR.ttc BOLD.ttc DATA_FILE...

Writes OUT_DIR/NotoSansCJK<region>-<weight>.otf for the Japanese, Korean and Simplified Chinese
faces. The characters are those of every data file (the text table's strings and whatever the
prefabs spell out) plus ASCII and the common punctuation the game's code puts around them. STAMP
keeps the last character set: when it has not changed, the faces are only touched."""
import json
import os
import subprocess
import sys

# Face index of each region in the collections, and its short name in the file names.
REGIONS = (("jp", 0), ("kr", 1), ("sc", 2))
# Drawn by the game's code besides its data: ASCII, general and CJK punctuation, full-width forms.
EXTRA_RANGES = ((0x20, 0x7E), (0x2010, 0x2027), (0x2030, 0x205E), (0x3000, 0x303F), (0xFF01, 0xFF5E))


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)


def characters(files):
    chars = set()
    for name in files:
        with open(name, encoding="utf-8") as f:
            text = f.read()
        chars.update(text)  # prefabs may hold comments: their raw text covers every string
        try:
            for s in strings(json.loads(text)):  # escapes such as \u3000 decoded
                chars.update(s)
        except ValueError:
            pass
    for first, last in EXTRA_RANGES:
        chars.update(map(chr, range(first, last + 1)))
    return sorted(c for c in chars if c.isprintable() or c == "\u3000")


def main(argv):
    if len(argv) < 6:
        sys.stderr.write(__doc__)
        return 2
    tool, out_dir, stamp, regular, bold, data = argv[0], argv[1], argv[2], argv[3], argv[4], argv[5:]
    chars = characters(data)
    key = json.dumps({"sources": [regular, bold], "chars": "".join(chars)}, ensure_ascii=False)
    outputs = [os.path.join(out_dir, f"NotoSansCJK{region}-{weight}.otf")
               for region, _ in REGIONS for weight in ("Regular", "Bold")]
    os.makedirs(out_dir, exist_ok=True)
    try:
        with open(stamp, encoding="utf-8") as f:
            unchanged = f.read() == key and all(os.path.isfile(o) for o in outputs)
    except OSError:
        unchanged = False
    if unchanged:
        for o in outputs:
            os.utime(o)
        return 0

    text_file = stamp + ".txt"
    with open(text_file, "w", encoding="utf-8") as f:
        f.write("".join(chars))
    for region, index in REGIONS:
        for weight, source in (("Regular", regular), ("Bold", bold)):
            out = os.path.join(out_dir, f"NotoSansCJK{region}-{weight}.otf")
            subprocess.run([tool, source, f"--font-number={index}", f"--text-file={text_file}",
                            f"--output-file={out}"], check=True)
    with open(stamp, "w", encoding="utf-8") as f:
        f.write(key)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
