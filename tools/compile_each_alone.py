#!/usr/bin/env python3
"""Compiles every source of a build folder on its own, front end only, and names each that fails.

A source must compile with the headers it includes itself. A build that compiles its sources in
batches (cmake/UnityBatches.cmake) or with precompiled headers hands each source the headers of
its neighbours or of the precompiled set, so a source that forgets one of its own still builds
there, and fails in a build without them (./run.sh's GCC build has neither). Here each source
is compiled alone with its own command from the build folder's compile_commands.json: the
object output becomes -fsyntax-only, a precompiled header's flags are dropped, and a batch file
is replaced by each source it includes, compiled with the batch's command. Generated sources
(the meta-object and resource files under the build folder) are left out.

The front end is what a missing include fails, and it is most of a unit's compile without the
optimiser and the debug information, so the check costs a fraction of a build and writes no
object.

Usage: compile_each_alone.py <build folder> [--jobs N] [--under DIR]... [--part K/N] [--list]
       compile_each_alone.py --self-test   (a made-up source folder with a batch that hides a
                                            missing include: the check must name the source)
  --under DIR   only the sources below DIR of the source folder (src, tools, tests ...), or
                the one source DIR names; any number of times; all sources without it
  --part K/N    only the K-th of N parts of those sources (1 <= K <= N; the sources in order of
                their paths, every N-th from the K-th), so that the test run can share the
                check out among its other work
  --list        prints the sources it would compile, and compiles none
Exit status: 0 when every source compiled, 1 when one did not (each is named with its first
errors), 2 when the build folder has no compile_commands.json.
"""

import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys
import time

