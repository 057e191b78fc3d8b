#!/usr/bin/env python3
"""Checks that a drawing's records are written only by model/ (the lists themselves) and edit/.

Everywhere else in the source may read the globs, colour changes and sections, but never
calls an operation of the glob store that changes them, nor holds its sections to write.
Comments and string literals are skipped.

Usage: check_record_writers.py SRC_DIR. Prints every offence and exits 1 when there is any.
"""
import os
import re
import sys

WRITERS = ("model", "edit")
MUTATORS = (
    "AddGlob", "AppendGlob", "InsertGlob", "InsertGlobs", "DeleteGlobRange", "TruncateGlobs",
    "SetColorChange", "SetValueAt", "ShiftColorChanges", "OffsetColorChanges",
    "RemoveColorChangesBetween", "RemoveColorChangesInRange", "InsertColorChanges",
    "SnapshotColorChanges", "SwapColorChanges", "MergeEqualColorChanges", "CarryColorsAcrossShapes",
    "EditColorChanges", "SaveSections", "ExchangeSections", "DeleteContents", "SetDrawingSize",
    "AdoptRecords",
)
CALL = re.compile(r"(?:\.|->)\s*(" + "|".join(MUTATORS) + r")\s*\(")
# The sections held to be written: bound to a reference that is not const, or written through.
SECTIONS_WRITE = re.compile(
    r"(?<!const )\bSections\s*&\s*\w+\s*=\s*[^;]*CurrentSections\s*\(\s*\)"
    r"|CurrentSections\s*\(\s*\)\s*\.\s*\w+\s*(?:=[^=]|\+\+|--|\+=|-=|\()"
)
COMMENT_OR_STRING = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"', re.DOTALL)


def blank(match):
    return re.sub(r"[^\n]", " ", match.group(0))


def offences_in(src, rel):
    with open(os.path.join(src, rel), encoding="utf-8") as f:
        text = COMMENT_OR_STRING.sub(blank, f.read())
    found = []
    for pattern in (CALL, SECTIONS_WRITE):
        for m in pattern.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            found.append(f"{rel}:{line}: writes the records: {m.group(0).strip()}")
    return found


def main(src):
    offences = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            rel = os.path.relpath(os.path.join(root, name), src).replace(os.sep, "/")
            if rel.split("/", 1)[0] in WRITERS:
                continue
            offences += offences_in(src, rel)
    for offence in sorted(offences):
        print(offence)
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
