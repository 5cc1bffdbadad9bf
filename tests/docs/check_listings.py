#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks every program listing in the documents against the program that prints it.

A listing is a fenced block without a language whose lines start with "$ tabrill-analyze"
(or a pipe into it). The lines after such a command, up to the next command or the fence, are
what it prints; a line "..." stands for any number of lines the document leaves out. Each
command runs with the built analyzer in place of the name, in the folder of the first
document (the project's own, for its README), and its output must match.
"""
import os
import re
import subprocess
import sys


def listings(path):
    """Yields (line number, command, expected lines) for each listing in a document."""
    with open(path, encoding="utf-8") as text:
        lines = text.read().split("\n")
    fenced = False  # within any fenced block
    inside = False  # within a fenced block without a language
    command = None
    expected = []
    for number, line in enumerate(lines, 1):
        if line.startswith("```"):
            if inside and command is not None:
                yield command_line, command, expected
            fenced = not fenced
            inside = fenced and line == "```"
            command = None
            continue
        if not inside:
            continue
        if line.startswith("$ ") and "tabrill-analyze" in line:
            if command is not None:
                yield command_line, command, expected
            command, command_line, expected = line[2:], number, []
        elif command is not None:
            expected.append(line)


def matches(expected, actual):
    """Whether the actual lines match the expected ones, "..." standing for any run of lines."""
    if not expected:
        return not actual
    if expected[0] == "...":
        rest = expected[1:]
        return any(matches(rest, actual[skip:]) for skip in range(len(actual) + 1))
    return bool(actual) and actual[0] == expected[0] and matches(expected[1:], actual[1:])


def main():
    if len(sys.argv) < 3:
        print("usage: check_listings.py ANALYZER DOCUMENT...", file=sys.stderr)
        return 2
    analyzer = sys.argv[1]
    folder = os.path.dirname(os.path.abspath(sys.argv[2]))
    failures = 0
    count = 0
    for document in sys.argv[2:]:
        for line, command, expected in listings(document):
            count += 1
            shell = re.sub(r"\btabrill-analyze\b", analyzer, command)
            run = subprocess.run(["sh", "-c", shell], capture_output=True, text=True, cwd=folder,
                                 env=dict(os.environ, LC_ALL="C.UTF-8"))
            actual = run.stdout.split("\n")
            if actual and actual[-1] == "":
                actual.pop()
            if run.returncode != 0 or not matches(expected, actual):
                failures += 1
                print(f"{document}:{line}: `{command}` prints (status {run.returncode}):")
                print("\n".join(actual[:80]))
                if run.stderr:
                    print(run.stderr[-2000:], end="")
    if count == 0:
        print("no listing found in " + " ".join(sys.argv[2:]), file=sys.stderr)
        return 1
    print(f"{count - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
