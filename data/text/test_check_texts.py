#!/usr/bin/python3
"""Shows that check_texts.py finds the faults it is there for, on a small tree of sources.

Usage: test_check_texts.py          (unittest; exit status 0 when every case passes)
"""

import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True   # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_texts  # noqa: E402

KAUSHAN = "/usr/share/fonts/opentype/kaushanscript/KaushanScript-Regular.otf"

FILES = ["RTtitel", "ZARETHON PYRAMID", "Story", "Play", "RTknapp", "Help", "", "Map"]
HELPS = ["RTno", "No help here", "F1  help", "xx"]
MANIFEST = ["# file\tkey\tentries\twho", "files.txt\tRTtitel\t3\tstart", "files.txt\tRTknapp\t3\tpanel",
            "helps.txt\tRTno\tblock\thelp"]


class Tree:
    """A repository with valid sources in every language; cases spoil one thing."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="texts-check-")
        for lang in check_texts.LANGUAGES:
            self.write(f"data/text/{lang}/files.txt", FILES)
            self.write(f"data/text/{lang}/helps.txt", HELPS)
            self.write(f"data/text/{lang}/speech/timeout.txt", ["Time is up!"])
        self.write("data/manifest/texts.tsv", MANIFEST)

    def write(self, relative, lines):
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write("\n".join(lines) + "\n")

    def remove(self, relative):
        os.remove(os.path.join(self.root, relative))

    def problems(self):
        return check_texts.run(self.root)


def with_files(lang, lines):
    return lambda t: t.write(f"data/text/{lang}/files.txt", lines)


def key_after_searched_lines(tree):
    for lang in check_texts.LANGUAGES:
        tree.write(f"data/text/{lang}/files.txt", FILES[:4] + ["RTpad"] + ["x"] * 700 + FILES[4:])
    tree.write("data/manifest/texts.tsv", MANIFEST + ["files.txt\tRTpad\t700\tnobody"])


# (case, how the tree is spoilt, words the report must contain)
FAULTS = [
    ("character outside Windows-1252", with_files("isl", FILES[:2] + ["Saga \u2192"] + FILES[3:]), "does not exist in Windows-1252"),
    ("key line with a trailing blank", with_files("dan", ["RTtitel "] + FILES[1:]), "has blanks around the key"),
    ("key beyond the searched lines", key_after_searched_lines, "key RTknapp stands after line 667"),
    ("same key twice", with_files("swe", FILES + ["RTtitel", "again"]), "appears twice"),
    ("key missing in one language", with_files("fre", FILES[:4]), "keys missing: RTknapp"),
    ("entry count differs", with_files("ger", FILES[:4] + FILES[4:7]), "has 2 entries, the swe texts 3"),
    ("empty entry filled in one language", with_files("nor", FILES[:6] + ["Rules"] + FILES[7:]), "entry 1 of RTknapp is filled here"),
    ("key not in the manifest", lambda t: [t.write(f"data/text/{l}/files.txt", FILES + ["RTnew", "x"])
                                           for l in check_texts.LANGUAGES], "RTnew is not listed"),
    ("fewer entries than the screens read",
     lambda t: t.write("data/manifest/texts.tsv", MANIFEST[:2] + ["files.txt\tRTknapp\t11\tpanel"] + MANIFEST[3:]),
     "has 3 entries; the screens read 11"),
    ("manifest key missing everywhere", lambda t: t.write("data/manifest/texts.tsv", MANIFEST + ["korr.txt\tRTnyttrum\t6\tresult"]),
     "key RTnyttrum missing"),
    ("block without its end line", lambda t: t.write("data/text/eng/helps.txt", HELPS[:3]), "does not end with a line \"xx\""),
    ("block with 13 text lines", lambda t: t.write("data/text/eng/helps.txt", HELPS[:2] + ["line"] * 13 + ["xx"]),
     "has 13 text lines"),
    ("file missing in one language", lambda t: t.remove("data/text/isl/helps.txt"), "helps.txt missing"),
    ("speech missing in one language", lambda t: t.remove("data/text/dan/speech/timeout.txt"), "timeout.txt missing"),
    ("digits in a spoken text", lambda t: t.write("data/text/eng/speech/timeout.txt", ["Room 64 is the last one."]),
     "'64': write numbers as words"),
    ("spoken sound listed without a text",
     lambda t: t.write("data/manifest/sounds.tsv", ["<lang>\\remind\tclock"]), "remind.txt missing"),
    ("carriage return in a source", lambda t: t.write("data/text/swe/helps.txt", ["RTno\r", "x\r", "xx\r"]),
     "holds a carriage return"),
]


class CheckTexts(unittest.TestCase):
    def setUp(self):
        self.tree = Tree()

    def tearDown(self):
        shutil.rmtree(self.tree.root)

    def test_valid_sources_pass(self):
        self.tree.write("data/text/eng/speech/timeout.txt", ["Press F1 for help."])
        self.assertEqual(self.tree.problems(), [])

    def test_each_fault_is_reported(self):
        for case, spoil, expected in FAULTS:
            with self.subTest(case):
                self.tearDown()
                self.setUp()
                spoil(self.tree)
                problems = self.tree.problems()
                self.assertTrue(any(expected in p for p in problems), f"{case}: {problems}")

    def test_text_wider_than_its_label(self):
        if not os.path.exists(KAUSHAN):
            self.skipTest("the casual face is not installed")
        self.tree.write("data/fonts/fonts.tsv", [f"tt0604M_.ttf\tDomCasual BT\tfonts-kaushanscript\t{KAUSHAN}",
                                                 f"merlinn.ttf\tMerlin\tfonts-kaushanscript\t{KAUSHAN}"])
        self.assertEqual(self.tree.problems(), [])
        self.tree.write("data/text/ger/files.txt", FILES[:4] + ["RTknapp", "Speicherplatz", "", "Map"])
        problems = self.tree.problems()
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("data/text/ger/files.txt:6: 'Speicherplatz' is", problems[0])
        self.assertIn("holds 74 px", problems[0])

    def test_real_sources_pass(self):
        root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
        self.assertEqual(check_texts.run(root), [])


if __name__ == "__main__":
    unittest.main()
