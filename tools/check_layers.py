#!/usr/bin/env python3
"""Checks that the areas of src/ include one way: from a higher layer down, never up.

The layers, lowest first (docs/layers.md says what each holds):
  1 platform
  2 league                                      the store
  3 engine coaching narration stats session     the game
  4 display reports season roster players draft history archive leaguetools datatools internet
                                                the features
  5 gamewindow mainwindow                       window logic (no Qt)
  6 every */windows/ folder and platform/qt/    the Qt windows
  7 app program                                 the programs and the composition root

A file may include a header of its own layer or of any lower one. An include from a lower layer
into a higher one fails the check unless ALLOWED below lists it with its reason. ALLOWED lists
what is still to move, so it may only shrink: an entry that no longer matches an include fails
the check too, and is to be deleted.

Usage: check_layers.py [SRC]   (SRC defaults to the src/ folder beside tools/)
           --list              prints every upward include, allowed or not, grouped by header
       check_layers.py --self-test  runs the check on a small made-up tree
"""

import os
import re
import sys

LAYERS = {
    "platform": 1,
    "league": 2,
    "engine": 3, "coaching": 3, "narration": 3, "stats": 3, "session": 3,
    "display": 4, "reports": 4, "season": 4, "roster": 4, "players": 4, "draft": 4, "history": 4,
    "archive": 4, "leaguetools": 4, "datatools": 4, "internet": 4,
    "gamewindow": 5, "mainwindow": 5,
    "app": 7, "program": 7,
}
QT_LAYER = 6

