#!/usr/bin/env python3
"""Checks prefab files against the schema that `tenrooms --dump-schema` writes.

Usage: validate_prefabs.py SCHEMA PATH... [--expect-invalid]
Each PATH is a prefab file or a folder searched for *.json. Prints one line per fault (file,
place in the file, what is wrong) and exits 1 when any file fails. With --expect-invalid every
file must fail instead (for the checker's own test on broken fixtures).
"""
import json
import pathlib
import sys

import jsonschema


def strip_comments(text):
    """Removes // and /* */ comments outside strings, as the prefab reader allows them."""
    out, i, n, in_string = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\" and i + 1 < n:
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
            out.append(c)
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def prefab_files(paths):
    for p in map(pathlib.Path, paths):
        if p.is_dir():
            yield from sorted(p.rglob("*.json"))
        else:
            yield p


def faults(validator, path):
    try:
        doc = json.loads(strip_comments(path.read_text(encoding="utf-8")))
    except (OSError, ValueError) as e:
        return [f"{path}: cannot be read: {e}"]
    found = []
    for error in validator.iter_errors(doc):
        # The deepest cause says most: "m_Sprite is not valid" rather than "does not match anyOf".
        best = jsonschema.exceptions.best_match([error])
        where = "/".join(str(p) for p in best.absolute_path) or "<root>"
        found.append(f"{path}: at {where}: {best.message}")
    return found


def main(argv):
    expect_invalid = "--expect-invalid" in argv
    args = [a for a in argv if a != "--expect-invalid"]
    if len(args) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    schema = json.loads(pathlib.Path(args[0]).read_text(encoding="utf-8"))
    validator_class = jsonschema.validators.validator_for(schema)
    validator_class.check_schema(schema)
    validator = validator_class(schema)
    files = list(prefab_files(args[1:]))
    if not files:
        print("no prefab files found", file=sys.stderr)
        return 2
    failed = 0
    for path in files:
        lines = faults(validator, path)
        if expect_invalid and not lines:
            print(f"{path}: passes, but should fail")
            failed += 1
        elif not expect_invalid and lines:
            failed += 1
        for line in lines:
            print(("expected: " if expect_invalid else "") + line)
    print(f"{len(files)} file(s), {failed} {'unexpected result' if expect_invalid else 'failing'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
