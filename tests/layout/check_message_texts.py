#!/usr/bin/env python3
"""Checks that each message text the user is shown is spelled in one place only.

A text spelled twice drifts apart the day one copy is changed, so every message about a
failure lives in one place and the others name it. Only string literals that read as such a
message are looked at: those starting "Error ...", "Can't ...", "Cannot ...", "Could not
...", "Failed ...", "Unable ...", "Unexpected ...", "Not a valid ..." or saying that
something cannot, could not or failed to be done, or is too large to be. Settings names,
menu texts and other strings are left alone. Comments are skipped.

Usage: check_message_texts.py SRC_DIR. Prints every text spelled more than once, with its
places, and exits 1 when there is any.
"""
import os
import re
import sys

# A comment, a character literal or a string literal (raw strings are not used for messages).
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\'\\\n])*\'|"((?:\\.|[^"\\\n])*)"', re.DOTALL)
MESSAGE_START = re.compile(r"^(error|can't|cannot|could not|couldn't|failed|unable|unexpected|not a valid)\b",
                           re.IGNORECASE)
MESSAGE_WORDS = re.compile(r"\b(cannot|can't|could not|couldn't|failed to|unable to|too large to)\b", re.IGNORECASE)


def is_message(text):
    return bool(MESSAGE_START.search(text) or MESSAGE_WORDS.search(text))


def literals(source):
    """The string literals of a C++ source with their line numbers, comments left out."""
    for match in TOKEN.finditer(source):
        if match.group(1) is not None:
            yield source.count("\n", 0, match.start()) + 1, match.group(1)


def main():
    src = sys.argv[1]
    places = {}
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                for line, text in literals(f.read()):
                    if is_message(text):
                        places.setdefault(text, []).append(f"{rel}:{line}")
    offences = {text: where for text, where in places.items() if len(where) > 1}
    for text in sorted(offences):
        print(f'"{text}" is spelled {len(offences[text])} times: ' + ", ".join(offences[text]))
    return 1 if offences else 0


if __name__ == "__main__":
    sys.exit(main())
