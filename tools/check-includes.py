#!/usr/bin/env python3
"""Fails when a source file includes a folder its layer may not reach.

The allowed arrows live in docs/architecture.md, in the fenced block marked `include-rules`,
so the document and the code cannot drift apart. Every line there names a folder, its layer and
the folders it may include besides itself; folders joined by commas are one unit (they may include
each other, as a task kind and the zones that complete it do). On top of the table, the layers themselves hold:
the engine never includes render, game or app code; render never includes game or app code;
game code never includes render or app code; and the game folders' arrows form no cycle.

Usage: tools/check-includes.py [--root DIR]   (DIR defaults to the repository)
"""

import argparse
import pathlib
import re
import sys

DOC = "docs/architecture.md"
SCANNED = ("src", "app")
LAYER_MAY_INCLUDE = {
    "engine": {"engine"},
    "render": {"engine", "render"},
    "game": {"engine", "game"},
    "app": {"engine", "render", "game", "app"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


class RulesError(Exception):
    pass


def read_rules(root):
    doc = root / DOC
    try:
        text = doc.read_text(encoding="utf-8")
    except OSError as e:
        raise RulesError(f"{DOC}: cannot read it ({e.strerror})")
    block = re.search(r"^```include-rules\n(.*?)^```", text, re.M | re.S)
    if not block:
        raise RulesError(f"{DOC}: no ```include-rules block")
    first_line = text[: block.start()].count("\n") + 2
    rules = {}
    for number, line in enumerate(block.group(1).splitlines(), first_line):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if len(words) < 2 or words[1] not in LAYER_MAY_INCLUDE:
            raise RulesError(f"{DOC}:{number}: expected 'folder layer [folders it may include]'"
                             f" with a layer of {', '.join(LAYER_MAY_INCLUDE)}")
        unit, layer, targets = words[0].split(","), words[1], words[2:]
        for folder in unit:
            if folder in rules:
                raise RulesError(f"{DOC}:{number}: {folder} is listed twice")
            rules[folder] = (layer, set(targets), number)
        for folder in unit:
            rules[folder][1].update(f for f in unit if f != folder)
    for folder, (layer, targets, number) in rules.items():
        for target in targets:
            if target not in rules:
                raise RulesError(f"{DOC}:{number}: {folder} may include {target}, "
                                 "which has no line of its own")
            if rules[target][0] not in LAYER_MAY_INCLUDE[layer]:
                raise RulesError(f"{DOC}:{number}: {folder} ({layer}) may never include "
                                 f"{target} ({rules[target][0]})")
    cycle = find_cycle({f: t for f, (layer, t, n) in rules.items()
                        if layer == "game"}, units=unit_lines(rules))
    if cycle:
        raise RulesError(f"{DOC}: the game folders' arrows form a cycle: {' -> '.join(cycle)}")
    return rules


def unit_lines(rules):
    """Folders that share one rules line, which may include each other."""
    by_line = {}
    for folder, (_, _, number) in rules.items():
        by_line.setdefault(number, set()).add(folder)
    return {folder: by_line[number] for folder, (_, _, number) in rules.items()}


def find_cycle(arrows, units=None):
    """A list of folders that leads back to its first one, or None."""
    units = units or {}
    arrows = {f: {t for t in targets if t not in units.get(f, ())} for f, targets in arrows.items()}
    state = {}

    def visit(folder, path):
        state[folder] = "open"
        for target in sorted(arrows.get(folder, ())):
            if target not in arrows:
                continue
            if state.get(target) == "open":
                return path[path.index(target):] + [target]
            if target not in state:
                found = visit(target, path + [target])
                if found:
                    return found
        state[folder] = "done"
        return None

    for folder in sorted(arrows):
        if folder not in state:
            found = visit(folder, [folder])
            if found:
                return found
    return None


def folder_of(relative, rules):
    """The rules line that governs a repository path: the longest listed folder holding it."""
    parts = pathlib.PurePosixPath(relative).parts
    for length in range(len(parts) - 1, 0, -1):
        candidate = "/".join(parts[:length])
        if candidate in rules:
            return candidate
    return None


def resolve(include, source, root):
    """The repository path an include names: next to the source first, then under src/."""
    for base in (source.parent, root / "src"):
        candidate = (base / include).resolve()
        if candidate.is_file():
            try:
                return candidate.relative_to(root.resolve()).as_posix()
            except ValueError:
                return None
    return None


def check(root):
    rules = read_rules(root)
    problems = []
    for top in (root / "src").iterdir() if (root / "src").is_dir() else ():
        if top.is_dir() and f"src/{top.name}" not in rules:
            problems.append(f"src/{top.name}: a source folder without a line in {DOC}'s "
                            "include rules; add it with its layer and arrows")
    for scanned in SCANNED:
        for source in sorted((root / scanned).rglob("*")):
            if source.suffix not in (".h", ".cpp") or not source.is_file():
                continue
            relative = source.relative_to(root).as_posix()
            own = folder_of(relative, rules)
            if own is None:
                problems.append(f"{relative}: in no folder of {DOC}'s include rules")
                continue
            layer, allowed, _ = rules[own]
            lines = source.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(match.group(1), source, root)
                if target is None:
                    continue
                theirs = folder_of(target, rules)
                if theirs is None or theirs == own or layer == "app":
                    continue
                if theirs not in allowed:
                    problems.append(f"{relative}:{number}: includes {match.group(1)}, but {own} "
                                    f"({layer}) may not include {theirs} "
                                    f"({rules[theirs][0]}); see {DOC}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    try:
        problems = check(args.root)
    except RulesError as e:
        print(e, file=sys.stderr)
        return 1
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print("includes checked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
