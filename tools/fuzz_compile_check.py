#!/usr/bin/env python3
"""Checks that the libFuzzer configuration compiles: configures a clang build with the fuzz
targets (tools/fuzz.sh's configuration) and has clang check every translation unit of it,
without generating code, so the fuzz build cannot rot while the ordinary build uses g++.

    tools/fuzz_compile_check.py SOURCE_DIR SCRATCH_DIR [-j JOBS] [--batch N]
                                [--configure-only | --part K/N]

--configure-only configures SCRATCH_DIR and stops; --part K/N then checks the K-th of N equal
shares of the batches in a tree configured before, so the suite can run the shares side by side
as single-slot entries instead of one entry that waits for several free slots at once.

Units with the same flags are checked N at a time, as one file that includes them, so the
headers they share are parsed once per batch instead of once per unit. The g++ build already
compiles each unit alone (a unit cannot lean on its batch neighbours' includes unseen, though
its library's precompiled headers come first; here there are none); a batch
that fails is halved until its units pass, so names that two units both keep to themselves
(anonymous namespaces, using-directives) are not taken for errors: only a unit that fails alone
is reported.

Exits 0 when every unit compiles, 1 with the first errors of each unit that does not, 2 when
clang or the configuration is missing.
"""
import argparse
import concurrent.futures
import json
import os
import shlex
import shutil
import subprocess
import sys


def find_clang():
    for name in ("clang++-14", "clang++"):
        path = shutil.which(name)
        if path:
            return path
    return None


def unit_arguments(entry):
    """The unit's command without its outputs and dependency files, for a syntax-only check."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    kept = []
    skip = False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-MD", "-MMD"):
            continue
        kept.append(arg)
    kept.append("-fsyntax-only")
    return kept


def source_index(args, entry):
    source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    for i, arg in enumerate(args):
        if os.path.normpath(os.path.join(entry["directory"], arg)) == source:
            return i
    return -1


def run(args, directory):
    done = subprocess.run(args, cwd=directory, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return done.returncode, done.stdout


def check_unit(entry):
    code, output = run(unit_arguments(entry), entry["directory"])
    return [(entry["file"], code, output)]


def make_batches(entries, size):
    """Groups units whose commands differ only in the source file into batches of `size`."""
    groups = {}
    for entry in entries:
        args = unit_arguments(entry)
        at = source_index(args, entry)
        key = ("alone", entry["file"]) if at < 0 else (entry["directory"], tuple(args[:at]), tuple(args[at + 1:]))
        groups.setdefault(key, []).append((entry, args, at))
    batches = []
    for members in groups.values():
        members.sort(key=lambda m: m[0]["file"])
        step = max(1, size)
        for start in range(0, len(members), step):
            batches.append((f"batch_{len(batches)}", members[start:start + step]))
    return batches


def part_of(batches, part):
    """The K-th of N shares (K from 0), dealt round-robin so each share gets units of every size."""
    k, n = part
    return [batch for i, batch in enumerate(batches) if i % n == k]


def parse_part(text):
    try:
        k, n = (int(v) for v in text.split("/"))
    except ValueError:
        raise argparse.ArgumentTypeError("a part is K/N, e.g. 0/4")
    if n < 1 or not 0 <= k < n:
        raise argparse.ArgumentTypeError(f"part {text}: K must be at least 0 and less than N")
    return (k, n)


def check_batch(batch, folder):
    """Checks the units as one file; a batch that fails is halved until the units that fail alone
    are found (two neighbours' private names can clash in one file without either being wrong)."""
    name, members = batch
    if len(members) == 1 or members[0][2] < 0:
        return [result for entry, _, _ in members for result in check_unit(entry)]
    path = os.path.join(folder, name + ".cpp")
    with open(path, "w") as f:
        for entry, _, _ in members:
            f.write(f'#include "{os.path.normpath(os.path.join(entry["directory"], entry["file"]))}"\n')
    entry, args, at = members[0]
    batch_args = list(args)
    batch_args[at] = path
    code, _ = run(batch_args, entry["directory"])
    if code == 0:
        return [(m[0]["file"], 0, "") for m in members]
    half = len(members) // 2
    return check_batch((name + "a", members[:half]), folder) + check_batch((name + "b", members[half:]), folder)


def configure(source, scratch, clang):
    os.makedirs(scratch, exist_ok=True)
    command = [
        "cmake", "-S", source, "-B", scratch, "-G", "Ninja",
        "-DCMAKE_CXX_COMPILER=" + clang, "-DCMAKE_BUILD_TYPE=Debug", "-DGAME_FUZZ=ON", "-DGAME_SANITIZE=ON",
        "-DGAME_BUILD_TESTS=OFF", "-DGAME_BUILD_BENCH=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON",
        "-DCMAKE_CXX_COMPILER_LAUNCHER=",
        # Each unit is checked with its own includes alone: a precompiled header would need
        # building first, and would hide an include a unit forgot.
        "-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON",
    ]
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        print(done.stdout)
        print("the fuzz configuration does not configure")
        return False
    return True


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("scratch")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--batch", type=int, default=16, help="units checked together (1: each alone)")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--configure-only", action="store_true")
    mode.add_argument("--part", type=parse_part, help="K/N: check the K-th of N shares of a configured tree")
    options = parser.parse_args()

    clang = find_clang()
    if not clang:
        print("clang++ is not installed (scripts/packages.txt names it)")
        return 2
    commands = os.path.join(options.scratch, "compile_commands.json")
    if options.part:
        if not os.path.exists(commands):
            print(f"{options.scratch} is not configured: run with --configure-only first")
            return 2
    elif not configure(options.source, options.scratch, clang):
        return 2
    with open(commands) as f:
        entries = [e for e in json.load(f) if e["file"].endswith(".cpp")]
    fuzz_targets = [e for e in entries if os.sep + "fuzz" + os.sep in e["file"] and e["file"].endswith("Fuzz.cpp")]
    if not fuzz_targets:
        print("the configuration holds no fuzz target")
        return 1
    if options.configure_only:
        print(f"configured {len(entries)} units ({len(fuzz_targets)} fuzz targets among them)")
        return 0

    batches = make_batches(entries, options.batch)
    if options.part:
        batches = part_of(batches, options.part)
    checked = sum(len(members) for _, members in batches)
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        folder = os.path.join(options.scratch, "batches")
        os.makedirs(folder, exist_ok=True)
        for results in pool.map(lambda batch: check_batch(batch, folder), batches):
            for file, code, output in results:
                if code != 0:
                    failed.append(file)
                    print("\n".join(output.splitlines()[:30]))
    share = f" (part {options.part[0]}/{options.part[1]})" if options.part else ""
    print(f"{checked - len(failed)} of {checked} units compile with {os.path.basename(clang)}{share}"
          f" ({len(fuzz_targets)} fuzz targets in the configuration)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
