#!/usr/bin/env python3
"""Checks that every directory of the engine and of the game includes only directories below it.

Each library's order is declared once, here (docs/architecture.md shows the same lists). A
directory may include its own headers and those of any directory on a lower level of its own
library; an include of a directory on the same level (sideways) or a higher one (upwards) is
reported with its file and line. Headers and sources count alike; an include of the other
library is the build's business, not this script's. A few includes still lean against the
order; they are declared below with the reason, so that the list can only shrink. Exits 1 on
any other such include, on a declared one that no longer occurs, or on a directory the order
does not place, unless --report-only is given.
"""

import argparse
import dataclasses
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent


@dataclasses.dataclass(frozen=True)
class Order:
    # Lowest first. Directories on one level are peers: none of them sees another.
    layers: list[list[str]]
    # The name that stands for the files directly in the library's directory.
    top: str
    # Includes against the order that are known and accepted for now: (from, to), where
    # `from` is a directory or, to keep an exception from covering a whole directory, one
    # file in it (its path inside the library).
    known: dict[tuple[str, str], str]


ORDERS = {
    "engine": Order(
        layers=[
            ["math", "platform"],
            ["reflect"],
            ["core"],
            ["content"],
            ["input", "physics", "audio", "services", "script"],
            ["render"],
            ["camera"],
            ["ui"],
            # The frame's render list: the world's renderers seen through the cameras, then the canvases.
            ["frame"],
            # The composition root and the loader that fills it.
            ["Engine"],
            # Above the root: what records and replays a whole engine.
            ["replay"],
        ],
        top="Engine",
        known={
            # Field codecs and values carry object references, and the registry creates components.
            ("reflect", "core"): "the type registry describes core's references and components",
        },
    ),
    "game": Order(
        layers=[
            # The run root and the one lookup of the run's objects, the world, sections, tuning
            # and the random template generators.
            ["core"],
            ["units"],
            ["player"],
            ["upgrades"],
            ["enemies"],
            ["bosses"],
            # The application shell: the game instance (which knows the ship templates), saves, ads.
            ["app"],
            ["ui"],
            ["autopilot", "replay"],
            # GameTypes, which registers every type.
            ["Game"],
        ],
        top="Game",
        known={
            # The run root sits at the bottom so that everything can find the run through it, and
            # by design it is also what opens the run: it asks the game instance for the chosen
            # ship, spawns it and wires its death, revival and damage to the world and display.
            ("core/GameApp.cpp", "app"): "the run root asks the game instance for the chosen ship",
            ("core/GameApp.cpp", "player"): "the run root spawns the ship and wires its events",
            ("core/GameApp.cpp", "ui"): "the run root tells the display of deaths, revivals and changes",
            # The lookup of the run's objects is the run root's other half: it hands out the ship's stats.
            ("core/RunLookup.cpp", "player"): "the run's lookup reads the ship's stats",
        },
    ),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([a-z]+)/([^"]+)"')


def directory_of(relative: pathlib.PurePosixPath, top: str) -> str:
    return relative.parts[0] if len(relative.parts) > 1 else top


def level_of(order: Order, directory: str) -> int | None:
    for level, peers in enumerate(order.layers):
        if directory in peers:
            return level
    return None


def known_key(order: Order, file: str, source: str, target: str) -> tuple[str, str] | None:
    for key in ((file, target), (source, target)):
        if key in order.known:
            return key
    return None


def find_problems(library: pathlib.Path, order: Order) -> list[str]:
    problems = []
    unplaced = set()
    known_seen = set()
    name = library.name
    for path in sorted(library.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        file = path.relative_to(library).as_posix()
        source = directory_of(pathlib.PurePosixPath(file), order.top)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match or match.group(1) != name:
                continue
            target = directory_of(pathlib.PurePosixPath(match.group(2)), order.top)
            if target == source:
                continue
            source_level, target_level = level_of(order, source), level_of(order, target)
            for directory, level in ((source, source_level), (target, target_level)):
                if level is None and directory not in unplaced:
                    unplaced.add(directory)
                    problems.append(f"{name}/{directory}/ has no place in the layer order of {__file__}")
            if source_level is None or target_level is None or target_level < source_level:
                continue
            key = known_key(order, file, source, target)
            if key:
                known_seen.add(key)
                continue
            direction = "sideways" if target_level == source_level else "upwards"
            problems.append(f"{path.relative_to(library.parent)}:{number}: {source} includes "
                            f"{name}/{match.group(2)} ({direction}, {target})")
    for source, target in sorted(order.known.keys() - known_seen):
        problems.append(f"{name}: {source} no longer includes {target}: remove it from known in {__file__}")
    return problems


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("libraries", nargs="*", type=pathlib.Path,
                        default=[ROOT / name for name in ORDERS],
                        help="library directories, named as in the orders (engine, game)")
    parser.add_argument("--report-only", action="store_true", help="list what breaks the order, exit 0")
    arguments = parser.parse_args()

    failed = False
    for library in arguments.libraries:
        order = ORDERS.get(library.resolve().name)
        if order is None:
            print(f"{library} is none of the libraries with an order: {', '.join(ORDERS)}", file=sys.stderr)
            return 2
        problems = find_problems(library.resolve(), order)
        for problem in problems:
            print(problem)
        layers = " < ".join(", ".join(peers) for peers in order.layers)
        if problems:
            failed = True
            print(f"{len(problems)} include(s) against the {library.resolve().name}'s layer order: {layers}",
                  file=sys.stderr)
            continue
        print(f"{library.resolve().name} layers hold: {layers}")
        for (source, target), reason in sorted(order.known.items()):
            print(f"  known: {source} includes {target} ({reason})")
    return 1 if failed and not arguments.report_only else 0


if __name__ == "__main__":
    sys.exit(main())
