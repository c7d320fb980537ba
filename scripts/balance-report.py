#!/usr/bin/python3
"""Turns the autopilot's runs into a balance report a designer can look at.

  balance-report.py RUNS OUTDIR   reads the runner's JSON file RUNS and writes OUTDIR/report.html
                                  with its plots beside it, and prints the table of every pilot
                                  and ship against its bands

Only the standard library and Debian's python3-matplotlib: no pip packages.
"""

import collections
import html
import json
import pathlib
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402  (the back end must be chosen first)
import matplotlib.ticker  # noqa: E402

# What the shipped content is tuned toward, per pilot: the share of runs won, the least median
# run length (minutes) and the largest share of runs that end in the first round. No pilot may
# ever get stuck.
BANDS = {
    "perfect": {"win": (0.85, 1.0)},
    "expert": {"win": (0.40, 0.70)},
    "casual": {"win": (0.15, 0.35), "median minutes": 8, "first round": 0.20},
}

BAND_TEXT = ("perfect wins at least 85 %; expert wins 40–70 %; casual wins 15–35 % with a median run of "
             "at least 8 minutes and fewer than 20 % of its runs ending in the first round")

OUTCOME_COLOURS = {"win": "#3a923a", "gameover": "#c44e52", "stuck": "#8c6bb1", "unfinished": "#999999"}
# Ten apart, so that every pilot and ship of the shipped content has one of its own.
SHIP_COLOURS = ["#4c72b0", "#dd8452", "#55a868", "#c44e52", "#8172b3", "#937860", "#da8bc3", "#8c8c8c", "#ccb974",
                "#64b5cd"]

plt.rcParams.update({
    "font.size": 12,
    "axes.titlesize": 14,
    "axes.titleweight": "bold",
    "axes.labelsize": 12,
    "legend.fontsize": 11,
    "axes.spines.top": False,
    "axes.spines.right": False,
    "axes.grid": True,
    "grid.alpha": 0.3,
    "savefig.dpi": 110,
})


def ship_of(run):
    return str(run.get("ship", "the default ship"))


def pilot_of(run):
    return str(run.get("pilot", "perfect"))


def group_of(run):
    """The pilot and the ship: the report's figures are per pair."""
    return "%s · %s" % (pilot_of(run), ship_of(run))


def ended_in_first_round(run):
    return run["outcome"] != "win" and run.get("rounds", 1) <= 1


def share(runs, test):
    return sum(1 for run in runs if test(run)) / len(runs)


def band_checks(pilot, runs):
    """(what, wanted, found, met) for each band of the pilot, the stuck runs first."""
    stuck = sum(run["outcome"] == "stuck" for run in runs)
    checks = [("stuck", "0", str(stuck), stuck == 0)]
    band = BANDS.get(pilot, {})
    if "win" in band:
        low, high = band["win"]
        rate = share(runs, lambda run: run["outcome"] == "win")
        wanted = "%d–%d %%" % (low * 100, high * 100) if high < 1 else "≥ %d %%" % (low * 100)
        checks.append(("wins", wanted, "%.1f %%" % (100 * rate), low <= rate <= high))
    if "median minutes" in band:
        middle = statistics.median(minutes(run) for run in runs)
        checks.append(("median run", "≥ %d min" % band["median minutes"], "%.1f min" % middle,
                       middle >= band["median minutes"]))
    if "first round" in band:
        rate = share(runs, ended_in_first_round)
        checks.append(("ended in round 1", "< %d %%" % (band["first round"] * 100), "%.1f %%" % (100 * rate),
                       rate < band["first round"]))
    return checks


def minutes(run):
    return run["gameTime"] / 60


def quartiles(values):
    if len(values) < 2:
        value = values[0] if values else 0
        return value, value, value
    low, middle, high = statistics.quantiles(values, n=4, method="inclusive")
    return low, middle, high


def causes_of(run):
    """Every death of a run as a cause name, whichever way the runner writes them."""
    causes = run.get("deathCauses", [])
    if isinstance(causes, dict):
        return [cause for cause, count in causes.items() for _ in range(int(count))]
    return [str(cause) for cause in causes]


def groups_in(runs):
    by_group = collections.OrderedDict()
    for run in runs:
        by_group.setdefault(group_of(run), []).append(run)
    return by_group


def colour_of(index):
    return SHIP_COLOURS[index % len(SHIP_COLOURS)]


def save(figure, out_dir, name, right=1.0):
    """right: the share of the width the axes may take, the rest left to a figure legend."""
    figure.tight_layout(rect=(0, 0, right, 1))
    figure.savefig(out_dir / name)
    plt.close(figure)
    return name


