#!/usr/bin/env python3
"""Prints what a game costs as the league and the season grow, and fails when it grows too much.

bench_large_league --cost_growth plays week 1 of the 32-team league, week 1 of the 192-team
league and week 17 of the 32-team league, each through "Play Through". Run under
`valgrind --tool=callgrind --instr-atstart=no`, it leaves one dump of instructions for each
measured week, named by the week's label; its output gives each week's games and the snaps
from scrimmage they played.

  --counts PREFIX     the callgrind out-file the run was given: its dumps PREFIX.1, PREFIX.2 ...
  --output FILE       what that run printed (the games and plays of each week)
  --native FILE       optional: what a run outside valgrind printed (CPU time a game), shown
                      beside the instructions
  --self-test         runs the parsers and the bounds on made-up texts

The bounds are on instructions, which the machine's load does not move, for games of the same
length: the weeks' games are not the same games, and a week whose games run longer plays more
snaps, each of which costs what a snap costs (week 17's games of the measured league run about
5 % longer than week 1's). So each week's instructions are taken a play (its snaps from
scrimmage) and the ratios compare those: a game of the 192-team league may cost at most 1.15
times a game of the 32-team league of the same length, and a game of week 17 at most 1.1
times a game of week 1 of the same length. The instructions a game are printed beside them.

Exit status: 0 within the bounds, 1 over a bound, 2 when a figure is missing.
"""

import glob
import re
import sys

SMALL, LARGE, LATE = "32 teams, week 1", "192 teams, week 1", "32 teams, week 17"
LARGE_BOUND, LATE_BOUND = 1.15, 1.10


def Read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def DumpCount(text):
    """(label, instructions) of one callgrind dump: the client request's label and its total."""
    label = re.search(r"^desc: Trigger: Client Request: (.*)$", text, re.M)
    # "totals:" sums the costs the dump lists; its "summary:" line may read 0.
    total = re.search(r"^totals: (\d+)", text, re.M) or re.search(r"^summary: (\d+)", text, re.M)
    if not label or not total:
        return None
    return label.group(1).strip(), int(total.group(1))


def PrintedWeeks(text):
    """{label: (games, plays, CPU ms a game)} from the program's output (plays None when not printed)."""
    weeks = {}
    for m in re.finditer(r"^cost growth: (.+?): (\d+) games, (?:(\d+) plays, )?([\d.]+) ms CPU a game$", text, re.M):
        weeks[m.group(1)] = (int(m.group(2)), int(m.group(3)) if m.group(3) else None, float(m.group(4)))
    return weeks


def Judge(counts, weeks, native):
    """The lines to print, the bounds broken, and the figures missing."""
    labels = (SMALL, LARGE, LATE)
    missing = [label for label in labels if label not in counts or label not in weeks or not weeks[label][1]]
    if missing:
        return [], [], missing
    per_game = {label: counts[label] / weeks[label][0] for label in labels}
    per_play = {label: counts[label] / weeks[label][1] for label in labels}
    row = "%-26s %20s %20s %20s"
    lines = ["a game's cost, side by side (instructions under callgrind; CPU time outside valgrind)"]
    lines.append(row % (("",) + labels))
    lines.append(row % (("games",) + tuple(str(weeks[l][0]) for l in labels)))
    lines.append(row % (("plays a game",) + tuple("%.1f" % (weeks[l][1] / weeks[l][0]) for l in labels)))
    lines.append(row % (("instructions a game",) + tuple("%.1f million" % (per_game[l] / 1e6) for l in labels)))
    lines.append(row % (("instructions a play",) + tuple("%.0f thousand" % (per_play[l] / 1e3) for l in labels)))
    timed = native and all(label in native for label in labels)
    if timed:
        lines.append(row % (("CPU time a game",) + tuple("%.2f ms" % native[l][2] for l in labels)))
    large = per_play[LARGE] / per_play[SMALL]
    late = per_play[LATE] / per_play[SMALL]
    lines.append("a game of the same length (instructions a play), bounded:")
    lines.append("192 teams against 32 teams: %.3f times (bound %.2f)" % (large, LARGE_BOUND))
    lines.append("week 17 against week 1:     %.3f times (bound %.2f)" % (late, LATE_BOUND))
    lines.append("a game as played (instructions a game), not bounded: %.3f and %.3f times" %
                 (per_game[LARGE] / per_game[SMALL], per_game[LATE] / per_game[SMALL]))
    if timed and native[SMALL][2] > 0:
        lines.append("in CPU time a game (not bounded: the machine's load moves it): %.3f and %.3f times" %
                     (native[LARGE][2] / native[SMALL][2], native[LATE][2] / native[SMALL][2]))
    broken = []
    if large > LARGE_BOUND:
        broken.append("a game of the 192-team league costs %.3f times one of the 32-team league of the same length"
                      " (bound %.2f)" % (large, LARGE_BOUND))
    if late > LATE_BOUND:
        broken.append("a game of week 17 costs %.3f times one of week 1 of the same length (bound %.2f)" %
                      (late, LATE_BOUND))
    return lines, broken, []


