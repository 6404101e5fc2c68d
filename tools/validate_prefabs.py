#!/usr/bin/env python3
"""Checks prefab files against the schema that `tenrooms --dump-schema` writes.

Usage: validate_prefabs.py SCHEMA PATH... [--expect-invalid]
Each PATH is a prefab file or a folder searched for *.json. Prints one line per fault (file,
place in the file, what is wrong) and exits 1 when any file fails. With --expect-invalid every
file must fail instead (the checker's own test on broken fixtures): a file that names its fault
with a comment line "// expect-at: children/0/layout" must fail there and nowhere else.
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


def faults(validator, text):
    """(place, message) of every fault of a prefab's text."""
    try:
        doc = json.loads(strip_comments(text))
    except ValueError as e:
        return [("<file>", f"cannot be read: {e}")]
    found = []
    for error in validator.iter_errors(doc):
        # The deepest cause says most: "m_Sprite is not valid" rather than "does not match anyOf".
        best = jsonschema.exceptions.best_match([error])
        found.append(("/".join(str(p) for p in best.absolute_path) or "<root>", best.message))
    return found


def expected_places(text):
    return {line.split(":", 1)[1].strip() for line in text.splitlines() if line.strip().startswith("// expect-at:")}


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
        text = path.read_text(encoding="utf-8")
        found = faults(validator, text)
        for where, message in found:
            print(f"{'expected: ' if expect_invalid else ''}{path}: at {where}: {message}")
        if not expect_invalid:
            failed += bool(found)
            continue
        places, wanted = {where for where, _ in found}, expected_places(text)
        if not found:
            print(f"{path}: passes, but should fail")
        elif wanted and places != wanted:
            print(f"{path}: fails at {sorted(places)}, but should fail at {sorted(wanted)}")
        else:
            continue
        failed += 1
    print(f"{len(files)} file(s), {failed} {'unexpected result' if expect_invalid else 'failing'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