def plot_win_rate(by_ship, out_dir):
    figure, axes = plt.subplots(figsize=(max(8, 1.5 * len(by_ship) + 3), 4.6))
    names = list(by_ship)
    for index, name in enumerate(names):
        band = BANDS.get(pilot_of(by_ship[name][0]), {}).get("win")
        if not band:
            continue
        # Over the bars, so that a win share can be read against its pilot's band.
        for bound in (bound for bound in band if bound < 1):
            axes.plot([index - 0.4, index + 0.4], [bound * 100] * 2, color="black", linestyle="--", linewidth=1.4,
                      zorder=5, label="the pilot's band of wins" if index == 0 and bound == band[0] else None)
    bottoms = [0.0] * len(names)
    for outcome, colour in OUTCOME_COLOURS.items():
        shares = [100 * sum(run["outcome"] == outcome for run in by_ship[name]) / len(by_ship[name]) for name in names]
        if not any(shares):
            continue
        bars = axes.bar(names, shares, bottom=bottoms, color=colour, width=0.55, label=outcome)
        for bar, share, bottom in zip(bars, shares, bottoms):
            if share >= 6:
                axes.text(bar.get_x() + bar.get_width() / 2, bottom + share / 2, "%.0f %%" % share,
                          ha="center", va="center", color="white", fontweight="bold", zorder=4,
                          bbox={"facecolor": colour, "edgecolor": "none", "pad": 2})
        bottoms = [bottom + share for bottom, share in zip(bottoms, shares)]
    axes.set_ylim(0, 100)
    axes.set_ylabel("share of runs (%)")
    axes.tick_params(axis="x", labelrotation=20)
    axes.set_title("How runs end, per pilot and ship")
    axes.legend(loc="upper left", bbox_to_anchor=(1.01, 1), frameon=False)
    return save(figure, out_dir, "win-rate.png")


def plot_distribution(by_ship, out_dir, value_of, label, title, name):
    """One histogram row per ship, wins and game overs stacked, the median marked."""
    figure, rows = plt.subplots(len(by_ship), 1, figsize=(10, 2.6 * len(by_ship) + 0.6), sharex=True, squeeze=False)
    everything = [value_of(run) for runs in by_ship.values() for run in runs]
    top = max(everything) or 1
    edges = [top * index / 30 for index in range(31)]
    for row, (ship, runs) in zip(rows[:, 0], by_ship.items()):
        groups = [[value_of(run) for run in runs if run["outcome"] == outcome] for outcome in OUTCOME_COLOURS]
        present = [(group, outcome) for group, outcome in zip(groups, OUTCOME_COLOURS) if group]
        row.hist([group for group, _ in present], bins=edges, stacked=True,
                 color=[OUTCOME_COLOURS[outcome] for _, outcome in present],
                 label=[outcome for _, outcome in present])
        middle = statistics.median(value_of(run) for run in runs)
        row.axvline(middle, color="black", linestyle="--", linewidth=1.5)
        row.annotate("median %.1f" % middle if middle < 100 else "median %.0f" % middle,
                     xy=(middle, 1), xycoords=("data", "axes fraction"), xytext=(4, -14),
                     textcoords="offset points", fontweight="bold")
        row.set_title("%s  (%d runs)" % (ship, len(runs)), loc="left", fontsize=12)
        row.set_ylabel("runs")
    # One legend for all rows, beside them, where no bar or median label can hide it.
    handles = {}
    for row in rows[:, 0]:
        for handle, text in zip(*row.get_legend_handles_labels()):
            handles.setdefault(text, handle)
    figure.legend(handles.values(), handles.keys(), loc="center right", frameon=False)
    rows[-1, 0].set_xlabel(label)
    rows[-1, 0].set_xlim(0, top)
    figure.suptitle(title, fontsize=14, fontweight="bold")
    return save(figure, out_dir, name, right=0.86)


def level_at(level_times, second):
    """The level a run had reached at a game second: level_times[i] is when level i + 1 was reached."""
    return sum(1 for reached in level_times if reached <= second)


