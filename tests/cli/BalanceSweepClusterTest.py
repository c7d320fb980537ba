#!/usr/bin/python3
"""A balance sweep through a Dask cluster on this machine gives every run a local sweep gives,
field for field, even with a worker killed in the middle: its batch is played again elsewhere.

  BalanceSweepClusterTest.py CLI CONTENT SCRATCH
"""

import json
import pathlib
import signal
import socket
import subprocess
import sys
import time

import distributed

ROOT = pathlib.Path(__file__).resolve().parents[2]
SWEEP = ROOT / "scripts" / "balance-sweep.py"
PILOTS = "casual,perfect"
SEEDS = 5
WORKERS = 3


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def sweep(cli, content, out, *extra):
    command = [sys.executable, str(SWEEP), cli, content, str(out), "--runs", str(SEEDS), "--pilots", PILOTS, *extra]
    return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def finished(process, what):
    output, errors = process.communicate(timeout=120)
    if process.returncode != 0:
        sys.exit("%s failed (exit %d):\n%s%s" % (what, process.returncode, output, errors))


def start_cluster(scratch, address, port):
    started = [subprocess.Popen([sys.executable, "-m", "distributed.cli.dask_scheduler", "--host", "127.0.0.1",
                                 "--port", str(port), "--no-dashboard"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
    # Without a nanny a killed worker stays dead, as a machine that is lost.
    for index in range(WORKERS):
        started.append(subprocess.Popen([sys.executable, "-m", "distributed.cli.dask_worker", address,
                                         "--nthreads", "1", "--no-nanny", "--no-dashboard", "--name", "w%d" % index,
                                         "--local-directory", str(scratch / ("w%d" % index))],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    return started


def batches_done(dask_scheduler):
    return sum(task.state == "memory" for task in dask_scheduler.tasks.values())


def kill_a_busy_worker(client, workers, sweeping):
    """Once a batch is done, kills the first worker seen playing one; its name and the batches it held."""
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline and sweeping.poll() is None:
        if client.run_on_scheduler(batches_done) == 0:
            time.sleep(0.02)
            continue
        for address, keys in client.processing().items():
            if not keys:
                continue
            name = client.scheduler_info()["workers"][address]["name"]
            workers[name].send_signal(signal.SIGKILL)
            workers[name].wait()
            return name, keys
        time.sleep(0.02)
    sys.exit("no worker was seen playing a batch before the sweep ended")


def main(cli, content, scratch):
    scratch = pathlib.Path(scratch)
    scratch.mkdir(parents=True, exist_ok=True)
    local = sweep(cli, content, scratch / "local.json", "--jobs", "3")
    port = free_port()
    address = "tcp://127.0.0.1:%d" % port
    started = start_cluster(scratch, address, port)
    try:
        with distributed.Client(address, timeout="30s") as client:
            client.wait_for_workers(WORKERS, timeout=60)
            workers = {"w%d" % index: process for index, process in enumerate(started[1:])}
            # One seed a batch, so that there are batches to lose.
            remote = sweep(cli, content, scratch / "cluster.json", "--scheduler", address, "--batch", "1")
            killed, lost = kill_a_busy_worker(client, workers, remote)
            finished(remote, "the sweep on the cluster")
            left = {info["name"] for info in client.scheduler_info()["workers"].values()}
            if killed in left or len(left) != WORKERS - 1:
                sys.exit("worker %s was killed, yet the scheduler knows %s" % (killed, sorted(left)))
        finished(local, "the sweep on this machine")
        expected = json.loads((scratch / "local.json").read_text())["runs"]
        played = json.loads((scratch / "cluster.json").read_text())["runs"]
        if len(expected) != SEEDS * 2 * len(PILOTS.split(",")):
            sys.exit("the local sweep played %d runs" % len(expected))
        if played != expected:
            differing = [(one.get("pilot"), one.get("seed"), one.get("ship")) for one, other
                         in zip(expected, played) if one != other]
            sys.exit("the cluster's runs differ from the local ones (%d against %d runs), first at %s" %
                     (len(played), len(expected), differing[:3]))
        print("%d runs through the cluster equal the local ones; worker %s was killed holding %s" %
              (len(played), killed, ", ".join(lost)))
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.terminate()
        for process in started:
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