SOURCE_FOLDER = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE_LINE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def Arguments(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def AloneCommand(arguments, file, source):
    """The compile command of `source` alone, front end only: no object, no precompiled header.
    `file` is the entry's own source (a batch, or `source` itself), which `source` replaces."""
    out = []
    i = 0
    while i < len(arguments):
        a = arguments[i]
        if a in ("-o", "-MF", "-MT", "-MQ", "-include-pch"):
            i += 2
            continue
        if a == "-include" and i + 1 < len(arguments) and "cmake_pch" in arguments[i + 1]:
            i += 2
            continue
        if a in ("-c", "-MD", "-MMD", "-Winvalid-pch"):
            i += 1
            continue
        out.append(source if a == file else a)
        i += 1
    out.append("-fsyntax-only")
    return out


def BatchMembers(batch):
    """The sources a generated batch file includes, as absolute paths."""
    members = []
    with open(batch, encoding="utf-8") as f:
        for line in f:
            m = INCLUDE_LINE.match(line)
            if m:
                members.append(os.path.normpath(os.path.join(os.path.dirname(batch), m.group(1))))
    return members


def Units(build, unders, source_folder=SOURCE_FOLDER):
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    build_abs = os.path.realpath(build)
    wanted = []
    for u in unders:
        path = os.path.join(source_folder, u.strip("/"))
        wanted.append(path if os.path.isfile(path) else path + os.sep)
    units = {}
    for entry in entries:
        file = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        arguments = [file if a == entry["file"] else a for a in Arguments(entry)]
        if os.path.realpath(file).startswith(build_abs + os.sep):
            # Generated: a batch of sources stands for its members, anything else is skipped.
            if os.sep + "unity" + os.sep not in file:
                continue
            members = BatchMembers(file)
        else:
            members = [file]
        for member in members:
            if not member.startswith(source_folder + os.sep):
                continue
            if wanted and not any(member.startswith(w) for w in wanted):
                continue
            # A source in two targets (the same flags nearly always) is compiled once.
            units.setdefault(member, (entry["directory"], AloneCommand(arguments, file, member)))
    return units


def Compile(directory, command):
    started = time.monotonic()
    run = subprocess.run(command, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                         errors="replace")
    return run.returncode, run.stdout, time.monotonic() - started


def main(argv):
    args = argv[1:]
    jobs = os.cpu_count() or 1
    unders = []
    listing = False
    build = None
    part = None
    i = 0
    while i < len(args):
        a = args[i]
        if a in ("-h", "--help"):
            print(__doc__.strip())
            return 0
        if a == "--self-test":
            return SelfTest()
        if a == "--jobs" and i + 1 < len(args):
            jobs = max(1, int(args[i + 1]))
            i += 2
            continue
        if a == "--under" and i + 1 < len(args):
            unders.append(args[i + 1])
            i += 2
            continue
        if a == "--part" and i + 1 < len(args):
            k, _, n = args[i + 1].partition("/")
            if not (k.isdigit() and n.isdigit() and 1 <= int(k) <= int(n)):
                print(f"compile_each_alone.py: --part takes K/N with 1 <= K <= N, not {args[i + 1]}", file=sys.stderr)
                return 2
            part = (int(k), int(n))
            i += 2
            continue
        if a == "--list":
            listing = True
        elif a.startswith("-") or build is not None:
            print(f"compile_each_alone.py: unknown argument {a}", file=sys.stderr)
            return 2
        else:
            build = a
        i += 1
    if build is None:
        print("usage: compile_each_alone.py <build folder> [--jobs N] [--under DIR]... [--part K/N] [--list]",
              file=sys.stderr)
        return 2
    if not os.path.isfile(os.path.join(build, "compile_commands.json")):
        print(f"compile_each_alone.py: {build} has no compile_commands.json (configure it first)", file=sys.stderr)
        return 2
    units = Units(build, unders)
    if part is not None:
        k, n = part
        units = {s: units[s] for s in sorted(units)[k - 1::n]}
    if listing:
        for source in sorted(units):
            print(os.path.relpath(source, SOURCE_FOLDER))
        return 0
    return CompileAll(units, build, jobs)


def CompileAll(units, build, jobs, source_folder=SOURCE_FOLDER):
    """Compiles every unit alone; prints each that fails and a summary. 1 when one failed."""
    compiler = next(iter(units.values()))[1][0] if units else "?"
    started = time.monotonic()
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {pool.submit(Compile, d, c): s for s, (d, c) in units.items()}
        for future in concurrent.futures.as_completed(futures):
            source = futures[future]
            status, output, _ = future.result()
            if status != 0:
                name = os.path.relpath(source, source_folder)
                failed.append(name)
                errors = [line for line in output.splitlines() if "error" in line][:5] or output.splitlines()[:5]
                print(f"{name} does not compile on its own:", flush=True)
                for line in errors:
                    print("    " + line.replace(source_folder + os.sep, ""), flush=True)
    seconds = time.monotonic() - started
    print(f"{len(units)} sources of {build} compiled on their own with {os.path.basename(compiler)} in {seconds:.0f} s: "
          + (f"{len(failed)} failed: {', '.join(sorted(failed))}" if failed else "every one compiles"), flush=True)
    return 1 if failed else 0


def SelfTest():
    """A made-up source folder: a batch of two sources where the second uses std::string and
    includes nothing, the first including <string>; and a source alone that is whole. The
    batch compiles; the check must name the second source alone, and pass once it is mended."""
    import tempfile
    with tempfile.TemporaryDirectory() as top:
        top = os.path.realpath(top)
        os.makedirs(os.path.join(top, "src"))
        os.makedirs(os.path.join(top, "build", "unity"))
        files = {
            "src/first.cpp": "#include <string>\nstd::string First() { return \"first\"; }\n",
            "src/second.cpp": "std::string Second() { return \"second\"; }\n",
            "src/whole.cpp": "#include <vector>\nint Whole() { return static_cast<int>(std::vector<int>(3).size()); }\n",
            "build/unity/src_1.cpp": "#include \"../../src/first.cpp\"\n#include \"../../src/second.cpp\"\n",
            "build/generated.cpp": "this is no C++, and is never compiled\n",
        }
        for name, text in files.items():
            with open(os.path.join(top, name), "w", encoding="utf-8") as f:
                f.write(text)
        build = os.path.join(top, "build")
        entries = [{"directory": build, "file": os.path.join(build, name),
                    "command": f"c++ -std=c++20 -o {name}.o -c {os.path.join(build, name)}"}
                   for name in ("unity/src_1.cpp", "generated.cpp")]
        entries.append({"directory": build, "file": os.path.join(top, "src/whole.cpp"),
                        "command": f"c++ -std=c++20 -o whole.o -c {os.path.join(top, 'src/whole.cpp')}"})
        with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump(entries, f)
        # The batch itself compiles: the fault is one only a source alone shows.
        batch = subprocess.run(["c++", "-std=c++20", "-fsyntax-only", os.path.join(build, "unity/src_1.cpp")])
        assert batch.returncode == 0, "the made-up batch does not compile"
        units = Units(build, [], top)
        assert sorted(units) == [os.path.join(top, "src", n) for n in ("first.cpp", "second.cpp", "whole.cpp")], units
        assert CompileAll(units, build, 2, top) == 1, "a source that includes nothing it uses passed"
        with open(os.path.join(top, "src/second.cpp"), "w", encoding="utf-8") as f:
            f.write("#include <string>\n" + files["src/second.cpp"])
        assert CompileAll(units, build, 2, top) == 0, "the mended sources failed"
    print("compile_each_alone.py: self-test passed")
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv))
