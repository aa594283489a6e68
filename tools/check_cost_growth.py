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

The bounds are on instructions, which the machine's load does not move: a game of the 192-team
league may cost at most 1.15 times a game of the 32-team league, and a game of week 17 at most
1.1 times a game of week 1, both as the games were played and for games of the same length. The
weeks' games are not the same games, and a week whose games run longer plays more snaps, each of
which costs what a snap costs (week 17's games of the measured league run about 8 % longer than
week 1's), so each week's instructions are also taken a play (its snaps from scrimmage): a cost
that grows with the league or the week outside the play shows there undiluted by the play.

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
    large_game = per_game[LARGE] / per_game[SMALL]
    late_game = per_game[LATE] / per_game[SMALL]
    lines.append("a game as played (instructions a game):")
    lines.append("192 teams against 32 teams: %.3f times (bound %.2f)" % (large_game, LARGE_BOUND))
    lines.append("week 17 against week 1:     %.3f times (bound %.2f)" % (late_game, LATE_BOUND))
    lines.append("a game of the same length (instructions a play):")
    lines.append("192 teams against 32 teams: %.3f times (bound %.2f)" % (large, LARGE_BOUND))
    lines.append("week 17 against week 1:     %.3f times (bound %.2f)" % (late, LATE_BOUND))
    if timed and native[SMALL][2] > 0:
        lines.append("in CPU time a game (not bounded: the machine's load moves it): %.3f and %.3f times" %
                     (native[LARGE][2] / native[SMALL][2], native[LATE][2] / native[SMALL][2]))
    broken = []
    if large_game > LARGE_BOUND:
        broken.append("a game of the 192-team league costs %.3f times one of the 32-team league (bound %.2f)" %
                      (large_game, LARGE_BOUND))
    if late_game > LATE_BOUND:
        broken.append("a game of week 17 costs %.3f times one of week 1 (bound %.2f)" % (late_game, LATE_BOUND))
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
    def Output(late_plays):
        return "cost growth: 32 teams, week 1: 16 games, 160 plays, 20.10 ms CPU a game\n" \
               "cost growth: 192 teams, week 1: 96 games, 960 plays, 22.00 ms CPU a game\n" \
               "cost growth: 32 teams, week 17: 16 games, %d plays, 20.50 ms CPU a game\n" % late_plays
    weeks = PrintedWeeks(Output(160))
    assert weeks[LARGE] == (96, 960, 22.0), weeks
    # At both bounds, a game as played and a play: passes.
    lines, broken, missing = Judge({SMALL: 1600, LARGE: 96 * 110, LATE: 16 * 110}, weeks, weeks)
    assert not broken and not missing and sum("1.100 times" in l for l in lines) == 4, lines
    # Just over both, as the games of the same length cost more: each bound is named.
    _, broken, _ = Judge({SMALL: 1600, LARGE: 96 * 100, LATE: 16 * 111}, weeks, None)
    assert len(broken) == 2 and all("week 17" in b for b in broken), broken
    _, broken, _ = Judge({SMALL: 1600, LARGE: 96 * 116, LATE: 16 * 100}, weeks, None)
    assert len(broken) == 2 and all("192-team" in b for b in broken), broken
    # Week 17's games run 10 % longer: 1.21 times a game is 1.10 times a play; the game as
    # played is over its bound.
    _, broken, _ = Judge({SMALL: 1600, LARGE: 9600, LATE: 176 * 11}, PrintedWeeks(Output(176)), None)
    assert broken == ["a game of week 17 costs 1.210 times one of week 1 (bound 1.10)"], broken
    # Week 17's games run 10 % shorter: 1.05 times a game hides 1.17 times a play.
    _, broken, _ = Judge({SMALL: 1600, LARGE: 9600, LATE: 16 * 105}, PrintedWeeks(Output(144)), None)
    assert len(broken) == 1 and "of the same length" in broken[0], broken
    _, _, missing = Judge({SMALL: 1600, LARGE: 9600}, weeks, None)
    assert missing == [LATE], missing
    # An output without plays cannot be judged for games of the same length.
    _, _, missing = Judge({SMALL: 1600, LARGE: 9600, LATE: 1760},
                          PrintedWeeks(Output(160).replace("160 plays, 20.50", "20.50")), None)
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
