#!/usr/bin/env python3
"""Checks that the figures the README and docs/performance.md give are the ones the programs print.

The documents are the only place the figures are written: when the games change on purpose,
the documents are updated and this check passes again. Each figure is read from its document
and compared with what the program prints now; a figure that drifted is named with both values.

  --replay-report PROGRAM   runs PROGRAM --seeds=N (N as the README's replay section says) and
                            compares the README's replay table (real and replay columns) and its
                            correlations with the figures printed
  --season-output FILE      the printed output of bench_season (./bench.sh keeps it): the
                            season signature it prints against docs/performance.md's
  --game-instructions FILE  callgrind_annotate --inclusive=yes output of bench_game's
                            SimulationOnly benchmark: the play loop's count, in millions to the
                            tenth, against the instructions docs/performance.md gives a game
  --self-test               runs the parsers on made-up texts

Exit status: 0 when every figure agrees, 1 when one does not, 2 when a document or an output
holds no figure to compare (the check would prove nothing), or the README's replay table or
correlations miss a row or hold a figure that is no plain number (named).
"""

import os
import re
import subprocess
import sys

SOURCE_FOLDER = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The README's names of the replay table's rows and correlations, and the report's own.
TABLE_ROWS = {
    "completion %": "Completion %",
    "yards per attempt": "Yards per attempt",
    "interceptions per 100 attempts": "Interceptions per 100 att",
    "sacks per 100 dropbacks": "Sacks per 100 dropbacks",
    "yards per carry": "Yards per carry",
    "punt average": "Punt average",
    "kick-return average": "Kick return average",
    "field goal %": "Field goal %",
    "points per team-game": "Points per game",
    "touchdown passes per 100 attempts": "TD passes per 100 att",
    "rushing touchdowns per 100 carries": "Rushing TDs per 100 car",
}
# Every one of them must be there: a row or a correlation the README lost, or one whose figure
# is no plain number ("64,9", "64.9%"), would otherwise drop out of the comparison unseen.
REGULARS = {"carries": "Carries", "receptions": "Receptions", "receiving yards": "Receiving yards",
            "targets": "Targets"}
TEAMS = {"points per game": "Points per game", "completion %": "Completion %", "yards per attempt": "Yards per attempt"}

# A figure as the report prints it: digits with a point, a minus sign before them at most.
NUMBER = re.compile(r"-?\d+(?:\.\d+)?")


def Read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def ReadmeReplay(readme):
    """The README's replay section: seeds, the table {row: (real, replay)}, the correlations
    {("regulars"|"teams", name): value}, and what of them could not be read ("unreadable", each
    naming its row or correlation). None when the README has no replay section."""
    section = readme.split("## Replay against real", 1)
    if len(section) < 2:
        return None
    text = section[1].split("\n## ", 1)[0]
    seeds = re.search(r"--seeds=(\d+)", text)
    table, unreadable = {}, []
    for line in text.splitlines():
        if not line.strip().startswith("|"):
            continue
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if cells == ["figure", "real", "replay"] or all(re.fullmatch(r":?-+:?", cell) for cell in cells):
            continue
        row = cells[0]
        if len(cells) != 3:
            unreadable.append(f"the README's row \"{row}\" has {len(cells)} cells, not a name, a real and a replay figure")
            continue
        bad = [cell for cell in cells[1:] if not NUMBER.fullmatch(cell)]
        if bad:
            unreadable.append(f"the README's row \"{row}\" holds \"{bad[0]}\", which is no figure")
            continue
        if row in table:
            unreadable.append(f"the README's row \"{row}\" is there twice")
        table[row] = (cells[1], cells[2])
    for row in TABLE_ROWS:
        if row not in table and not any(f"\"{row}\"" in line for line in unreadable):
            unreadable.append(f"the README's table has no row \"{row}\"")
    correlations = {}
    m = re.search(r"Correlation of replay with real:(.*?)(?:\n\n|$)", text, re.S)
    if not m:
        unreadable.append("the README gives no correlations (\"Correlation of replay with real:\")")
    else:
        sentence = " ".join(m.group(1).split()).rstrip(".")
        parts = sentence.split(";")
        if len(parts) != 2:
            unreadable.append("the README's correlations are not the regulars' and the teams' parted by one \";\"")
            parts = (parts + [""])[:2]
        for part, kind, lead, names in ((parts[0], "regulars", "regulars' ", REGULARS),
                                        (parts[1], "teams", "team by team, ", TEAMS)):
            part = part.strip()
            if not part.startswith(lead):
                unreadable.append(f"the README's {kind}' correlations do not start with \"{lead.strip()}\"")
            part = part[len(lead):] if part.startswith(lead) else part
            for item in part.split(","):
                item = item.strip()
                found = re.fullmatch(r"([A-Za-z' %-]+?)\s+(-?\d+\.\d+)", item)
                if not found:
                    unreadable.append(f"the README's {kind}' correlation \"{item}\" is no name and figure")
                    continue
                correlations[(kind, found.group(1))] = found.group(2)
            for name in names:
                if (kind, name) not in correlations and not any(f"\"{name} " in line for line in unreadable):
                    unreadable.append(f"the README gives no {kind}' correlation \"{name}\"")
    return {"seeds": int(seeds.group(1)) if seeds else None, "table": table, "correlations": correlations,
            "unreadable": unreadable}