def SelfTest():
    dump = "version: 1\ncreator: callgrind-3.18.1\ndesc: Trigger: Client Request: 32 teams, week 1\n" \
           "events: Ir\nsummary: 0\nfn=x\n1 1600\ntotals: 1600\n"
    assert DumpCount(dump) == (SMALL, 1600), DumpCount(dump)
    assert DumpCount("desc: Trigger: Program termination\ntotals: 5\n") is None
    output = "cost growth: 32 teams, week 1: 16 games, 160 plays, 20.10 ms CPU a game\n" \
             "cost growth: 192 teams, week 1: 96 games, 960 plays, 22.00 ms CPU a game\n" \
             "cost growth: 32 teams, week 17: 16 games, 176 plays, 20.50 ms CPU a game\n"
    weeks = PrintedWeeks(output)
    assert weeks[LARGE] == (96, 960, 22.0), weeks
    # At the bound: 1.10 times a play passes.
    lines, broken, missing = Judge({SMALL: 1600, LARGE: 960 * 11, LATE: 176 * 11}, weeks, weeks)
    assert not broken and not missing and any("1.100 times" in l for l in lines), lines
    # Week 17's games run 10 % longer: 1.21 times a game is 1.10 times a play, within the bound.
    assert any("1.100 and 1.210 times" in l for l in lines), lines
    _, broken, _ = Judge({SMALL: 1600, LARGE: 960 * 11.6, LATE: 176 * 10}, weeks, None)
    assert len(broken) == 1 and "192-team" in broken[0], broken
    # Just over the week-17 bound a play, though a game of the same count of plays as week 1's
    # would cost less than 1.10 times.
    _, broken, _ = Judge({SMALL: 1600, LARGE: 9600, LATE: 176 * 11.02}, weeks, None)
    assert len(broken) == 1 and "week 17" in broken[0], broken
    _, _, missing = Judge({SMALL: 1600, LARGE: 9600}, weeks, None)
    assert missing == [LATE], missing
    # An output without plays cannot be judged for games of the same length.
    _, _, missing = Judge({SMALL: 1600, LARGE: 9600, LATE: 1760},
                          PrintedWeeks(output.replace("176 plays, ", "")), None)
    assert missing == [LATE], missing
    print("self-test passed")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return SelfTest()
    args = dict(zip(argv[1::2], argv[2::2]))
    if "--counts" not in args or "--output" not in args:
        print(__doc__)
        return 2
    counts = {}
    for path in sorted(glob.glob(glob.escape(args["--counts"]) + ".*")):
        found = DumpCount(Read(path))
        if found:
            counts[found[0]] = found[1]
    weeks = PrintedWeeks(Read(args["--output"]))
    native = PrintedWeeks(Read(args["--native"])) if "--native" in args else None
    lines, broken, missing = Judge(counts, weeks, native)
    if missing:
        print("no figure of " + ", ".join(missing) + " (dumps of %s, output %s)" % (args["--counts"], args["--output"]))
        return 2
    print("\n".join(lines))
    for b in broken:
        print("FAILED: " + b)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