def plot_level_over_time(by_ship, out_dir):
    figure, axes = plt.subplots(figsize=(9, 4.8))
    with_times = any("levelTimes" in run for runs in by_ship.values() for run in runs)
    for index, (ship, runs) in enumerate(by_ship.items()):
        colour = colour_of(index)
        if not with_times:
            axes.scatter([minutes(run) for run in runs], [run["level"] for run in runs], s=18, alpha=0.5,
                         color=colour, label=ship)
            continue
        for run in runs[:40]:
            times = [0] + [second / 60 for second in run["levelTimes"]] + [minutes(run)]
            levels = list(range(len(run["levelTimes"]) + 1)) + [len(run["levelTimes"])]
            axes.step(times, levels, where="post", color=colour, alpha=0.12, linewidth=1)
        longest = max(minutes(run) for run in runs)
        grid = [longest * step / 200 for step in range(201)]
        lows, middles, highs = [], [], []
        for moment in grid:
            alive = [level_at(run["levelTimes"], moment * 60) for run in runs if minutes(run) >= moment]
            low, middle, high = quartiles(alive) if len(alive) >= 5 else (float("nan"),) * 3
            lows.append(low), middles.append(middle), highs.append(high)
        axes.fill_between(grid, lows, highs, color=colour, alpha=0.25)
        axes.plot(grid, middles, color=colour, linewidth=2.5, label="%s: median of runs still going" % ship)
    axes.set_xlabel("game time (minutes)")
    axes.set_ylabel("player level")
    axes.yaxis.set_major_locator(matplotlib.ticker.MaxNLocator(integer=True))
    if with_times:
        axes.set_title("Level over time (band: middle half of the runs still going)")
    else:
        axes.set_title("Level reached against run length (one dot per run)")
    axes.legend(loc="lower right", frameon=False)
    return save(figure, out_dir, "level-over-time.png")


def plot_death_causes(by_ship, out_dir):
    counts = {ship: collections.Counter(cause for run in runs for cause in causes_of(run))
              for ship, runs in by_ship.items()}
    causes = [cause for cause, _ in sum(counts.values(), collections.Counter()).most_common(12)]
    figure, axes = plt.subplots(figsize=(9, 0.45 * max(len(causes), 4) + 1.6))
    if not causes:
        axes.text(0.5, 0.5, "No deaths recorded in these runs", ha="center", va="center",
                  transform=axes.transAxes, fontsize=14)
        axes.set_axis_off()
    else:
        height = 0.8 / len(counts)
        for index, (ship, counter) in enumerate(counts.items()):
            positions = [row + index * height for row in range(len(causes))]
            axes.barh(positions, [counter[cause] for cause in causes], height=height, color=colour_of(index),
                      label=ship)
        axes.set_yticks([row + height * (len(counts) - 1) / 2 for row in range(len(causes))], causes)
        axes.invert_yaxis()
        axes.set_xlabel("deaths (revived or not)")
        axes.legend(loc="lower right", frameon=False)
    axes.set_title("What kills the ship")
    return save(figure, out_dir, "death-causes.png")


def plot_progress(by_ship, out_dir):
    """Where the runs that are lost end: the round they were in."""
    figure, axes = plt.subplots(figsize=(10, 4.2))
    most = max(run.get("rounds", 1) for runs in by_ship.values() for run in runs)
    width = 0.8 / len(by_ship)
    for index, (ship, runs) in enumerate(by_ship.items()):
        shares = [100 * sum(run["outcome"] != "win" and run.get("rounds", 1) == round_ for run in runs) / len(runs)
                  for round_ in range(1, most + 1)]
        axes.bar([round_ + index * width for round_ in range(1, most + 1)], shares, width=width,
                 color=colour_of(index), label=ship)
    axes.set_xticks([round_ + width * (len(by_ship) - 1) / 2 for round_ in range(1, most + 1)],
                    [str(round_) for round_ in range(1, most + 1)])
    axes.set_xlabel("round in which the run was lost")
    axes.set_ylabel("share of all runs (%)")
    axes.set_title("Where runs are lost")
    axes.legend(loc="upper left", bbox_to_anchor=(1.01, 1), frameon=False)
    return save(figure, out_dir, "progress.png")


def plot_cards(by_ship, out_dir):
    """The cards taken most, as the share of each pair's runs that took them."""
    counts = {group: collections.Counter(card for run in runs for card in set(run.get("cardsTaken", [])))
              for group, runs in by_ship.items()}
    cards = [card for card, _ in sum(counts.values(), collections.Counter()).most_common(14)]
    figure, axes = plt.subplots(figsize=(10, 0.5 * max(len(cards), 4) + 1.6))
    if not cards:
        axes.text(0.5, 0.5, "No cards taken in these runs", ha="center", va="center", transform=axes.transAxes)
        axes.set_axis_off()
    else:
        height = 0.8 / len(counts)
        for index, (group, counter) in enumerate(counts.items()):
            runs = len(by_ship[group])
            axes.barh([row + index * height for row in range(len(cards))],
                      [100 * counter[card] / runs for card in cards], height=height, color=colour_of(index),
                      label=group)
        axes.set_yticks([row + height * (len(counts) - 1) / 2 for row in range(len(cards))], cards)
        axes.invert_yaxis()
        axes.set_xlabel("share of runs that took it (%)")
        axes.legend(loc="upper left", bbox_to_anchor=(1.01, 1), frameon=False)
    axes.set_title("Cards taken")
    return save(figure, out_dir, "cards.png")


def spread(values, form):
    """The median with the quartiles in brackets."""
    low, middle, high = quartiles(values)
    return (form + " [" + form + " – " + form + "]") % (middle, low, high)


