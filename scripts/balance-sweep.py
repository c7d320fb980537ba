#!/usr/bin/python3
"""Plays the balance report's runs: seeds with every ship, for each pilot asked for.

  balance-sweep.py CLI CONTENT OUT.json --runs N [--first-seed S] [--pilots P,Q,...]
                   [--jobs J] [--scheduler ADDRESS] [--batch B]

Without --scheduler, CLI (velmora-cli) plays them on this machine, J at once. With it, batches
of B seeds are sent to the workers of the Dask cluster at ADDRESS (tcp://HOST:PORT, or tls://
with the certificates of Dask's configuration), each played there by the same CLI with the same
CONTENT, which every worker must find at the same paths. A worker lost on the way loses nothing:
the scheduler runs its batch again elsewhere. OUT.json receives {"runs": [...]}, pilot after
pilot in the order asked for, then seed after seed, each with every ship, as one local run of
the CLI orders them: the same file either way.

Only the standard library and Debian's python3-distributed.
"""

import argparse
import json
import os
import pathlib
import subprocess
import sys
import tempfile

DEFAULT_PILOTS = "perfect,expert,casual"


def play(cli, content, pilot, first_seed, runs, jobs):
    """The CLI's runs of seeds first_seed .. first_seed + runs - 1 with every ship, flown by `pilot`."""
    with tempfile.TemporaryDirectory(prefix="velmora-sweep-") as scratch:
        out = pathlib.Path(scratch) / "runs.json"
        command = [cli, "play", content, "--autopilot", "--pilot", pilot, "--ship", "all",
                   "--runs", str(runs), "--seed", str(first_seed), "--jobs", str(jobs), "--json", str(out)]
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
        if done.returncode != 0:
            raise RuntimeError("%s exited %d on %s:\n%s" % (" ".join(command), done.returncode,
                                                            os.uname().nodename, done.stderr))
        return json.loads(out.read_text())["runs"]


def batches(pilots, first_seed, runs, batch):
    """(pilot, first seed, seeds) for every batch, in the order of the runs they give."""
    for pilot in pilots:
        for start in range(first_seed, first_seed + runs, batch):
            yield pilot, start, min(batch, first_seed + runs - start)


def sweep_locally(arguments, pilots):
    runs = []
    for pilot in pilots:
        print("balance-sweep: %s, %d seeds with every ship, %d at once" % (pilot, arguments.runs, arguments.jobs),
              file=sys.stderr)
        runs += play(arguments.cli, arguments.content, pilot, arguments.first_seed, arguments.runs, arguments.jobs)
    return runs


def sweep_on_cluster(arguments, pilots):
    # Imported here: a sweep on this machine needs no Dask.
    import distributed

    with distributed.Client(arguments.scheduler, timeout="30s") as client:
        workers = len(client.scheduler_info()["workers"])
        work = list(batches(pilots, arguments.first_seed, arguments.runs, arguments.batch))
        print("balance-sweep: %d batches of up to %d seeds for %d workers at %s" %
              (len(work), arguments.batch, workers, arguments.scheduler), file=sys.stderr)
        # Not pure: a batch lost with its worker is played again rather than looked up.
        futures = [client.submit(play, arguments.cli, arguments.content, pilot, start, count, 1, pure=False,
                                 key="velmora-%s-%d-%d" % (pilot, start, count))
                   for pilot, start, count in work]
        return [run for batch in client.gather(futures) for run in batch]


def parse(arguments):
    parser = argparse.ArgumentParser(description="Plays the balance report's runs.")
    parser.add_argument("cli")
    parser.add_argument("content")
    parser.add_argument("out")
    parser.add_argument("--runs", type=int, required=True, help="seeds per pilot, each with every ship")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--pilots", default=DEFAULT_PILOTS, help="comma-separated (default %(default)s)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="runs at once on this machine")
    parser.add_argument("--scheduler", help="the Dask scheduler's address, tcp://HOST:PORT")
    parser.add_argument("--batch", type=int, default=10, help="seeds per batch on a cluster (default %(default)s)")
    parsed = parser.parse_args(arguments)
    if parsed.runs < 1 or parsed.first_seed < 0 or parsed.jobs < 1 or parsed.batch < 1:
        parser.error("--runs, --jobs and --batch expect 1 or more, --first-seed 0 or more")
    parsed.cli = str(pathlib.Path(parsed.cli).resolve())
    parsed.content = str(pathlib.Path(parsed.content).resolve())
    return parsed


def main(arguments):
    parsed = parse(arguments)
    pilots = [pilot for pilot in parsed.pilots.split(",") if pilot]
    try:
        runs = sweep_on_cluster(parsed, pilots) if parsed.scheduler else sweep_locally(parsed, pilots)
    except (RuntimeError, OSError) as problem:
        sys.exit("balance-sweep: %s" % problem)
    pathlib.Path(parsed.out).write_text(json.dumps({"runs": runs}, indent=1) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
