#!/usr/bin/env python3
"""Frame times of the game in a window under Xvfb, as a histogram.

Runs the game (by default level 1_1 with the autoplay) in a window on a virtual X display,
pinned to one core, and records every frame as SDL presents it: the wall time between two
presents and the main thread's CPU time between them; it counts the sound decodes made on the
main thread too. The recording is a small library
preloaded into the game (built here with cc), so the game itself is measured unchanged. The
mixer runs on SDL's dummy driver, so sounds decode as on a machine with a sound card.

    tools/frame_histogram.py --game build/rel/app/game [--frames 3600] [--core 3] [--perf]
    tools/frame_histogram.py --level '' --input-script menu.txt   # start-up, then the main menu

With --perf the run is sampled by perf on the same clock as the presents, and the worst frames
are listed with where their samples fell (the game's functions, the rasteriser's libraries).

Prints a histogram of both, their median, 99th percentile and worst frames; the aim is that
no frame of play takes more than 25 ms. Exit status 1 when a frame after --skip exceeds
--limit milliseconds (wall).
"""
import argparse
import bisect
import collections
import os
import shutil
import subprocess
import sys
import tempfile
import time

SHIM = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#define MAX_FRAMES 1000000
static double wall_[MAX_FRAMES], cpu_[MAX_FRAMES];
static int count_;

static double Seconds(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    if (count_ < MAX_FRAMES) {
        wall_[count_] = Seconds(CLOCK_MONOTONIC);
        cpu_[count_] = Seconds(CLOCK_THREAD_CPUTIME_ID);
        ++count_;
    }
}

/* Sound decodes, and how long those on the main thread took. */
static int decodes_, mainDecodes_;
static double mainDecodeSeconds_;
static __thread int depth_;

static void* Timed(void* (*call)(void*, int), void* a, int b) {
    if (depth_++) {
        void* r = call(a, b);
        --depth_;
        return r;
    }
    const int onMain = gettid() == getpid();
    const double start = Seconds(CLOCK_MONOTONIC);
    void* chunk = call(a, b);
    __atomic_add_fetch(&decodes_, 1, __ATOMIC_RELAXED);
    if (onMain) {
        ++mainDecodes_;
        mainDecodeSeconds_ += Seconds(CLOCK_MONOTONIC) - start;
    }
    --depth_;
    return chunk;
}

static void* (*realRW_)(void*, int);
static void* (*realFile_)(const char*);
static void* CallFile(void* file, int unused) { (void)unused; return realFile_((const char*)file); }

void* Mix_LoadWAV_RW(void* src, int freesrc) {
    if (!realRW_) realRW_ = (void* (*)(void*, int))dlsym(RTLD_NEXT, "Mix_LoadWAV_RW");
    return Timed(realRW_, src, freesrc);
}

void* Mix_LoadWAV(const char* file) {
    if (!realFile_) realFile_ = (void* (*)(const char*))dlsym(RTLD_NEXT, "Mix_LoadWAV");
    return Timed(CallFile, (void*)file, 0);
}

