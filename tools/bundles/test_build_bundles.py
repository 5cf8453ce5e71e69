#!/usr/bin/env python3
"""Tests of the bundle build tool on a small data folder of its own (run by CTest)."""
import contextlib
import io
import json
import os
import shutil
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import build_bundles  # noqa: E402


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class ToolFixture(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.data = os.path.join(self.root, "data")
        write(os.path.join(self.data, "templates", "Baker.json"), '{"name": "Baker"}')
        write(os.path.join(self.data, "templates", "Crate.json"), '{"name": "Crate"}')
        write(os.path.join(self.data, "scenes", "bakery.json"), '{"objects": [{"template": "Crate"}]}')
        write(os.path.join(self.data, "art", "a.png"), "not really a picture")
        self.definition = {
            "packsFolder": "packs", "localFolder": "AndroidAssetBundles",
            "settings": "resources/Settings/AssetBundlesSettings.json",
            "bundles": [
                {"name": "ab_default_assets", "pack": "base_pack",
                 "sources": [{"kind": "template", "files": ["templates/Baker.json"]},
                             {"kind": "image", "files": ["art/*.png"]}],
                 "setting": {"type": "nonScene", "id": "ab_default_assets"}},
                {"name": "ab_scene_bakery", "pack": "ep_pack",
                 "sources": [{"kind": "scene", "files": ["scenes/bakery.json"]},
                             {"kind": "template", "files": ["templates/Crate.json"]}],
                 "setting": {"type": "scene", "sceneNameWithExtension": "bakery.json", "nonSceneBundlesIds": ["ep1"]}},
                {"name": "ab_loading", "pack": None,
                 "sources": [{"kind": "template", "files": ["templates/Baker.json"]}]},
            ]}
        self.write_definition()

    def tearDown(self):
        shutil.rmtree(self.root)

    def write_definition(self):
        self.definition_file = os.path.join(self.root, "bundles.json")
        with open(self.definition_file, "w", encoding="utf-8") as f:
            json.dump(self.definition, f)

    def run_tool(self, *args):
        err = io.StringIO()
        with contextlib.redirect_stderr(err), contextlib.redirect_stdout(io.StringIO()):
            rc = build_bundles.main(["--data", self.data, "--definition", self.definition_file, *args])
        return rc, err.getvalue()

    def read(self, rel):
        with open(os.path.join(self.data, rel), "rb") as f:
            return f.read()


class BuildTest(ToolFixture):
    def test_bundles_are_the_same_bytes_from_the_same_sources(self):
        self.assertEqual(self.run_tool()[0], 0)
        first = self.read("packs/base_pack/ab_default_assets")
        os.utime(os.path.join(self.data, "templates", "Baker.json"), (1, 1))
        self.assertEqual(self.run_tool()[0], 0)
        self.assertEqual(self.read("packs/base_pack/ab_default_assets"), first)

        archive = zipfile.ZipFile(io.BytesIO(first))
        infos = archive.infolist()
        self.assertEqual([i.filename for i in infos], ["manifest.json", "art/a.png", "templates/Baker.json"])
        self.assertTrue(all(i.date_time == (1980, 1, 1, 0, 0, 0) for i in infos))
        self.assertTrue(all(i.compress_type == zipfile.ZIP_DEFLATED for i in infos))
        manifest = json.loads(archive.read("manifest.json"))
        self.assertEqual(manifest["name"], "ab_default_assets")
        self.assertEqual(manifest["formatVersion"], 1)
        self.assertEqual([(a["path"], a["kind"], a["size"]) for a in manifest["assets"]],
                         [("art/a.png", "image", 20), ("templates/Baker.json", "template", 17)])

    def test_pack_bundles_and_the_rest_lie_apart(self):
        self.run_tool()
        for rel in ("packs/base_pack/ab_default_assets", "packs/ep_pack/ab_scene_bakery", "AndroidAssetBundles/ab_loading"):
            self.assertTrue(os.path.isfile(os.path.join(self.data, rel)), rel)

    def test_settings_hold_every_bundle_in_the_authored_order(self):
        self.run_tool()
        settings = json.loads(self.read("resources/Settings/AssetBundlesSettings.json"))
        self.assertEqual(list(settings), ["nonSceneBundlesSettings", "sceneBundlesSettings", "bundleHashes"])
        non_scene = settings["nonSceneBundlesSettings"][0]
        self.assertEqual(list(non_scene), ["providerTag", "assetBundleName", "deliveryMode", "sizeInMb", "id",
                                           "assetNames", "sha256", "sizeInBytes"])
        self.assertEqual(non_scene["assetNames"], ["art/a.png", "templates/Baker.json"])
        self.assertEqual(non_scene["deliveryMode"], 1)
        scene = settings["sceneBundlesSettings"][0]
        self.assertEqual(list(scene), ["providerTag", "assetBundleName", "deliveryMode", "sizeInMb",
                                       "sceneNameWithExtension", "nonSceneBundlesIds", "sha256", "sizeInBytes"])
        self.assertEqual(scene["nonSceneBundlesIds"], ["ep1"])
        # Bundles outside packs have no setting, but their hash is recorded.
        self.assertEqual(sorted(settings["bundleHashes"]), ["ab_default_assets", "ab_loading", "ab_scene_bakery"])
        loading = self.read("AndroidAssetBundles/ab_loading")
        self.assertEqual(settings["bundleHashes"]["ab_loading"]["sizeInBytes"], len(loading))

    def test_size_in_megabytes_rounds_up_to_hundredths(self):
        for size, mb in ((0, 0), (1, 0.01), (10485, 0.01), (10486, 0.02), (1048576, 1.0), (1048577, 1.01)):
            self.assertEqual(build_bundles.size_in_mb(size), mb, size)


class CheckTest(ToolFixture):
    def test_check_passes_on_fresh_bundles(self):
        self.run_tool()
        self.assertEqual(self.run_tool("--check"), (0, ""))

    def test_check_names_the_bundle_and_the_setting_a_changed_source_moves(self):
        self.run_tool()
        write(os.path.join(self.data, "templates", "Crate.json"), '{"name": "Crate", "tag": "Box"}')
        rc, err = self.run_tool("--check")
        self.assertEqual(rc, 1)
        self.assertIn("packs/ep_pack/ab_scene_bakery: differs from its sources", err)
        self.assertIn("sceneBundlesSettings 'ab_scene_bakery' differs in sha256", err)
        self.assertIn("bundleHashes 'ab_scene_bakery' differs in sha256", err)
        self.assertNotIn("ab_default_assets", err)
        # --check writes nothing.
        self.assertEqual(self.run_tool("--check")[0], 1)

    def test_check_names_missing_and_stray_files(self):
        self.run_tool()
        os.remove(os.path.join(self.data, "AndroidAssetBundles", "ab_loading"))
        write(os.path.join(self.data, "packs", "old_pack", "ab_old"), "left over")
        rc, err = self.run_tool("--check")
        self.assertEqual(rc, 1)
        self.assertIn("AndroidAssetBundles/ab_loading: missing", err)
        self.assertIn("packs/old_pack/ab_old: made by no bundle definition", err)
        # A rebuild removes what no definition makes.
        self.run_tool()
        self.assertFalse(os.path.exists(os.path.join(self.data, "packs", "old_pack", "ab_old")))
        self.assertEqual(self.run_tool("--check")[0], 0)

    def test_check_names_a_setting_edited_by_hand(self):
        self.run_tool()
        path = os.path.join(self.data, "resources", "Settings", "AssetBundlesSettings.json")
        settings = json.loads(self.read("resources/Settings/AssetBundlesSettings.json"))
        settings["nonSceneBundlesSettings"][0]["providerTag"] = "other_pack"
        with open(path, "w", encoding="utf-8") as f:
            json.dump(settings, f)
        rc, err = self.run_tool("--check")
        self.assertEqual(rc, 1)
        self.assertIn("nonSceneBundlesSettings 'ab_default_assets' differs in providerTag", err)


class RefusalTest(ToolFixture):
    def expect_refused(self, message):
        rc, err = self.run_tool()
        self.assertEqual(rc, 2, err)
        self.assertIn(message, err)
        self.assertFalse(os.path.exists(os.path.join(self.data, "packs")), "nothing is written")

    def test_unsafe_source_paths_are_refused(self):
        for pattern in ("../outside.json", "/etc/passwd", "templates\\Baker.json"):
            with self.subTest(pattern=pattern):
                self.definition["bundles"][0]["sources"][0]["files"] = [pattern]
                self.write_definition()
                self.expect_refused(f"source '{pattern}' is not a safe data-relative path")

    def test_bundle_and_pack_names_with_separators_are_refused(self):
        for field, value, message in (("name", "ab_../x", "bundle name 'ab_../x'"),
                                      ("name", "default_assets", "must start with 'ab_'"),
                                      ("pack", "base/pack", "pack name 'base/pack'")):
            with self.subTest(value=value):
                bundle = dict(self.definition["bundles"][2], **{field: value})
                self.definition["bundles"][2] = bundle
                self.write_definition()
                self.expect_refused(message)
                self.setUp()

    def test_a_source_matching_nothing_is_refused(self):
        self.definition["bundles"][0]["sources"][1]["files"] = ["art/*.jpg"]
        self.write_definition()
        self.expect_refused("source 'art/*.jpg' matches no file")

    def test_a_scene_needing_a_template_its_bundle_lacks_is_refused(self):
        self.definition["bundles"][1]["sources"] = [{"kind": "scene", "files": ["scenes/bakery.json"]}]
        self.write_definition()
        self.expect_refused("scenes/bakery.json instantiates template 'Crate', which the bundle lacks")

    def test_a_variant_switch_needing_a_template_its_bundle_lacks_is_refused(self):
        # The switch builds its variants at play time, by name: nothing instantiates them at load.
        write(os.path.join(self.data, "scenes", "bakery.json"),
              '{"objects": [{"template": "Crate"}, {"components": [{"type": "OrderTargetVariantSwitch", '
              '"orderTargetTemplates": ["Crate", "Stand"]}]}]}')
        self.expect_refused("scenes/bakery.json instantiates template 'Stand', which the bundle lacks")

    def test_a_scene_bundle_without_its_scene_is_refused(self):
        self.definition["bundles"][1]["setting"]["sceneNameWithExtension"] = "kitchen.json"
        self.write_definition()
        self.expect_refused("ab_scene_bakery: holds no scene 'kitchen.json'")


if __name__ == "__main__":
    unittest.main()
