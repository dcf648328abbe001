#!/usr/bin/env python3
"""Measures the main window's size and the controls looked up by name.

  frmMain member functions   the function declarations in the class body of
                             src/testwindow/frmmain.h (inline ones included,
                             nested types' members not)
  files defining them        .cpp files under src/ with a `frmMain::name(`
                             definition at the start of a line
  string control look-ups    calls of the window's by-name accessors with a
                             literal control name, outside *_layout.cpp

Usage: scripts/measure-structure.py [-v] [repository root]
"""
import pathlib
import re
import sys

args = [a for a in sys.argv[1:] if not a.startswith("-")]
ROOT = pathlib.Path(args[0]).resolve() if args else pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
verbose = "-v" in sys.argv


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def class_body(text, name):
    m = re.search(r"\bclass\s+" + name + r"\b[^;{]*\{", text)
    depth, i = 1, m.end()
    start = i
    while depth:
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
        i += 1
    return text[start:i - 1]


def top_level(body):
    """The class body with nested braces (inline bodies, nested types) blanked."""
    out, depth = [], 0
    for ch in body:
        if ch == "{":
            depth += 1
            out.append(";" if depth == 1 else "")
        elif ch == "}":
            depth -= 1
        elif depth == 0:
            out.append(ch)
    return "".join(out)


def member_functions():
    body = top_level(class_body(strip_comments((SRC / "testwindow/frmmain.h").read_text()), "frmMain"))
    names = []
    for stmt in body.split(";"):
        stmt = re.sub(r"\b(public|private|protected|signals|slots)\s*:", "", stmt).strip()
        stmt = re.sub(r"\bQ_OBJECT\b", "", stmt).strip()
        if not stmt or stmt.startswith(("struct ", "class ", "enum ", "using ", "friend ")):
            continue
        m = re.search(r"(~?\w+|operator\W+)\s*\(", stmt)
        if not m or "=" in stmt[: m.start()]:
            continue  # a data member with an initialiser
        if re.match(r"^[\w:<>,\s*&]+\s+\w+\s*\{", stmt):
            continue
        names.append(m.group(1))
    return names


def defining_files():
    files = {}
    for p in sorted(SRC.rglob("*.cpp")):
        for line in p.read_text().splitlines():
            if re.match(r"^[A-Za-z][^=(]*\bfrmMain::~?\w+\s*\(", line) and not line.rstrip().endswith(";"):
                files.setdefault(str(p.relative_to(ROOT)), 0)
                files[str(p.relative_to(ROOT))] += 1
    return files


ACCESSORS = ("c", "text", "setText", "shown", "setShown", "enabledOf", "setEnabledOf", "setBold",
             "applyFont", "moveTo", "resizeTo", "windowRect", "designRect", "timer")
LOOKUP = re.compile(r"\b(" + "|".join(ACCESSORS) + r")\s*(<[^<>()]*>)?\(\s*(QStringLiteral\(\s*)?\"")


def string_lookups():
    counts = {}
    for p in sorted(SRC.rglob("*.cpp")):
        if p.name.endswith("_layout.cpp"):
            continue
        n = len(LOOKUP.findall(strip_comments(p.read_text())))
        if n:
            counts[str(p.relative_to(ROOT))] = n
    return counts


members = member_functions()
files = defining_files()
lookups = string_lookups()
print(f"frmMain member functions: {len(members)}")
print(f"files defining them: {len(files)}")
print(f"string control look-ups outside layout files: {sum(lookups.values())} in {len(lookups)} files")
if verbose:
    print("\nmembers:", " ".join(members))
    for f, n in files.items():
        print(f"  defines {n:3d}  {f}")
    for f, n in lookups.items():
        print(f"  look-ups {n:3d}  {f}")