# Upward includes allowed, until what they include moves to the layer that reads it: none is
# left. An entry needs its reason and where its header is to move.
# Each group: its reason, then {included header: the areas (by folder) whose files include it}.
# An area is a top folder of src/ ("engine"), or "<area>/windows" / "platform/qt" for the Qt
# folders. Every pair must occur at least once; the count printed is of include lines.
ALLOWED = [
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inc")


def area_of(path):
    """The area of a path relative to src/ ("engine", "display/windows", "platform/qt")."""
    parts = path.split("/")
    if len(parts) < 2:
        return None
    if parts[0] == "platform" and parts[1] == "qt":
        return "platform/qt"
    if "windows" in parts[1:-1]:
        return parts[0] + "/windows"
    return parts[0]


def layer_of(area):
    if area is None:
        return None
    if area == "platform/qt" or area.endswith("/windows"):
        return QT_LAYER
    return LAYERS.get(area)


def upward_includes(src):
    """Every (file, area, header) whose header lies in a higher layer than the file."""
    found = []
    unknown = set()
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            full = os.path.join(root, name)
            rel = os.path.relpath(full, src).replace(os.sep, "/")
            area = area_of(rel)
            layer = layer_of(area)
            if layer is None:
                if area is not None:
                    unknown.add(area)
                continue
            with open(full, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for header in INCLUDE.findall(text):
                target_area = area_of(header)
                target_layer = layer_of(target_area)
                if target_layer is None:
                    if target_area is not None and os.path.exists(os.path.join(src, header)):
                        unknown.add(target_area)
                    continue
                if target_layer > layer:
                    found.append((rel, area, header))
    return found, unknown


def check(src, allowed_groups):
    """The upward includes of src, how many of them the groups allow, and every failure."""
    found, unknown = upward_includes(src)
    failures = []
    for area in sorted(unknown):
        failures.append(f"the folder src/{area} has no layer: add it to LAYERS and to docs/layers.md")

    allowed = {}
    for reason, headers in allowed_groups:
        for header, areas in headers.items():
            for area in areas.split():
                if (area, header) in allowed:
                    failures.append(f"allowed twice: {area} -> {header}")
                allowed[(area, header)] = reason

    used = set()
    allowed_count = 0
    for rel, area, header in found:
        if (area, header) in allowed:
            used.add((area, header))
            allowed_count += 1
        else:
            failures.append(f"src/{rel} (layer {layer_of(area)}) includes \"{header}\" "
                            f"(layer {layer_of(area_of(header))}): move what it needs down, "
                            f"or reach it through an interface of the lower layer")
    for key in sorted(set(allowed) - used):
        failures.append(f"allowed {key[0]} -> {key[1]} no longer occurs: delete it from ALLOWED")
    return found, allowed_count, len(allowed), failures


def self_test():
    """Runs the check on a small made-up tree, so a fault in the check itself shows."""
    import tempfile
    files = {
        "platform/Paths.h": "",
        "platform/qt/QtPaths.cpp": '#include "platform/Paths.h"\n#include "mainwindow/windows/Main.h"\n',
        "league/Store.cpp": '#include "platform/Paths.h"\n#include "league/Store.h"\n',
        "league/Store.h": "",
        "league/Upward.cpp": '  #  include "engine/GameState.h"\n#include <vector>\n',
        "engine/GameState.h": '#include "coaching/Call.h"\n',
        "coaching/Call.h": '#include "roster/Lineup.h"\n',
        "roster/Lineup.h": '#include "gamewindow/Form.h"\n',
        "gamewindow/Form.h": '#include "mainwindow/Main.h"\n',
        "mainwindow/Main.h": "",
        "gamewindow/Panel.cpp": '#include "gamewindow/windows/Panel.h"\n',
        "gamewindow/windows/Panel.h": '#include "gamewindow/Form.h"\n',
        "mainwindow/windows/Main.h": '#include "gamewindow/Form.h"\n',
        "program/Reset.cpp": '#include "gamewindow/Form.h"\n',
        "app/main.cpp": '#include "mainwindow/windows/Main.h"\n#include "program/Reset.h"\n',
        "program/Reset.h": "",
    }
    expected_upward = {
        ("league/Upward.cpp", "engine/GameState.h"),
        ("coaching/Call.h", "roster/Lineup.h"),
        ("roster/Lineup.h", "gamewindow/Form.h"),
        ("gamewindow/Panel.cpp", "gamewindow/windows/Panel.h"),
    }
    problems = []
    with tempfile.TemporaryDirectory() as src:
        for rel, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), "w", encoding="utf-8") as f:
                f.write(text)
        found, count, _, failures = check(src, [])
        if {(rel, header) for rel, _, header in found} != expected_upward:
            problems.append(f"upward includes found: {sorted(found)}")
        if count != 0 or len(failures) != len(expected_upward):
            problems.append(f"with nothing allowed: {count} allowed, failures {failures}")

        groups = [("reason", {"engine/GameState.h": "league", "roster/Lineup.h": "coaching"})]
        found, count, pairs, failures = check(src, groups)
        failing = {f.split(" ")[0] for f in failures}
        if count != 2 or pairs != 2 or failing != {"src/roster/Lineup.h", "src/gamewindow/Panel.cpp"}:
            problems.append(f"with two allowed: {count} allowed, failures {failures}")

        groups.append(("stale", {"display/Gone.h": "engine"}))
        _, _, _, failures = check(src, groups)
        if not any("engine -> display/Gone.h no longer occurs" in f for f in failures):
            problems.append(f"a stale entry is not reported: {failures}")

        os.makedirs(os.path.join(src, "newarea"))
        with open(os.path.join(src, "newarea", "A.cpp"), "w", encoding="utf-8") as f:
            f.write('#include "league/Store.h"\n')
        _, _, _, failures = check(src, [])
        if not any("src/newarea has no layer" in f for f in failures):
            problems.append(f"a folder without a layer is not reported: {failures}")
    for problem in problems:
        print("check_layers self-test: " + problem)
    print("check_layers self-test: " + ("failed" if problems else "passed"))
    return 1 if problems else 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    listing = "--list" in argv
    args = [a for a in argv[1:] if a != "--list"]
    src = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    src = os.path.normpath(src)
    if not os.path.isdir(src):
        print(f"check_layers: no source folder at {src}")
        return 2

    found, allowed_count, allowed_pairs, failures = check(src, ALLOWED)

    if listing:
        by_header = {}
        for rel, area, header in found:
            by_header.setdefault(header, {}).setdefault(area, []).append(rel)
        for header in sorted(by_header, key=lambda h: -sum(len(v) for v in by_header[h].values())):
            areas = by_header[header]
            print(f"{sum(len(v) for v in areas.values()):4d} {header}: {' '.join(sorted(areas))}")

    print(f"check_layers: {len(found)} upward includes, {allowed_count} of them allowed "
          f"({allowed_pairs} allowed pairs)")
    for failure in failures:
        print("check_layers: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
