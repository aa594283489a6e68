#!/usr/bin/env python3
"""Sums clang's -ftime-trace files of a build folder: where the compile time goes.

Configure a measuring build with -DCMAKE_CXX_FLAGS=-ftime-trace (and the compiler cache off,
CCACHE_DISABLE=1), build it, then run:  tools/compile_time_report.py BUILD_DIR [COUNT]
Prints the slowest compile units (whole compile, frontend, backend) and the headers that cost
the most frontend time summed over every unit that parses them.
"""
import json
import os
import sys
from collections import defaultdict


def compile_time_traces(build_dir):
    for root, _dirs, files in os.walk(build_dir):
        for name in files:
            if name.endswith(".json") and (name.endswith(".cpp.json") or name.endswith(".cxx.json")):
                yield os.path.join(root, name)


def compile_time_read(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def compile_time_short(path, build_dir):
    path = os.path.normpath(path)
    for prefix in (os.path.abspath(build_dir) + os.sep, os.getcwd() + os.sep):
        if path.startswith(prefix):
            return path[len(prefix):]
    return path


def main():
    build_dir = sys.argv[1] if len(sys.argv) > 1 else "build-test"
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    units = []
    header_time = defaultdict(float)
    header_units = defaultdict(int)
    totals = defaultdict(float)
    for path in compile_time_traces(build_dir):
        trace = compile_time_read(path)
        if not trace:
            continue
        unit_totals = {}
        seen = set()
        for event in trace.get("traceEvents", []):
            name = event.get("name", "")
            dur = event.get("dur", 0) / 1e6
            if name.startswith("Total "):
                unit_totals[name[6:]] = dur
            elif name == "Source":
                header = event.get("args", {}).get("detail", "")
                header_time[header] += dur
                if header not in seen:
                    seen.add(header)
                    header_units[header] += 1
        whole = unit_totals.get("ExecuteCompiler", 0.0)
        front = unit_totals.get("Frontend", 0.0)
        back = unit_totals.get("Backend", 0.0)
        for key in ("ExecuteCompiler", "Frontend", "Backend", "Source", "InstantiateFunction",
                    "InstantiateClass", "CodeGen Function", "OptModule"):
            totals[key] += unit_totals.get(key, 0.0)
        units.append((whole, front, back, compile_time_short(path[:-5], build_dir)))

    units.sort(reverse=True)
    print(f"{len(units)} compile units")
    for key, value in totals.items():
        print(f"  total {key:20s} {value / 60:8.1f} min")
    print(f"\nSlowest {count} units (seconds: whole / frontend / backend)")
    for whole, front, back, name in units[:count]:
        print(f"  {whole:7.1f} {front:7.1f} {back:7.1f}  {name}")
    print(f"\nCostliest {count} headers (frontend seconds summed over units, units parsing it)")
    ranked = sorted(header_time.items(), key=lambda item: item[1], reverse=True)
    for header, seconds in ranked[:count]:
        print(f"  {seconds:8.1f} {header_units[header]:5d}  {header}")


if __name__ == "__main__":
    main()
