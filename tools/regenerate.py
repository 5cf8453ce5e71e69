#!/usr/bin/env python3
"""Runs every generator of the committed data, in the order their outputs feed each other:
the sheets from their CSV, the sounds, the pictures (and the skeletons and templates drawn with
them), the opening video made of those, the scenes with their controllers and test fixtures, and
last the content bundles made of all of these.

    tools/regenerate.py [--check] [--with-slow-art]

Without --check every generator writes in place. With --check they write into a temporary copy
of data/ (and of the fixtures they make) and the run fails naming each file that differs from
the committed one. The slow pictures (the world map, the achievement medals, the bundles' art,
minutes together) are left out unless --with-slow-art is given.
"""
import argparse
import concurrent.futures
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
DATA = os.path.join(REPO, "data")
FIXTURES = os.path.join(REPO, "tests", "fixtures", "scenes")

SHEETS = [["sheets/csv_to_sheets.py", "--data", "{data}"], ["lang/lang_sheets.py", "build", "--data", "{data}"]]
# Chains of generators: a chain runs in order (the front end's cutscene stills are drawn from
# the level miniatures), the chains side by side, since each writes files of its own.
ART = [[["make_map_art.py"]], [["make_achievement_art.py"]], [["make_bundle_art.py"], ["make_menu_art.py"]],
       [["make_summary_art.py"]], [["make_collectible_art.py"]], [["audio/make_audio.py", "--out", "{data}"]],
       [["make_achievement_screens_art.py"]], [["make_sounds.py"]], [["make_art.py"]], [["make_bubble_art.py"]],
       [["make_hud_art.py"]], [["make_navbar_art.py"]], [["make_reward_art.py"]], [["make_settings_art.py"]],
       [["make_skin_art.py"]], [["make_cafe_art.py"]], [["make_merge_art.py"]], [["make_match3_art.py"]], [["make_actors.py"]],
       [["make_characters.py"]], [["make_minigame_trace_art.py"]], [["make_minigame_simple_art.py"]],
       [["make_minigame_colorcode_art.py"]], [["make_minigame_buttonsequence_art.py"]],
       [["make_minigame_search_art.py"]], [["make_minigame_hacknslash_art.py"]],
       [["make_minigame_draganddrop_art.py"]],
       [["make_minigame_sortitems_art.py"]],
       [["make_minigame_goto_art.py"]],
       [["make_minigame_aim_art.py"]], [["make_minigame_slider_art.py"]],
       [["make_minigame_gears_art.py"]], [["make_minigame_buildpath_art.py"]],
       [["make_minigame_rotatepuzzle_art.py"]],
       [["make_harbour_art.py"]]]
# Drawn from what the art makes (the title picture, the actors' skeletons, the music): after it.
AFTER_ART = [["make_intro_video.py"]]
# Minutes together: left out unless asked for.
SLOW_ART = {"make_map_art.py", "make_achievement_art.py", "make_bundle_art.py"}
# One after another: most share base.json or config.json. The mechanic's root object comes
# before the generators that hang children on it.
SCENES = [["scenes/generic_popups.py", "{tmp}/generic_popups_fragment.json", "{fixtures}/generic_popups.json"],
          ["scenes/settings.py", "{data}/scenes/base.json", "{fixtures}/settings_popups.json"],
          ["scenes/language_popup.py", "{data}/scenes/base.json"],
          ["scenes/time_management.py", "{data}"], ["scenes/merge.py", "{data}"], ["scenes/match3.py", "{data}"],
          ["scenes/tm_tools.py", "{data}"],
          ["scenes/example_debug.py", "{data}"],
          ["scenes/tm_popups.py", "{data}"], ["scenes/minigame_popup.py", "{data}"],
          ["scenes/tm_sounds.py", "{data}"], ["scenes/rewards.py", "{data}"], ["scenes/level_list.py", "{data}"],
          ["scenes/tm_level_button.py", "{data}"],
          ["scenes/navbar.py", "{data}"], ["scenes/hud.py", "{data}"], ["scenes/summary.py", "{data}"],
          ["scenes/level_failed.py", "{data}"],
          ["scenes/tutorial.py", "{data}"], ["scenes/frontend.py", "{data}"], ["scenes/publishing.py", "{data}"],
          ["scenes/map.py", "{data}"],
          ["scenes/achievements_config.py", "{data}"], ["scenes/achievements.py", "{data}"],
          ["scenes/collectibles.py", "{data}"], ["scenes/saves.py", "{data}"], ["scenes/cafe.py", "{data}"],
          ["scenes/harbour.py", "{data}"],
          ["scenes/minigame_trace.py", "{data}"],
          # Last of those that write popups: it adds their animators.
          ["scenes/popup_animations.py", "{data}"], ["scenes/minigame_simple.py", "{data}"],
          ["scenes/minigame_colorcode.py", "{data}"], ["scenes/minigame_buttonsequence.py", "{data}"],
          ["scenes/minigame_search.py", "{data}"], ["scenes/minigame_hacknslash.py", "{data}"],
          ["scenes/minigame_draganddrop.py", "{data}"],
          ["scenes/minigame_sortitems.py", "{data}"],
          ["scenes/minigame_aim.py", "{data}"], ["scenes/minigame_slider.py", "{data}"],
          ["scenes/minigame_gears.py", "{data}"], ["scenes/minigame_buildpath.py", "{data}"],
          ["scenes/minigame_rotatepuzzle.py", "{data}"],
          ["scenes/debug_tools.py", "{data}"]]
