#!/usr/bin/env python3
"""Checks that the libFuzzer configuration compiles: configures a clang build with the fuzz
targets (tools/fuzz.sh's configuration) and has clang check every translation unit of it,
without generating code, so the fuzz build cannot rot while the ordinary build uses g++.

    tools/fuzz_compile_check.py SOURCE_DIR SCRATCH_DIR [-j JOBS]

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


def check_unit(entry):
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
    done = subprocess.run(kept, cwd=entry["directory"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return entry["file"], done.returncode, done.stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source")
    parser.add_argument("scratch")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1)
    options = parser.parse_args()

    clang = find_clang()
    if not clang:
        print("clang++ is not installed (scripts/packages.txt names it)")
        return 2
    os.makedirs(options.scratch, exist_ok=True)
    configure = [
        "cmake", "-S", options.source, "-B", options.scratch, "-G", "Ninja",
        "-DCMAKE_CXX_COMPILER=" + clang, "-DCMAKE_BUILD_TYPE=Debug", "-DGAME_FUZZ=ON", "-DGAME_SANITIZE=ON",
        "-DGAME_BUILD_TESTS=OFF", "-DGAME_BUILD_BENCH=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON",
        "-DCMAKE_CXX_COMPILER_LAUNCHER=",
    ]
    done = subprocess.run(configure, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        print(done.stdout)
        print("the fuzz configuration does not configure")
        return 2
    with open(os.path.join(options.scratch, "compile_commands.json")) as f:
        entries = [e for e in json.load(f) if e["file"].endswith(".cpp")]
    fuzz_targets = [e for e in entries if os.sep + "fuzz" + os.sep in e["file"] and e["file"].endswith("Fuzz.cpp")]
    if not fuzz_targets:
        print("the configuration holds no fuzz target")
        return 1

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        for file, code, output in pool.map(check_unit, entries):
            if code != 0:
                failed.append(file)
                print("\n".join(output.splitlines()[:30]))
    print(f"{len(entries) - len(failed)} of {len(entries)} units compile with {os.path.basename(clang)}"
          f" ({len(fuzz_targets)} fuzz targets among them)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
