#!/usr/bin/env python3
"""Groups the sources that cannot join their folder's regular batch into batches of their own.

A source named in GRIDVANE_UNITY_APART (cmake/UnityBatches.cmake) has a file-local helper whose
name a neighbour also uses, so it is taken out of the folder's regular batches. Such sources can
still share a unit with others that never mention their file-local names. This tool finds, with
universal-ctags, each source's file-local names (anonymous namespace and static definitions,
macros, aliases, and everything else defined in the file that no header declares) and the
identifiers it mentions, and puts sources of one folder together only when
  - no one's file-local function or macro is named anywhere in another (a call could bind to a
    neighbour's overload, or a macro change a neighbour's text, without a word from the compiler);
  - no other file-local name (a variable, type, constant) is defined by both, nor hides a name
    of a header that the other mentions;
  - no file-local name of one is declared in the program's namespace by a header the other
    includes and it does not;
  - neither has a file-local function or macro that a header declares in the program's own namespace (a neighbour that
    includes the header would meet both);
  - a namespace one opens with a using-directive (which reaches every source after it in the
    unit) and the other does not declares no name the other mentions.

  tools/unity_groups.py            prints the grouped list for cmake/UnityBatches.cmake
  tools/unity_groups.py --check    exits 1 when a group in the list has a clash
"""
import os
import re
import subprocess
import sys
from collections import defaultdict