BUNDLES = [["bundles/build_bundles.py", "--data", "{data}"]]
# The fixtures the scene generators write, beside the data.
FIXTURE_FILES = ["generic_popups.json", "settings_popups.json"]


def command(step, where):
    script = os.path.join(HERE, step[0])
    with open(script, encoding="utf-8") as f:
        first = f.readline()
    # The tools that draw text need Debian's Python, which has fontTools.
    python = "/usr/bin/python3" if first.startswith("#!/usr/bin/python3") else sys.executable
    args = [a.format(**where) for a in step[1:]]
    if step[0].startswith("make_"):
        args = ["--data", where["data"]] + args
    return [python, script] + args


def run(step, where):
    started = time.monotonic()
    done = subprocess.run(command(step, where), cwd=REPO, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit("regenerate: %s failed (exit %d)\n%s%s" % (step[0], done.returncode, done.stdout, done.stderr))
    return step[0], time.monotonic() - started


def regenerate(where, slow_art, jobs):
    timings = [run(step, where) for step in SHEETS]
    chains = [[step for step in chain if slow_art or step[0] not in SLOW_ART] for chain in ART]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        # Slowest first, so the others fill in beside them.
        for chain_timings in pool.map(lambda chain: [run(step, where) for step in chain], chains):
            timings += chain_timings
    timings += [run(step, where) for step in AFTER_ART + SCENES + BUNDLES]
    return timings


def differences(made, committed):
    """Files under either folder that differ, are missing or are new, relative to committed."""
    out = []
    for folder, _, files in os.walk(committed):
        for name in files:
            path = os.path.join(folder, name)
            other = os.path.join(made, os.path.relpath(path, committed))
            if not os.path.exists(other):
                out.append(path + " (not made)")
            elif not filecmp.cmp(path, other, shallow=False):
                out.append(path)
    for folder, _, files in os.walk(made):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), made)
            if not os.path.exists(os.path.join(committed, rel)):
                out.append(os.path.join(committed, rel) + " (new)")
    return sorted(out)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="write into a copy of data/ and name what differs")
    parser.add_argument("--with-slow-art", action="store_true", help="also draw the slow pictures (minutes)")
    parser.add_argument("--jobs", type=int, default=4, help="generators of pictures and sounds run side by side")
    parser.add_argument("--times", action="store_true", help="print how long each generator took")
    args = parser.parse_args(argv)
    with tempfile.TemporaryDirectory(prefix="regenerate-") as tmp:
        if args.check:
            where = {"tmp": tmp, "data": os.path.join(tmp, "data"), "fixtures": os.path.join(tmp, "fixtures")}
            shutil.copytree(DATA, where["data"])
            os.makedirs(where["fixtures"])
            for name in FIXTURE_FILES:
                shutil.copy2(os.path.join(FIXTURES, name), where["fixtures"])
        else:
            where = {"tmp": tmp, "data": DATA, "fixtures": FIXTURES}
        timings = regenerate(where, args.with_slow_art, args.jobs)
        if args.times:
            for name, seconds in sorted(timings, key=lambda t: -t[1]):
                print("%7.1f s  %s" % (seconds, name))
        if not args.check:
            return 0
        stale = differences(where["data"], DATA)
        stale += [os.path.join(FIXTURES, name) for name in FIXTURE_FILES
                  if not filecmp.cmp(os.path.join(where["fixtures"], name), os.path.join(FIXTURES, name), shallow=False)]
    for path in stale:
        print("differs from what its generator makes: " + os.path.relpath(path, REPO))
    if stale:
        print("regenerate: %d files differ; run tools/regenerate.py to remake them" % len(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
