#!/usr/bin/env python3
"""Checks that every directory of the engine includes only directories below it.

The order is declared once, here (docs/architecture.md shows the same list). A directory
may include its own headers and those of any directory on a lower level; an include of a
directory on the same level (sideways) or a higher one (upwards) is reported with its
file and line. Headers and sources count alike. A few pairs of directories still lean on
each other; they are declared below with the reason, so that the list can only shrink.
Exits 1 on any other such include, on a declared pair that no longer occurs, or on a
directory the order does not place, unless --report-only is given.
"""

import argparse
import pathlib
import re
import sys

# Lowest first. Directories on one level are peers: none of them sees another.
# "Engine" stands for the files directly in engine/ (the composition root and the loader).
LAYERS = [
    ["math", "platform"],
    ["reflect"],
    ["core"],
    ["content"],
    ["input", "physics", "audio", "services", "script", "text"],
    ["render"],
    ["camera"],
    ["ui"],
    ["Engine"],
    # Above the root: what records and replays a whole engine.
    ["replay"],
]

# Includes against the order that are known and accepted for now, by (from, to) directory.
KNOWN = {
    # Field codecs and values carry object references, and the registry creates components.
    ("reflect", "core"): "the type registry describes core's references and components",
    # The render list is built from cameras and canvases and carries the interface's draw items.
    ("render", "camera"): "the render list builder walks the scene's cameras",
    ("render", "ui"): "the render list builder draws the canvases after the world",
}

TOP = "Engine"
INCLUDE = re.compile(r'^\s*#\s*include\s*"engine/([^"]+)"')


def directory_of(relative: pathlib.PurePosixPath) -> str:
    return relative.parts[0] if len(relative.parts) > 1 else TOP


def level_of(directory: str) -> int | None:
    for level, peers in enumerate(LAYERS):
        if directory in peers:
            return level
    return None


def find_problems(engine: pathlib.Path) -> list[str]:
    problems = []
    unplaced = set()
    known_seen = set()
    for path in sorted(engine.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = directory_of(pathlib.PurePosixPath(path.relative_to(engine).as_posix()))
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = directory_of(pathlib.PurePosixPath(match.group(1)))
            if target == source:
                continue
            source_level, target_level = level_of(source), level_of(target)
            for directory, level in ((source, source_level), (target, target_level)):
                if level is None and directory not in unplaced:
                    unplaced.add(directory)
                    problems.append(f"engine/{directory}/ has no place in the layer order of {__file__}")
            if source_level is None or target_level is None or target_level < source_level:
                continue
            if (source, target) in KNOWN:
                known_seen.add((source, target))
                continue
            direction = "sideways" if target_level == source_level else "upwards"
            problems.append(f"{path.relative_to(engine.parent)}:{number}: {source} includes "
                            f"engine/{match.group(1)} ({direction}, {target})")
    for source, target in sorted(KNOWN.keys() - known_seen):
        problems.append(f"{source} no longer includes {target}: remove the pair from KNOWN in {__file__}")
    return problems


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("engine", nargs="?", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent / "engine")
    parser.add_argument("--report-only", action="store_true", help="list what breaks the order, exit 0")
    arguments = parser.parse_args()

    problems = find_problems(arguments.engine)
    for problem in problems:
        print(problem)
    order = " < ".join(", ".join(peers) for peers in LAYERS)
    if not problems:
        print(f"engine layers hold: {order}")
        for (source, target), reason in sorted(KNOWN.items()):
            print(f"  known: {source} includes {target} ({reason})")
        return 0
    print(f"{len(problems)} include(s) against the engine's layer order: {order}", file=sys.stderr)
    return 0 if arguments.report_only else 1


if __name__ == "__main__":
    sys.exit(main())