UNITY_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UNITY_CMAKE = os.path.join(UNITY_ROOT, "cmake", "UnityBatches.cmake")
UNITY_BATCH = 8
# Test macros that ctags takes for function definitions.
UNITY_TEST_MACROS = {"TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "INSTANTIATE_TEST_SUITE_P"}
UNITY_KEPT_KINDS = {"function", "prototype", "variable", "class", "struct", "union", "enum", "typedef",
                    "alias", "name", "macro", "enumerator", "externvar"}


def unity_ctags(paths):
    out = subprocess.run(["ctags", "-f", "-", "--output-format=u-ctags", "--fields=+KsSzEf",
                          "--kinds-C++=+pAUNx", "--language-force=C++"] + paths,
                         cwd=UNITY_ROOT, capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        if line.startswith("!_"):
            continue
        parts = line.split("\t")
        name, path = parts[0], parts[1]
        fields = {}
        for f in parts[3:]:
            key, _, value = f.partition(":")
            fields[key] = value
        yield name, path, fields


def unity_header_names():
    """The names the headers declare, and those of each namespace by its innermost name."""
    headers = subprocess.run(["git", "ls-files", "src/*.h", "tests/*.h", "tools/*.h", "bench/*.h"],
                             cwd=UNITY_ROOT, capture_output=True, text=True, check=True).stdout.split()
    names = set()
    namespace_level = set()
    by_header = defaultdict(set)
    by_namespace = defaultdict(set)
    for name, path, fields in unity_ctags(headers):
        names.add(name)
        outer = fields.get("namespace", "gv") in ("gv", "")
        if outer and (fields.get("kind") == "enumerator" or not any(k in fields for k in ("class", "struct", "union", "enum"))):
            namespace_level.add(name)
            by_header[path].add(name)
        namespace = fields.get("namespace", "")
        if namespace:
            by_namespace[namespace.split("::")[-1]].add(name)
    return names, namespace_level, by_namespace, by_header


def unity_included(src, cache):
    """The project headers a file includes, directly or through other headers."""
    if src in cache:
        return cache[src]
    cache[src] = set()
    found = set()
    try:
        with open(os.path.join(UNITY_ROOT, src), encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return found
    for inc in re.findall(r'^\s*#\s*include\s+"([^"]+)"', text, re.M):
        for base in (os.path.dirname(src), "src", "tests", "tools/mediagen", "bench"):
            path = os.path.normpath(os.path.join(base, inc))
            if os.path.isfile(os.path.join(UNITY_ROOT, path)):
                found.add(path)
                found |= unity_included(path, cache)
                break
    cache[src] = found
    return found


def unity_file_facts(sources, header):
    """Per source: (file-local functions and macros, other file-local names, identifiers
    mentioned that a header declares, all identifiers mentioned, namespaces opened by
    directives)."""
    header_names, header_namespace_level, by_namespace, by_header = header
    include_cache = {}
    local = defaultdict(set)
    callable_local = defaultdict(set)
    using = defaultdict(set)
    for name, path, fields in unity_ctags(sources):
        kind = fields.get("kind", "")
        if kind == "using":
            using[path].add(name)
            continue
        if kind not in UNITY_KEPT_KINDS or name.startswith("__anon") or name in UNITY_TEST_MACROS:
            continue
        scope = [v for k, v in fields.items() if k in ("class", "struct", "union", "function", "enum")]
        if scope and kind != "enumerator":
            continue  # a member or a function's own name: scoped, it cannot meet a neighbour's
        anonymous = "__anon" in fields.get("namespace", "") or "__anon" in "".join(scope)
        file_scope = "file" in fields or anonymous
        if kind == "function" and not file_scope and name in header_names:
            continue  # a definition of a declared function: the same for every unit
        if kind in ("prototype", "externvar") and not anonymous:
            continue
        if kind in ("function", "prototype", "macro"):
            callable_local[path].add(name)
        else:
            local[path].add(name)
    words = {}
    for src in sources:
        with open(os.path.join(UNITY_ROOT, src), encoding="utf-8", errors="replace") as f:
            words[src] = set(re.findall(r"[A-Za-z_]\w*", f.read()))
    opened = {}
    for src in sources:
        opened[src] = {}
        for namespace in using[src]:
            opened[src][namespace] = by_namespace.get(namespace.split("::")[-1], set())
    # A file-local function that a header also declares in the program's namespace meets the header's name in
    # a unit where a neighbour includes that header: such a source stays alone.
    hides = {src: bool(callable_local[src] & header_namespace_level) for src in sources}
    # The names of the program's namespace that each source's headers declare: a neighbour's
    # file-local name meets them when the neighbour comes first in the unit.
    declared = {}
    for src in sources:
        declared[src] = set()
        for h in unity_included(src, include_cache):
            declared[src] |= by_header.get(h, set())
    return {src: (callable_local[src], local[src], words[src] & header_names, words[src], opened[src], hides[src],
                  declared[src])
            for src in sources}


def unity_opened_reach(opened, other_opened, other_words):
    return any(names & other_words for ns, names in opened.items() if ns not in other_opened)


def unity_clash(a, b):
    fa, la, ha, wa, ua, xa, da = a
    fb, lb, hb, wb, ub, xb, db = b
    return (xa or xb or bool(la & (db - da)) or bool(lb & (da - db)) or unity_opened_reach(ua, ub, wb) or unity_opened_reach(ub, ua, wa) or bool(fa & wb) or bool(fb & wa) or bool(la & (lb | fb)) or bool(lb & fa)
            or bool(la & hb) or bool(lb & ha))


def unity_read_apart():
    with open(UNITY_CMAKE, encoding="utf-8") as f:
        text = f.read()
    body = re.search(r"set\(GRIDVANE_UNITY_APART\n(.*?)\n\)", text, re.S).group(1)
    return [line.strip() for line in body.splitlines() if line.strip()]


def unity_group(sources, facts):
    by_folder = defaultdict(list)
    for src in sorted(sources):
        by_folder[os.path.dirname(src)].append(src)
    groups = []
    for folder in sorted(by_folder):
        folder_groups = []
        for src in by_folder[folder]:
            for g in folder_groups:
                if len(g) < UNITY_BATCH and not any(unity_clash(facts[src], facts[o]) for o in g):
                    g.append(src)
                    break
            else:
                folder_groups.append([src])
        groups.extend(folder_groups)
    return groups


def main():
    entries = unity_read_apart()
    sources = sorted({s for e in entries for s in e.split("|")})
    facts = unity_file_facts(sources, unity_header_names())
    if "--check" in sys.argv:
        bad = 0
        for e in entries:
            members = e.split("|")
            for i, a in enumerate(members):
                for b in members[i + 1:]:
                    if unity_clash(facts[a], facts[b]):
                        print(f"clash: {a} {b}")
                        bad = 1
        return bad
    for g in unity_group(sources, facts):
        print("    " + "|".join(g))
    return 0


if __name__ == "__main__":
    sys.exit(main())
