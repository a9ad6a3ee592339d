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
COMIC_BOLD = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"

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
    ("help block that renames the room",
     lambda t: [t.write("data/text/eng/rules.txt", ["RTadd", "The Addition Room", "Add them.", "xx"]),
                t.write("data/text/eng/helps.txt", HELPS + ["RTadd", "Adding tips", "Make a ten.", "xx"])],
     "help name 'Adding tips' of RTadd differs from its rules name 'The Addition Room'"),
    ("whole file missing in one language",
     lambda t: [t.write("data/manifest/texts.tsv", MANIFEST + ["info.txt\t-\twhole\tinfo"])]
     + [t.write(f"data/text/{l}/info.txt", ["Title", "Facts."]) for l in check_texts.LANGUAGES if l != "nor"],
     "data/text/nor/info.txt: missing"),
    ("whole file without its title",
     lambda t: [t.write("data/manifest/texts.tsv", MANIFEST + ["info.txt\t-\twhole\tinfo"])]
     + [t.write(f"data/text/{l}/info.txt", ["" if l == "dan" else "Title", "Facts."]) for l in check_texts.LANGUAGES],
     "data/text/dan/info.txt:1: the first line (the title) is empty"),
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

    def test_room_block_lines_against_their_labels(self):
        if not os.path.exists(KAUSHAN) or not os.path.exists(COMIC_BOLD):
            self.skipTest("the casual face or the round hand is not installed")
        self.tree.write("data/fonts/fonts.tsv", [f"tt0604M_.ttf\tDomCasual BT\tfonts-kaushanscript\t{KAUSHAN}",
                                                 f"merlinn.ttf\tMerlin\tfonts-kaushanscript\t{KAUSHAN}"])
        # 385 px in the round hand of the text lines: too wide for the first four text labels
        # (370 px), fits the others (392 px)
        wide = "Subtract the second number from the larger one."
        title = "The Room of the Long Names of King Zarethon"   # 510 px at 27 px, 453 at 24
        self.tree.write("data/manifest/texts.tsv", MANIFEST + ["rules.txt\tRTsub\tblock\trules"])
        for lang in check_texts.LANGUAGES:
            self.tree.write(f"data/text/{lang}/rules.txt", ["RTsub", "Sub", "a", "b", "c", "d", wide, "xx"])
        self.tree.write("data/text/eng/rules.txt", ["RTsub", title, wide, "xx"])
        problems = sorted(self.tree.problems())
        self.assertEqual(len(problems), 3, problems)
        self.assertIn(f"data/text/eng/rules.txt:2: '{title}' is 453 px wide in DomCasual BT 24 px; "
                      "the rules heading holds 370 px", problems[0])
        self.assertIn(f"data/text/eng/rules.txt:2: '{title}' is 510 px wide in Merlin 27 px; "
                      "the room title LRumsNamn holds 500 px", problems[1])
        self.assertIn(f"data/text/eng/rules.txt:3: '{wide}' is 385 px wide", problems[2])

    def test_letter_missing_in_the_font(self):
        berenika = "/usr/share/fonts/truetype/klaudia-berenika/Berenika-Bold.ttf"
        if not os.path.exists(berenika):
            self.skipTest("the title face is not installed")
        self.tree.write("data/fonts/fonts.tsv", [f"merlinn.ttf\tMerlin\tfonts-klaudia-berenika\t{berenika}"])
        self.tree.write("data/manifest/texts.tsv", MANIFEST + ["rules.txt\tRTadd\tblock\trules"])
        for lang in check_texts.LANGUAGES:
            self.tree.write(f"data/text/{lang}/rules.txt", ["RTadd", "Addition", "xx"])
        self.tree.write("data/text/isl/rules.txt", ["RTadd", "Samlagning \u02dc", "xx"])
        problems = [p for p in self.tree.problems() if "fonts" not in p.split(":")[0]]
        self.assertEqual(problems, ["data/text/isl/rules.txt:2: Merlin has no letter for \u02dc; "
                                    "the room title LRumsNamn would show boxes"])

    def test_real_sources_pass(self):
        root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
        self.assertEqual(check_texts.run(root), [])


if __name__ == "__main__":
    unittest.main()