__attribute__((destructor)) static void Write(void) {
    const char* out = getenv("FRAME_TIMES_OUT");
    FILE* f = out ? fopen(out, "w") : NULL;
    if (!f) return;
    fprintf(f, "decodes %d %d %.9f\n", decodes_, mainDecodes_, mainDecodeSeconds_);
    for (int i = 0; i < count_; ++i) fprintf(f, "%.9f %.9f\n", wall_[i], cpu_[i]);
    fclose(f);
}
"""

BUCKETS_MS = [4, 8, 12, 16.7, 20, 25, 33.3, 50, 100]


def histogram(name, values_ms):
    print(f"\n{name}: {len(values_ms)} frames")
    if not values_ms:
        return
    edges = [0.0] + BUCKETS_MS + [float("inf")]
    width = 50
    counts = [sum(1 for v in values_ms if lo <= v < hi) for lo, hi in zip(edges, edges[1:])]
    top = max(counts) or 1
    for (lo, hi), n in zip(zip(edges, edges[1:]), counts):
        label = f"{lo:6.1f} - {hi:6.1f} ms" if hi != float("inf") else f"{lo:6.1f} ms and more"
        print(f"  {label:>22} {n:7d} {'#' * max(1 if n else 0, round(width * n / top))}")
    ordered = sorted(values_ms)
    pick = lambda q: ordered[min(len(ordered) - 1, int(q * len(ordered)))]
    print(f"  median {pick(0.5):.2f} ms, 99th percentile {pick(0.99):.2f} ms, worst {ordered[-1]:.2f} ms")


def read_samples(perf_data):
    """(time, symbol and library) of each sample, in time order."""
    script = subprocess.run(["perf", "script", "-i", perf_data, "-F", "time,ip,sym,dso"], capture_output=True, text=True)
    samples = []
    for line in script.stdout.splitlines():
        parts = line.split(None, 2)
        if len(parts) < 3:
            continue
        try:
            samples.append((float(parts[0].rstrip(":")), parts[2].strip()))
        except ValueError:
            continue
    samples.sort()
    return samples


def where_frames_went(samples, stamps, wall, cpu, worst, top=8):
    """The most sampled places of each worst frame (the time between its present and the next)."""
    times = [t for t, _ in samples]
    for i, _ in worst:
        lo, hi = bisect.bisect_left(times, stamps[i][0]), bisect.bisect_left(times, stamps[i + 1][0])
        counts = collections.Counter(place for _, place in samples[lo:hi])
        print(f"\nframe {i + 1}: wall {wall[i]:.1f} ms, cpu {cpu[i]:.1f} ms, {hi - lo} samples")
        for place, n in counts.most_common(top):
            print(f"  {n:6d} {place[:150]}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=os.path.join(root, "build", "rel", "app", "game"))
    ap.add_argument("--data", default=os.path.join(root, "data"))
    ap.add_argument("--level", default="1_1")
    ap.add_argument("--frames", type=int, default=3600, help="frames the game runs (default a minute at 60 fps)")
    ap.add_argument("--core", type=int, default=None, help="CPU to pin the game and the X server to")
    ap.add_argument("--display", default=":97")
    ap.add_argument("--size", default="1280x720")
    ap.add_argument("--skip", type=int, default=0, help="frames at the start left out of the verdict (start-up)")
    ap.add_argument("--limit", type=float, default=25.0, help="wall milliseconds no frame may exceed")
    ap.add_argument("--worst", type=int, default=10, help="worst frames to list")
    ap.add_argument("--perf", action="store_true", help="sample the run with perf and show where the worst frames went")
    ap.add_argument("--input-script", default=None, help="input script the game plays (a fresh save's first popups, say)")
    args = ap.parse_args()

    for tool in ("Xvfb", "cc") + (("perf",) if args.perf else ()):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed")
    work = tempfile.mkdtemp(prefix="frame_histogram_")
    try:
        shim_c = os.path.join(work, "present_times.c")
        shim = os.path.join(work, "present_times.so")
        with open(shim_c, "w") as f:
            f.write(SHIM)
        subprocess.run(["cc", "-O2", "-shared", "-fPIC", shim_c, "-o", shim, "-ldl"], check=True)
        pin = ["taskset", "-c", str(args.core)] if args.core is not None else []
        width, height = args.size.split("x")
        xvfb = subprocess.Popen(pin + ["Xvfb", args.display, "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(1.5)
            if xvfb.poll() is not None:
                sys.exit(f"Xvfb did not start on {args.display}")
            out = os.path.join(work, "frames.txt")
            env = dict(os.environ, DISPLAY=args.display, FRAME_TIMES_OUT=out, SDL_AUDIODRIVER="dummy")
            env.pop("WAYLAND_DISPLAY", None)
            save = os.path.join(work, "save")
            os.makedirs(save)
            # The recorder goes into the game alone: perf exiting last would write its own empty record.
            cmd = pin + ["env", "LD_PRELOAD=" + shim, args.game, "--data", args.data, "--save-dir", save, "--width", width, "--height", height,
                         "--frames", str(args.frames)]
            if args.level:
                cmd += ["--level", args.level, "--autoplay"]
            if args.input_script:
                cmd += ["--input-script", os.path.abspath(args.input_script)]
            samples_file = os.path.join(work, "perf.data")
            if args.perf:
                cmd = ["perf", "record", "-q", "-e", "cpu-clock:u", "-k", "CLOCK_MONOTONIC", "-F", "2000", "-o", samples_file, "--"] + cmd
            run = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if run.returncode != 0:
                print(run.stdout[-4000:])
                sys.exit(f"the game exited with status {run.returncode}")
        finally:
            xvfb.terminate()
            xvfb.wait()
        with open(out) as f:
            lines = [line.split() for line in f if line.strip()]
        decodes = next((l for l in lines if l[0] == "decodes"), None)
        stamps = [tuple(map(float, l)) for l in lines if l[0] != "decodes"]
        samples = read_samples(samples_file) if args.perf else []
    finally:
        shutil.rmtree(work, ignore_errors=True)

    wall = [(b[0] - a[0]) * 1e3 for a, b in zip(stamps, stamps[1:])]
    cpu = [(b[1] - a[1]) * 1e3 for a, b in zip(stamps, stamps[1:])]
    where = f"level {args.level}" if args.level else "start-up"
    print(f"{args.game}: {where} in a {args.size} window on {args.display}" +
          (f", core {args.core}" if args.core is not None else ""))
    if decodes:
        print(f"sound decodes: {decodes[1]}, on the main thread {decodes[2]} taking {float(decodes[3]) * 1e3:.1f} ms")
    histogram("wall time between presents", wall)
    histogram("main thread CPU per frame", cpu)
    judged = list(enumerate(wall))[args.skip:]
    worst = sorted(judged, key=lambda iv: -iv[1])[: args.worst]
    print(f"\nworst frames by wall (number: wall ms / cpu ms): " + ", ".join(f"{i + 1}: {w:.1f}/{cpu[i]:.1f}" for i, w in worst))
    worst_cpu = sorted(list(enumerate(cpu))[args.skip:], key=lambda iv: -iv[1])[: args.worst]
    print(f"worst frames by cpu (number: wall ms / cpu ms): " + ", ".join(f"{i + 1}: {wall[i]:.1f}/{c:.1f}" for i, c in worst_cpu))
    if args.perf:
        where_frames_went(samples, stamps, wall, cpu, worst)
    over = [w for _, w in judged if w > args.limit]
    print(f"frames over {args.limit:g} ms after the first {args.skip}: {len(over)}")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