def bands_of(runs):
    checks = band_checks(pilot_of(runs[0]), runs)
    return "; ".join("%s %s (%s) %s" % (what, found, wanted, "✓" if met else "✗") for what, wanted, found, met in checks)


def figures_of(runs):
    lengths = [minutes(run) for run in runs]
    scores = [run["score"] for run in runs]
    causes = collections.Counter(cause for run in runs for cause in causes_of(run))
    revives = [run["revivesUsed"] for run in runs if "revivesUsed" in run]
    lost_in = [run.get("rounds", 1) for run in runs if run["outcome"] != "win"]
    return {
        "runs": len(runs),
        "win rate": "%.1f %%" % (100 * share(runs, lambda run: run["outcome"] == "win")),
        "bands": bands_of(runs),
        "run length (min): median [quartiles]": spread(lengths, "%.1f"),
        "ended in round 1": "%.1f %%" % (100 * share(runs, ended_in_first_round)),
        "round lost in: median": "%.0f" % statistics.median(lost_in) if lost_in else "–",
        "score: median [quartiles]": spread(scores, "%.0f"),
        "revives used (mean)": "%.2f" % statistics.mean(revives) if revives else "–",
        "most common cause of death": "%s (%d)" % causes.most_common(1)[0] if causes else "–",
    }


def table_html(by_ship):
    rows = {ship: figures_of(runs) for ship, runs in by_ship.items()}
    columns = list(next(iter(rows.values())))
    head = "".join("<th>%s</th>" % html.escape(column) for column in ["pilot · ship"] + columns)
    body = "".join("<tr><th>%s</th>%s</tr>" % (html.escape(ship), "".join(
        "<td>%s</td>" % html.escape(str(figures[column])) for column in columns)) for ship, figures in rows.items())
    return "<table><tr>%s</tr>%s</table>" % (head, body)


def table_text(by_ship):
    """The figures that the bands are about, one line per pilot and ship, for a terminal or a note."""
    lines = ["| pilot · ship | runs | wins | median run | ended in round 1 | stuck | bands |",
             "|---|---|---|---|---|---|---|"]
    for group, runs in by_ship.items():
        checks = band_checks(pilot_of(runs[0]), runs)
        lines.append("| %s | %d | %.1f %% | %.1f min | %.1f %% | %d | %s |" % (
            group, len(runs), 100 * share(runs, lambda run: run["outcome"] == "win"),
            statistics.median(minutes(run) for run in runs), 100 * share(runs, ended_in_first_round),
            sum(run["outcome"] == "stuck" for run in runs),
            "met" if all(met for *_, met in checks) else "missed: " + ", ".join(
                what for what, _, _, met in checks if not met)))
    return "\n".join(lines)


PAGE = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Balance report</title>
<style>
body {{ font-family: sans-serif; max-width: 1000px; margin: 2em auto; color: #222; }}
table {{ border-collapse: collapse; margin: 1em 0; }}
th, td {{ border: 1px solid #ccc; padding: 0.35em 0.7em; text-align: right; }}
tr th:first-child {{ text-align: left; }}
img {{ max-width: 100%; display: block; margin: 1.5em 0; }}
.note {{ color: #666; }}
</style></head><body>
<h1>Balance report</h1>
<p>{count} autopilot runs of the shipped content, per pilot and ship. The bands: {bands}; no stuck run
for any pilot.</p>
{table}
<p class="note">Run length is game time: the clock stops while a choice panel is open. The runs themselves
are in runs.json beside this page.</p>
{images}
</body></html>
"""


def render(runs_path, out_dir):
    runs = json.loads(pathlib.Path(runs_path).read_text())["runs"]
    if not runs:
        sys.exit("balance-report: %s holds no runs" % runs_path)
    out_dir = pathlib.Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    by_ship = groups_in(runs)
    images = [
        plot_win_rate(by_ship, out_dir),
        plot_distribution(by_ship, out_dir, minutes, "game time (minutes)", "Run length", "run-length.png"),
        plot_distribution(by_ship, out_dir, lambda run: run["score"], "score", "Score", "score.png"),
        plot_level_over_time(by_ship, out_dir),
        plot_progress(by_ship, out_dir),
        plot_death_causes(by_ship, out_dir),
        plot_cards(by_ship, out_dir),
    ]
    page = PAGE.format(count=len(runs), bands=html.escape(BAND_TEXT), table=table_html(by_ship),
                       images="\n".join('<img src="%s" alt="%s">' % (name, name[:-4].replace("-", " "))
                                        for name in images))
    (out_dir / "report.html").write_text(page)
    print(table_text(by_ship))


def main(arguments):
    if len(arguments) != 2:
        sys.exit(__doc__)
    render(*arguments)


if __name__ == "__main__":
    main(sys.argv[1:])
