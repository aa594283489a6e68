#!/usr/bin/env python3
"""The documents' check run as ./bench.sh runs it, on copies of the README and docs/performance.md.

A report that prints exactly the README's figures and benchmark outputs that print exactly the
performance notes' figures pass. Each copy doctored so that a figure cannot be read (a comma for
the point, a per cent sign, a word), or with a row or a correlation taken out, must fail with
status 2 and name what it could not read; a figure that differs must fail with status 1.

  DocumentedFigures.py <source folder>
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

# The report's names of the README's rows and correlations, as gridvane_replay_report prints them.
REPORT_ROWS = {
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
REPORT_REGULARS = {"carries": "Carries", "receptions": "Receptions", "receiving yards": "Receiving yards",
                   "targets": "Targets"}
REPORT_TEAMS = {"points per game": "Points per game", "completion %": "Completion %",
                "yards per attempt": "Yards per attempt"}

failures = []


def fail(text):
    failures.append(text)
    print("FAILED: " + text)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def report_from(readme):
    """The report gridvane_replay_report would print for the README's figures, in its layout."""
    section = readme.split("## Replay against real", 1)[1].split("\n## ", 1)[0]
    lines = ["Replay vs Real", "", "League (32 teams)               Real   Replay   Diff %"]
    for row, name in REPORT_ROWS.items():
        m = re.search(r"^\| %s \| (\S+) \| (\S+) \|$" % re.escape(row), section, re.M)
        if not m:
            raise SystemExit(f"the README's replay table has no row \"{row}\" to build the report from")
        lines.append(f"{name:<28}{m.group(1):>8}{m.group(2):>9}     +0.0")
    sentence = " ".join(section.split("Correlation of replay with real:", 1)[1].split("\n\n", 1)[0].split())
    regulars, _, teams = sentence.partition(";")

    def value(part, name):
        m = re.search(re.escape(name) + r" (\d\.\d\d)", part)
        if not m:
            raise SystemExit(f"the README gives no correlation \"{name}\" to build the report from")
        return m.group(1)

    lines += ["", "Regulars, per game           Players     Corr Rep/Real"]
    lines += [f"{name:<28}{90:>8}{value(regulars, row):>9}     1.00" for row, name in REPORT_REGULARS.items()]
    lines += ["", "Teams, replay against real     Teams     Corr"]
    lines += [f"{name:<28}{32:>8}{value(teams, row):>9}" for row, name in REPORT_TEAMS.items()]
    return "\n".join(lines) + "\n"


def outputs_from(performance):
    """bench_season's printed signature and callgrind's annotated count of the notes' figures."""
    weeks, signature = re.search(r"season writes \(weeks 1-(\d+):\s*`([0-9a-f]{16})`", performance).groups()
    millions = re.search(r"a headless game takes\s+([\d.]+)\s+million", performance).group(1)
    season = f"season signature (weeks 1-{weeks}): {signature}\n"
    count = f"{int(round(float(millions) * 1e6)):,}"
    annotated = (f" {count} (11.65%)  ???:std::_Function_handler<void (), void (*)()>::_M_invoke("
                 "std::_Any_data const&) [bench_game]\n")
    return season, annotated


def main(source):
    readme = read(os.path.join(source, "README.md"))
    performance = read(os.path.join(source, "docs", "performance.md"))
    root = tempfile.mkdtemp(prefix="gv-documented-figures-")
    try:
        os.makedirs(os.path.join(root, "tools"))
        os.makedirs(os.path.join(root, "docs"))
        checker = os.path.join(root, "tools", "check_documented_figures.py")
        shutil.copy(os.path.join(source, "tools", "check_documented_figures.py"), checker)
        report = os.path.join(root, "report.txt")
        write(report, report_from(readme))
        program = os.path.join(root, "replay_report")
        write(program, "#!/bin/sh\ncat '%s'\n" % report)
        os.chmod(program, 0o755)
        season_text, annotated_text = outputs_from(performance)
        season, annotated = os.path.join(root, "season.txt"), os.path.join(root, "annotated.txt")
        write(season, season_text)
        write(annotated, annotated_text)

        def run(readme_text, performance_text):
            write(os.path.join(root, "README.md"), readme_text)
            write(os.path.join(root, "docs", "performance.md"), performance_text)
            done = subprocess.run([sys.executable, checker, "--replay-report", program, "--season-output", season,
                                   "--game-instructions", annotated], stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT, text=True, timeout=60)
            return done.returncode, done.stdout

        status, printed = run(readme, performance)
        if status != 0:
            fail(f"the documents as they are: status {status}, not 0:\n{printed}")

        def doctored(text, old, new):
            if old not in text:
                raise SystemExit(f"the text to doctor is not in the document: {old!r}")
            return text.replace(old, new, 1)

        completion = re.search(r"^\| completion % \| (\S+) \| (\S+) \|$", readme, re.M)
        real, replay = completion.group(1), completion.group(2)
        row = completion.group(0)
        punt = re.search(r"^\| punt average \|.*\|\n", readme, re.M).group(0)
        carries = re.search(r"regulars' carries (\d\.\d\d), ", readme).group(0)
        targets = re.search(r",\s+targets (\d\.\d\d);", readme).group(0)
        points = re.search(r"points\s+per\s+game (\d\.\d\d)", readme).group(0)
        instructions = re.search(r"a headless game takes\s+([\d.]+)", performance).group(0)
        signature = re.search(r"`[0-9a-f]{16}`", performance).group(0)
        cases = [
            # what, README, performance notes, status, what the output names
            ("a figure with a comma for its point", doctored(readme, row, row.replace(replay, replay.replace(".", ","))),
             performance, 2, "completion %"),
            ("a figure with a per cent sign", doctored(readme, row, row.replace(f"| {replay} |", f"| {replay}% |")),
             performance, 2, "completion %"),
            ("a real figure that is a word", doctored(readme, row, row.replace(f"| {real} |", "| n/a |")),
             performance, 2, "completion %"),
            ("a row taken out", doctored(readme, punt, ""), performance, 2, "punt average"),
            ("a row with a cell too many", doctored(readme, row, row + " 1.0 |"), performance, 2, "completion %"),
            ("a correlation taken out", doctored(readme, carries, "regulars' "), performance, 2, "carries"),
            ("the last regulars' correlation taken out", doctored(readme, targets, ";"), performance, 2, "targets"),
            ("a correlation with a comma for its point",
             doctored(readme, carries, carries.replace(".", ",")), performance, 2, "carries"),
            ("a teams' correlation that is a word", doctored(readme, points, points.split(" 0")[0] + " high"),
             performance, 2, "points per game"),
            ("a figure that differs", doctored(readme, row, row.replace(f"| {replay} |", "| 99.9 |")),
             performance, 1, "completion %"),
            ("the instructions with a comma for the point",
             readme, doctored(performance, instructions, instructions.replace(".", ",")), 2, "instructions"),
            ("the season signature taken out", readme, doctored(performance, signature, "``"), 2, "signature"),
        ]
        for what, readme_text, performance_text, expected, named in cases:
            status, printed = run(readme_text, performance_text)
            if status != expected or named not in printed:
                fail(f"{what}: status {status} (not {expected}), or \"{named}\" not named:\n{printed}")
            else:
                print(f"{what}: status {status}, {printed.strip().splitlines()[0]}")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    if failures:
        return 1
    print("DocumentedFigures.py: every doctored document fails, the documents as they are pass")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