def ReportFigures(output):
    """The report's league lines {name: (real, replay)}, regulars' {name: corr}, teams' {name: corr}."""
    league, regulars, teams = {}, {}, {}
    part = None
    for line in output.splitlines():
        if line.startswith("League ("):
            part = league
            continue
        if line.startswith("Regulars, per game"):
            part = regulars
            continue
        if line.startswith("Teams, replay against real"):
            part = teams
            continue
        if not line.strip():
            part = None
            continue
        if part is None:
            continue
        name, cells = line[:28].strip(), line[28:].split()
        if part is league and len(cells) >= 2:
            league[name] = (cells[0], cells[1])
        elif part is regulars and len(cells) >= 2:
            regulars[name] = cells[1]
        elif part is teams and len(cells) >= 2:
            teams[name] = cells[1]
    return league, regulars, teams


def CompareReplay(readme_text, output):
    """(documented, lines, unreadable): the README's figures, what drifted or could not be read,
    and whether a figure could not be read at all (the check then proves nothing)."""
    documented = ReadmeReplay(readme_text)
    if documented is None or not documented["table"]:
        return None, ["the README has no replay table"], True
    if documented["unreadable"]:
        return documented, documented["unreadable"], True
    league, regulars, teams = ReportFigures(output)
    if not league:
        return None, ["the report printed no league figures"], True
    drifted = []
    for row, (real, replay) in documented["table"].items():
        name = TABLE_ROWS.get(row)
        if name is None:
            drifted.append(f"the README's row \"{row}\" is no figure of the report (tools/check_documented_figures.py)")
            continue
        printed = league.get(name)
        if printed is None:
            drifted.append(f"the report prints no \"{name}\"")
        elif printed != (real, replay):
            drifted.append(f"{row}: the README says real {real}, replay {replay}; the report prints real {printed[0]}, "
                           f"replay {printed[1]}")
    for (kind, row), value in documented["correlations"].items():
        names, printed_set = (REGULARS, regulars) if kind == "regulars" else (TEAMS, teams)
        name = names.get(row)
        printed = printed_set.get(name) if name else None
        if printed is None:
            drifted.append(f"the README's correlation \"{row}\" ({kind}) is not in the report")
        elif printed != value:
            drifted.append(f"correlation of {kind}' {row}: the README says {value}; the report prints {printed}")
    return documented, drifted, False


def DocumentedSignature(doc):
    m = re.search(r"signature of the files the season writes \(weeks 1-(\d+):\s*`([0-9a-f]{16})`", doc)
    return (int(m.group(1)), m.group(2)) if m else None


def CompareSignature(doc, output):
    documented = DocumentedSignature(doc)
    if documented is None:
        return ["docs/performance.md gives no season signature"], True
    weeks, value = documented
    m = re.search(r"season signature \(weeks 1-%d\): ([0-9a-f]{16})" % weeks, output)
    if not m:
        return [f"the benchmark printed no signature of weeks 1-{weeks}"], True
    if m.group(1) != value:
        return [f"season signature (weeks 1-{weeks}): docs/performance.md says {value}; bench_season prints {m.group(1)}"], False
    return [], False


# The play loop's line of the annotated count: a function object that PlayOneGame calls.
PLAY_LOOP = "(), void (*)()>::_M_invoke(std::_Any_data const&) ["


def DocumentedInstructions(doc):
    m = re.search(r"a headless game takes\s+([\d.]+)\s+million", doc)
    return m.group(1) if m else None


def CompareInstructions(doc, annotated):
    documented = DocumentedInstructions(doc)
    if documented is None:
        return ["docs/performance.md gives no instructions of a game"], True
    for line in annotated.splitlines():
        if PLAY_LOOP in line:
            m = re.match(r"\s*([\d,]+)", line)
            if m:
                counted = "%.1f" % (int(m.group(1).replace(",", "")) / 1e6)
                if counted != documented:
                    return [f"a headless game: docs/performance.md says {documented} million instructions; callgrind counts {counted} million"], False
                return [], False
    return ["the annotated count holds no line of the game's play loop"], True


