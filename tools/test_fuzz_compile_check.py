#!/usr/bin/env python3
"""Tests of tools/fuzz_compile_check.py's batching: units checked as one file, a failing batch
halved until each failure is a unit that fails alone."""
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
import fuzz_compile_check as check  # noqa: E402

UNITS = {
    # Both keep a private helper of the same name: fine alone, a clash in one file.
    "a.cpp": "namespace { int Helper() { return 1; } }\nint A() { return Helper(); }\n",
    "b.cpp": "namespace { int Helper() { return 2; } }\nint B() { return Helper(); }\n",
    "c.cpp": "int C() { return 3; }\n",
    "broken.cpp": "int D() { return undeclared_name; }\n",
    "e.cpp": "using namespace std;\nint E() { return 5; }\n",
}


@unittest.skipUnless(check.find_clang(), "clang++ is not installed")
class Batches(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder)
        for name, text in UNITS.items():
            with open(os.path.join(self.folder, name), "w") as f:
                f.write(text)

    def entries(self, names, flags="-std=c++20"):
        return [{"directory": self.folder, "file": os.path.join(self.folder, name),
                 "command": f"{check.find_clang()} {flags} -o {name}.o -c {os.path.join(self.folder, name)}"}
                for name in names]

    def failures(self, names, size):
        found = []
        for batch in check.make_batches(self.entries(names), size):
            found += [os.path.basename(file) for file, code, _ in check.check_batch(batch, self.folder) if code]
        return sorted(found)

    def test_only_the_unit_that_fails_alone_is_reported(self):
        for size in (1, 2, 3, 16):
            with self.subTest(size=size):
                self.assertEqual(self.failures(list(UNITS), size), ["broken.cpp"])

    def test_clashing_private_names_are_not_errors(self):
        self.assertEqual(self.failures(["a.cpp", "b.cpp", "c.cpp"], 16), [])

    def test_units_with_other_flags_are_batched_apart(self):
        entries = self.entries(["a.cpp", "c.cpp"]) + self.entries(["e.cpp"], "-std=c++17")
        batches = check.make_batches(entries, 16)
        self.assertEqual(sorted(len(members) for _, members in batches), [1, 2])


class Parts(unittest.TestCase):
    def test_the_shares_hold_every_batch_once_and_differ_by_at_most_one(self):
        batches = [(f"batch_{i}", [i]) for i in range(10)]
        for n in (1, 3, 4, 10, 12):
            with self.subTest(n=n):
                shares = [check.part_of(batches, (k, n)) for k in range(n)]
                names = sorted(name for share in shares for name, _ in share)
                self.assertEqual(names, sorted(name for name, _ in batches))
                sizes = [len(share) for share in shares]
                self.assertLessEqual(max(sizes) - min(sizes), 1)

    def test_a_part_is_k_of_n_with_k_below_n(self):
        self.assertEqual(check.parse_part("0/4"), (0, 4))
        self.assertEqual(check.parse_part("3/4"), (3, 4))
        for text in ("4/4", "-1/4", "0/0", "1", "a/b", "1/2/3"):
            with self.subTest(text=text):
                with self.assertRaises(Exception):
                    check.parse_part(text)


if __name__ == "__main__":
    unittest.main()
