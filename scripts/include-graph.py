#!/usr/bin/env python3
"""Prints the include graph of the folders under src/ and the pairs of
folders that include each other.

    scripts/include-graph.py            the graph, then the mutual pairs
    scripts/include-graph.py --pairs    the mutual pairs only
    scripts/include-graph.py --files A B   the files of A that include B

A folder's edge to another counts the #include "other/x.h" lines of its
files; src/main.cpp counts as folder "main".
"""
import os
import re
import sys
from collections import defaultdict

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(path):
    rel = os.path.relpath(path, ROOT)
    parts = rel.split(os.sep)
    return parts[0] if len(parts) > 1 else "main"


def scan():
    edges = defaultdict(lambda: defaultdict(list))  # from -> to -> [file]
    folders = set(d for d in os.listdir(ROOT) if os.path.isdir(os.path.join(ROOT, d)))
    for base, _, files in os.walk(ROOT):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(base, name)
            src = folder_of(path)
            with open(path, encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m or "/" not in m.group(1):
                        continue
                    dst = m.group(1).split("/")[0]
                    if dst in folders and dst != src:
                        edges[src][dst].append(os.path.relpath(path, ROOT))
    return edges


def mutual_pairs(edges):
    pairs = []
    for a in sorted(edges):
        for b in sorted(edges[a]):
            if a < b and a in edges.get(b, {}):
                pairs.append((a, b))
    return pairs


def main(argv):
    edges = scan()
    if len(argv) == 4 and argv[1] == "--files":
        for f in sorted(set(edges[argv[2]][argv[3]])):
            print(f)
        return 0
    if len(argv) < 2 or argv[1] != "--pairs":
        for a in sorted(edges):
            print(f"{a} -> " + ", ".join(f"{b}({len(edges[a][b])})" for b in sorted(edges[a])))
        print()
    pairs = mutual_pairs(edges)
    print(f"{len(pairs)} folder pairs include each other")
    for a, b in pairs:
        print(f"  {a} <-> {b}   ({len(edges[a][b])} / {len(edges[b][a])} includes)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