def SelfTest():
    figures = {row: ("1.00", "1.00") for row in TABLE_ROWS}
    figures["completion %"] = ("64.3", "64.7")
    figures["punt average"] = ("47.1", "47.1")
    rows = "".join(f"| {row} | {real} | {replay} |\n" for row, (real, replay) in figures.items())
    readme = """x
## Replay against real

`build/gridvane_replay_report --seeds=2` plays

| figure | real | replay |
|---|---|---|
""" + rows + """
Correlation of replay with real: regulars' carries 0.98, receptions 0.94, receiving yards 0.95,
targets 0.90; team by team, points per game 0.83, completion % 0.95, yards per attempt 0.95.

## The manual
"""
    printed = dict(figures)
    printed["punt average"] = ("47.1", "47.0")
    league = "".join(f"{TABLE_ROWS[row]:<28}{real:>8}{replay:>9}     +0.0\n" for row, (real, replay) in printed.items())
    report = """Replay vs Real (replay: the mean of 2 seasons)

League (32 teams)               Real   Replay   Diff %
""" + league + """
Regulars, per game           Players     Corr Rep/Real
Carries                           90     0.98     1.00
Receptions                       200     0.94     1.00
Receiving yards                  200     0.95     1.00
Targets                          200     0.90     1.00

Teams, replay against real     Teams     Corr
Points per game                   32     0.83
Completion %                      32     0.95
Yards per attempt                 32     0.95
"""
    documented, drifted, unreadable = CompareReplay(readme, report)
    assert documented["seeds"] == 2, documented
    assert drifted == ["punt average: the README says real 47.1, replay 47.1; the report prints real 47.1, replay 47.0"], drifted
    assert not unreadable
    _, drifted, _ = CompareReplay(readme, report.replace("47.0", "47.1"))
    assert drifted == [], drifted
    _, drifted, _ = CompareReplay(readme, report.replace("47.0", "47.1").replace("0.83", "0.87"))
    assert drifted == ["correlation of teams' points per game: the README says 0.83; the report prints 0.87"], drifted
    _, drifted, unreadable = CompareReplay(readme.replace("| 64.7 |", "| 64,7 |"), report.replace("47.0", "47.1"))
    assert drifted == ["the README's row \"completion %\" holds \"64,7\", which is no figure"] and unreadable, drifted
    _, drifted, unreadable = CompareReplay(readme.replace("receptions 0.94, ", ""), report.replace("47.0", "47.1"))
    assert drifted == ["the README gives no regulars' correlation \"receptions\""] and unreadable, drifted
    doc = "prints a signature of the files the season writes (weeks 1-17:\n`8a3934fdff8e8828`); it"
    assert CompareSignature(doc, "season signature (weeks 1-17): 8a3934fdff8e8828\n") == ([], False)
    assert CompareSignature(doc, "season signature (weeks 1-17): 1ff088f2195a6e64\n")[0], "a drift passed"
    assert CompareSignature(doc, "season signature (weeks 1-2): 8a3934fdff8e8828\n")[1], "no figure passed"
    doc = "In instructions (callgrind, which the machine's load does not move) a headless game takes 21.4\nmillion (the"
    loop = " 21,952,384 (11.65%)  ???:std::_Function_handler<void (), void (*)()>::_M_invoke(std::_Any_data const&) [bench_game]\n"
    assert CompareInstructions(doc, "x\n" + loop.replace("21,952,384", "21,351,002")) == ([], False)
    drifted, nothing = CompareInstructions(doc, loop)
    assert drifted == ["a headless game: docs/performance.md says 21.4 million instructions; callgrind counts 22.0 million"] and not nothing, drifted
    assert CompareInstructions(doc, " 21,352 (0.1%) ???:main [bench_game]\n")[1], "no count passed"
    assert CompareInstructions("no figure", loop)[1], "no documented figure passed"
    print("check_documented_figures.py: self-test passed")
    return 0


def CheckPerformanceFigure(compare, output_file, agreed):
    """Compares a figure of docs/performance.md with a program's output and says which way it
    went: 0 when they agree, 1 when the figure drifted, 2 when the output holds no figure."""
    drifted, nothing = compare(Read(os.path.join(SOURCE_FOLDER, "docs", "performance.md")), Read(output_file))
    for line in drifted:
        print("docs/performance.md: " + line)
    if not drifted:
        print("docs/performance.md: " + agreed)
        return 0
    return 2 if nothing else 1


def main(argv):
    args = argv[1:]
    if not args or args[0] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if args else 2
    if args == ["--self-test"]:
        return SelfTest()
    status = 0
    i = 0
    while i < len(args):
        if args[i] == "--replay-report" and i + 1 < len(args):
            readme = Read(os.path.join(SOURCE_FOLDER, "README.md"))
            documented = ReadmeReplay(readme)
            seeds = documented["seeds"] if documented and documented["seeds"] else 1
            output = subprocess.run([args[i + 1], f"--seeds={seeds}"], stdout=subprocess.PIPE, text=True, check=True).stdout
            _, drifted, unreadable = CompareReplay(readme, output)
            for line in drifted:
                print("README.md, replay against real: " + line)
            if drifted:
                status = max(status, 2 if unreadable else 1)
            else:
                print(f"README.md: the replay table and its correlations are what the report prints (--seeds={seeds})")
            i += 2
        elif args[i] == "--season-output" and i + 1 < len(args):
            status = max(status, CheckPerformanceFigure(CompareSignature, args[i + 1],
                                                        "the season signature is what bench_season prints"))
            i += 2
        elif args[i] == "--game-instructions" and i + 1 < len(args):
            status = max(status, CheckPerformanceFigure(CompareInstructions, args[i + 1],
                                                        "the instructions of a headless game are what callgrind counts"))
            i += 2
        else:
            print(f"check_documented_figures.py: unknown argument {args[i]}", file=sys.stderr)
            return 2
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
