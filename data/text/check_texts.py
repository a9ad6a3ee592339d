#!/usr/bin/python3
"""Checks the text sources of the game (data/text/<lang>/) before the data builder sees them.

Every language must hold the same files, the same keys in the same order and the same entry
layout as the Swedish reference (only the words differ), so that a screen that reads entry k of
a section finds the same kind of text in every language. Besides that:
  - every character must exist in Windows-1252 (the game reads its texts in that code page);
  - a key line holds exactly the key and stands within the first 667 lines (the loader searches
    no further); a key appears once per file;
  - rules and help blocks have a name line, at most 12 text lines and the end line "xx";
  - every key is listed in data/manifest/texts.tsv and has at least the entries listed there;
  - the texts fit their labels, measured with the game's own font files;
  - every language has the same spoken-sound sources (speech/<name>.txt), one paragraph each,
    numbers written as words (espeak reads digits inconsistently across voices), and one for
    every spoken sound that data/manifest/sounds.tsv lists as "<lang>\\name".

Usage: check_texts.py [--root REPO]      exit status 0 when all is well, 1 otherwise.
"""

import argparse
import os
import re
import struct
import sys

LANGUAGES = ["swe", "dan", "nor", "eng", "ger", "fre", "isl"]
REFERENCE = "swe"
SPEECH = "speech"
SEARCHED_LINES = 667          # the loaders compare lines 0..666 with the key
BLOCK_LINES = 12              # text lines of a rules or help block
MESSAGE_LINES = 11            # lines of a message block before its "xx"
BLOCK_END = "xx"
KEY = re.compile(r"RT[A-Za-z0-9_]+")
WHOLE = "(whole file)"           # what texts[(lang, name)] holds for a file without keys
KEY_NAME = re.compile(r"F\d{1,2}")     # a function key, read out well by every voice

# The text lines of the rules and help screens (the name above them stays in the casual hand).
BLOCK_TEXT = ("Comic Sans MS", 18, True)

# Where each text is shown: (file, key, entries, font family, pixel size, bold, width in pixels,
# per-language pixel sizes, place). Widths come from the screens' label sizes; for the labels whose
# place the screens leave open (intro, final screen, the start buttons' captions) the width is the
# one those screens are built with: full-width lines over the 640x480 pictures.
LIMITS = [
    ("files.txt", "RTtitel", [0], "Merlin", 37, False, 600, {"fre": 23}, "start screen title"),
    ("files.txt", "RTtitel", [1, 2], "DomCasual BT", 16, False, 67, {}, "caption of a 71 px start button"),
    ("files.txt", "RTintro", range(24), "DomCasual BT", 24, False, 600, {}, "intro text line"),
    ("files.txt", "RTresttid", [0], "Comic Sans MS", 27, False, 600, {}, "map title"),
    ("files.txt", "RTresttid", [1], "DomCasual BT", 24, False, 224, {}, "result screen time caption at x 416"),
    ("files.txt", "RTresttid", [1], "Comic Sans MS", 21, False, 294, {}, "map time caption at x 346"),
    ("files.txt", "RTresttid", [2], "Comic Sans MS", 21, False, 296, {}, "map room caption, x 50 to 346"),
    ("files.txt", "RTresttid", [3], "DomCasual BT", 24, False, 384, {}, "result screen room caption, x 32 to 416"),
    ("files.txt", "RTknapp", range(9), "DomCasual BT", 19, False, 74, {}, "side panel command (78 px less its effect)"),
    ("files.txt", "RTknapp", [9, 10], "Times New Roman", 13, True, 62, {}, "side panel check box caption"),
    ("files.txt", "RTfinal", range(18), "DomCasual BT", 24, False, 600, {}, "final chamber text line"),
    ("files.txt", "RTmakemumie", range(4), "DomCasual BT", 28, False, 600, {}, "mummy scene text line"),
    ("files.txt", "RTfiles", [0, 1], "DomCasual BT", 16, False, 155, {}, "player file caption over a 155 px box"),
    ("files.txt", "RTfiles", [2, 3], "DomCasual BT", 16, False, 165, {}, "player file chooser caption (165 px)"),
    ("files.txt", "RTfiles", [4], "DomCasual BT", 16, False, 2 * 213, {}, "change-room question LPlan (two lines of 217 px)"),
    ("files.txt", "RTfilknapp", range(4), "DomCasual BT", 17, False, 70, {}, "player file command in its 70 px hover box"),
    ("files.txt", "RTfilknapp", range(3), "DomCasual BT", 30, False, 221, {"ger": 26}, "player file heading (the change-room one is 225 px)"),
    ("files.txt", "RTavsluta", [0, 1], "DomCasual BT", 24, False, 321, {}, "end-of-game question line (325 px)"),
    ("files.txt", "RTavsluta", [2, 3], "DomCasual BT", 17, False, 70, {}, "yes or no in its 70 px hover box"),
    ("korr.txt", "RTnyttrum", range(6), "DomCasual BT", 32, False, 600, {}, "result screen outcome line"),
    ("korr.txt", "RTbetyg", [0, 1], "DomCasual BT", 32, False, 180, {}, "corridor verdict LBetyg"),
    ("korr.txt", "RTzr", range(3, 7), "Times New Roman", 21, True, 2000, {}, "corridor closing text (runs)"),
    ("korr.txt", "RTstars", [3], "Times New Roman", 21, False, 626, {}, "corridor riddle line, second stage"),
    ("korr.txt", "RTstars", [4], "Times New Roman", 21, False, 561, {}, "corridor riddle line LQuest2, second stage"),
    ("korr.txt", "RTpyrams", [3, 4], "Times New Roman", 16, True, 110, {}, "pyramid name before \" Pyramid\" in Memo1 (180 px)"),
    ("korr.txt", "RTchest", [3, 4, 5], "Times New Roman", 16, True, 320, {}, "chest words after \"A: \" in Memo1, two lines of 180 px"),
    ("files.txt", "RTnyttrep", range(3), "DomCasual BT", 24, False, 620, {}, "report screen line (640 px label)"),
    ("files.txt", "RToldrep", range(3, 6), "DomCasual BT", 24, False, 620, {}, "report screen offer line (640 px label)"),
    ("files.txt", "RTusedrep", range(3), "DomCasual BT", 29, False, 620, {}, "report screen red line (640 px label)"),
    ("helps.txt", "RTno", [0], "DomCasual BT", 24, False, 370, {}, "help heading"),
    ("helps.txt", "RTno", range(1, 13), *BLOCK_TEXT, 370, {}, "help text line"),
    ("rules.txt", "RTno", [0], "DomCasual BT", 24, False, 370, {}, "rules heading"),
    ("rules.txt", "RTno", range(1, 13), *BLOCK_TEXT, 370, {}, "rules text line"),
    ("rules.txt", "RTejretta", [1], "DomCasual BT", 27, True, 389, {}, "fixed-order notice MejRetta (397 px memo, one line)"),
    ("geom.txt", "RTprocav", [0], "DomCasual BT", 27, True, 190, {}, "percent instruction Memo1 (198 px memo, one line)"),
    ("geom.txt", "RTproc", [0], "DomCasual BT", 27, True, 190, {}, "percent instruction Memo1 (198 px memo, one line)"),
    ("geom.txt", "RTekva", [0], "DomCasual BT", 27, True, 190, {}, "equation instruction Memo1 (198 px memo, one line)"),
    ("geom.txt", "RTwindows", range(15), "DomCasual BT", 21, False, 440, {}, "picture question line LQuest1..3"),
    ("geom.txt", "RTwindows", [15], "DomCasual BT", 17, False, 170, {}, "hint in EReturn (176 px box)"),
    ("geom.txt", "RTmark", [0, 1, 2, 4, 5, 6, 7, 8, 9], "DomCasual BT", 21, False, 440, {}, "picture question line LQuest2..3"),
    # The grams and " g?" follow this line in the same label.
    ("geom.txt", "RTmark", [3], "DomCasual BT", 21, False, 385, {}, "question line LQuest3 before \" 15 g?\""),
    ("geom.txt", "RTmark", [10], "DomCasual BT", 17, False, 170, {}, "hint in EReturn (176 px box)"),
    ("geom.txt", "RTleave", [1, 2, 5], "DomCasual BT", 24, True, 440, {}, "last message in LSvar"),
    ("geom.txt", "RTprocen", [0, 1], "DomCasual BT", 21, True, 461, {}, "percent question LQuest"),
    # A colouring question puts the asked percent between entries 2 and 3: "100% " is the widest.
    ("geom.txt", "RTprocen", [(2, " 100% ", 3)], "DomCasual BT", 21, True, 461, {}, "colouring question LQuest"),
    ("geom.txt", "RTprocen", [4], "DomCasual BT", 21, True, 455, {}, "colouring instruction LQuest2"),
    # The point follows entry 0: "(-5,-4)" is the widest.
    ("geom.txt", "RTkoord1", [(0, "(-5,-4)")], "DomCasual BT", 21, True, 472, {}, "coordinate question LQuest1"),
    ("geom.txt", "RTkoord1", [1], "DomCasual BT", 21, True, 472, {}, "coordinate question LQuest2"),
    ("geom.txt", "RTkoord2", [0, 1], "DomCasual BT", 21, True, 472, {}, "coordinate question LQuest1 and LQuest2"),
    # The area room: three 374 px question lines, the end texts in the 560 px answer line.
    ("geom.txt", "RTfyrkant", range(8), "DomCasual BT", 20, True, 370, {}, "area room question line LQuest"),
    ("geom.txt", "RTtrekant", range(10), "DomCasual BT", 20, True, 370, {}, "area room question line LQuest"),
    ("geom.txt", "RTpusselbit", range(4), "DomCasual BT", 20, True, 370, {}, "area room question line LQuest"),
    ("geom.txt", "RTcirk", [0, 1, 2, 3, 4, 5, 6, 7, 9], "DomCasual BT", 20, True, 370, {}, "area room question line LQuest"),
    ("geom.txt", "RTcirk", [8], "DomCasual BT", 20, True, 290, {}, "area room LQuest2 before \" 300 m²?\""),
    ("geom.txt", "RTareasvar", [0, 2], "DomCasual BT", 20, True, 370, {}, "area room verdict line LQuest"),
    ("geom.txt", "RTareasvar", [1], "DomCasual BT", 20, True, 230, {}, "area room LQuest before the right answer"),
    ("geom.txt", "RTspreng", [0], "DomCasual BT", 24, True, 550, {}, "area room end text LSvar (560 px)"),
    ("geom.txt", "RTleave", [3, 4], "DomCasual BT", 24, True, 550, {}, "area room end text LSvar (560 px)"),
    # The figures and solids room: LQuest (523 px) and LQuest2 (its end left of the side panel's button).
    ("geom.txt", "RTtwodim", [0, 2, 4], "DomCasual BT", 21, True, 519, {}, "figure question LQuest"),
    ("geom.txt", "RTtwodim", [1, 3], "DomCasual BT", 21, True, 550, {}, "figure question line LQuest2"),
    ("geom.txt", "RTthreedim", [0, 1], "DomCasual BT", 21, True, 519, {}, "solid question LQuest"),
    ("geom.txt", "RTthreedim", [2], "DomCasual BT", 21, True, 550, {}, "solid question line LQuest2"),
    ("geom.txt", "RTkub", [0, 1, 3, 5, 6, 7], "DomCasual BT", 21, True, 519, {}, "cube question LQuest"),
    ("geom.txt", "RTkub", [2, 4], "DomCasual BT", 21, True, 550, {}, "cube question line LQuest2"),
    ("geom.txt", "RTguld", [1, 2, 3, 4, 5, 7], "DomCasual BT", 21, True, 519, {}, "gold question LQuest"),
    ("geom.txt", "RTguld", [0, 6], "DomCasual BT", 21, True, 550, {}, "gold question line LQuest2"),
    ("geom.txt", "RTguld", range(9, 22), "Times New Roman", 16, True, 222, {}, "gold fact line in MFakta"),
    ("geom.txt", "RTrymdnext", [0], "DomCasual BT", 16, False, 164, {}, "hint in EReturn (172 px box)"),
    ("geom.txt", "RTminnas2", range(4), "DomCasual BT", 19, False, 470, {}, "memory room question LQuest"),
    ("geom.txt", "RTminnas2", [4], "DomCasual BT", 17, False, 354, {}, "hint in EReturn (360 px box)"),
    ("geom.txt", "RTminnas3", range(2), "DomCasual BT", 19, False, 470, {}, "memory room question LQuest"),
    ("geom.txt", "RTminnas3", [2], "DomCasual BT", 17, False, 354, {}, "hint in EReturn (360 px box)"),
    ("geom.txt", "RTklockan", range(8), "DomCasual BT", 19, False, 470, {}, "clock room question LQuest or LQuest2"),
    ("geom.txt", "RTklockan", [(8, " 5"), 9, 10], "DomCasual BT", 22, True, 298, {}, "clock room tries LForsok"),
    ("geom.txt", "RTklockan", [11], "DomCasual BT", 17, False, 354, {}, "hint in EReturn (360 px box)"),
    ("rules.txt", "RTrubkub", [0], "DomCasual BT", 24, False, 370, {}, "rules heading"),
    ("rules.txt", "RTrubkub", range(1, 5), *BLOCK_TEXT, 370, {}, "rules text line (370 px)"),
    ("rules.txt", "RTrubkub", range(5, 13), *BLOCK_TEXT, 392, {}, "rules text line (392 px)"),
    ("geom.txt", "RTleave", [0], "DomCasual BT", 26, True, 466, {}, "magic-square closing message LQuest (470 px)"),
    # The angle room: its question, the true size after an answer and the hint while it waits.
    ("geom.txt", "RTvink", [0], "DomCasual BT", 22, False, 318, {}, "angle question LQuest1 (322 px, left of the answer box)"),
    ("geom.txt", "RTvink", [1], "DomCasual BT", 26, True, 290, {}, "true size LFacVerde before \" 180\u00b0\" (358 px)"),
    ("geom.txt", "RTvink", [2], "DomCasual BT", 17, False, 370, {}, "hint in EReturn (380 px box)"),
    ("geom.txt", "RTmag1", [0], "DomCasual BT", 21, False, 466, {}, "magic-square target line LInfo (470 px)"),
    ("geom.txt", "RTmag2", [0], "DomCasual BT", 21, False, 466, {}, "magic-square target line LInfo (470 px)"),
    # The prefix and sequence room: centred question lines clear of the side-panel button
    # (x 578 and right of it), the hint in its box. The task lines in LVisa are measured by
    # the room's data test, line by line as they are shown.
    ("geom.txt", "RTprefix1", [0, 1, 2, 4, 6, 8, 10, 12], "DomCasual BT", 21, False, 520, {}, "prefix question line LQuest1..3"),
    ("geom.txt", "RTprefix2", [0, 1, 2, 4, 6, 8, 10, 12], "DomCasual BT", 21, False, 520, {}, "prefix question line LQuest1..3"),
    ("geom.txt", "RTfoljd1", [0], "DomCasual BT", 21, False, 520, {}, "sequence question line LQuest1"),
    ("geom.txt", "RTfoljd2", [0], "DomCasual BT", 21, False, 520, {}, "sequence question line LQuest1"),
    ("geom.txt", "RTprefix1", [14], "DomCasual BT", 17, False, 170, {}, "hint in EReturn (176 px box)"),
    ("geom.txt", "RTprefix2", [14], "DomCasual BT", 17, False, 170, {}, "hint in EReturn (176 px box)"),
    ("geom.txt", "RTfoljd1", [7], "DomCasual BT", 17, False, 170, {}, "hint in EReturn (176 px box)"),
    ("geom.txt", "RTfoljd2", [7], "DomCasual BT", 17, False, 170, {}, "hint in EReturn (176 px box)"),
    # The diagram room: the fact box MFakta (a 217 px memo less its margins), the graph's header
    # and axis titles, the hint in EReturn and the last message in LSvar.
    ("geom.txt", "RTdiastapel", [1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 20, 21, 22], "DomCasual BT", 17, False, 205, {}, "diagram room fact box MFakta"),
    ("geom.txt", "RTdiacirkel", [1, 2, 3, 4, 5, 6, 8, 9, 10, 13, 14, 15, 17, 18, 19], "DomCasual BT", 17, False, 205, {}, "diagram room fact box MFakta"),
    ("geom.txt", "RTdiacirkel", [(12, " 1400 ")], "DomCasual BT", 17, False, 205, {}, "diagram room fact box MFakta with the whole"),
    ("geom.txt", "RTdialinje", [1, 2, 3, 5, 6, 8, 9, 11, 12], "DomCasual BT", 17, False, 205, {}, "diagram room fact box MFakta"),
    ("geom.txt", "RTdiastapel", [23], "DomCasual BT", 17, False, 310, {}, "diagram room hint in EReturn (320 px)"),
    ("geom.txt", "RTdiacirkel", [20], "DomCasual BT", 17, False, 310, {}, "diagram room hint in EReturn (320 px)"),
    ("geom.txt", "RTdialinje", [13], "DomCasual BT", 17, False, 310, {}, "diagram room hint in EReturn (320 px)"),
    ("geom.txt", "RTleave", [0, 1, 2], "DomCasual BT", 22, True, 490, {}, "diagram room end text LSvar (490 px)"),
    ("geom.txt", "RTkamelbio", [0, 1, 2, 3, 4, 7, 8], "Times New Roman", 23, False, 536, {}, "cinema question LQuest2, LQuest3 (540 px)"),
    ("geom.txt", "RTkamelbio", [9], "DomCasual BT", 17, False, 530, {}, "cinema hint in EReturn (540 px)"),
    ("geom.txt", "RTkamelbio", [10, 11], "DomCasual BT", 17, True, 372, {}, "cinema film notice LFilm (380 px, on the picture)"),
    ("geom.txt", "RTleave", [1, 2, 5], "Times New Roman", 23, False, 536, {}, "cinema closing line LQuest2 (540 px)"),
    ("rules.txt", "RTkamelbio", [0], "Merlin", 27, True, 356, {"fre": 18}, "cinema room title LNamn (360 px)"),
]

# The player file screen's messages: 339 px memos in the save and fetch panel, 219 px ones in
# the change-room panel (less the memo's margins), centred lines that must not wrap.
for _key in ["RTfelkod", "RTnofile", "RTsparat", "RThemtat", "RTfelnamn", "RTfelfil", "RTfelskriv", "RTnodisk"]:
    LIMITS.append(("files.txt", _key, range(11), "DomCasual BT", 17, False, 327, {}, "player file message line"))
for _key in ["RTbytt", "RTfelbytt"]:
    LIMITS.append(("files.txt", _key, range(11), "DomCasual BT", 15, False, 207, {}, "change-room message line"))

# Lines that a screen puts together from several entries: (file, key, how the entries make the
# line, font family, pixel size, bold, width, place). The report screen's count reads
# "<entry 0> <count> <entry 1 or 2>"; the widest count is one digit.
COMPOSED = [
    # the cinema's last question: "<entry 5> <days> <entry 6>", days 2..5
    ("geom.txt", "RTkamelbio", lambda e: f"{e[5]} 5 {e[6]}", "Times New Roman", 23, False, 536, "cinema question LQuest (540 px)"),
    ("files.txt", "RToldrep", lambda e: f"{e[0]} 1 {e[1]}", "DomCasual BT", 32, False, 392, "report count Label4 (400 px)"),
    ("files.txt", "RToldrep", lambda e: f"{e[0]} 5 {e[2]}", "DomCasual BT", 32, False, 392, "report count Label4 (400 px)"),
]

# Files that a screen shows whole, without keys: (file, font family, pixel size, bold, width of the
# first line, place of the first line). The rest of such a file goes into a wrapping memo.
WHOLE_FILES = {
    "info.txt": ("Merlin", 20, False, 401, "information screen title LProdName"),
}

# The rule-text ids of the rooms: their rules and help blocks are shown on the rules and help
# screens (name in LNamn, text lines in Label1..Label12, the first four 370 px wide, the rest
# 392 px), and the name becomes the room's title in the room's own name label.
ROOM_BLOCKS = ["RTdiastapel", "RTdiacirkel", "RTdialinje", "RTadd", "RTsub", "RTmult", "RTdiv", "RTover", "RTprocav", "RTproc", "RTekva", "RTwindows", "RTmark",
               "RTprocen", "RTkoord1", "RTkoord2", "RTfyrkant", "RTtrekant", "RTpusselbit", "RTcirk",
               "RTtwodim", "RTthreedim", "RTkub", "RTguld",
               "RTprefix1", "RTprefix2", "RTfoljd1", "RTfoljd2",
               "RTvink", "RTmag1", "RTmag2", "RTkamelbio"]
for _key in ROOM_BLOCKS:
    for _name, _screen in (("rules.txt", "rules"), ("helps.txt", "help")):
        LIMITS += [
            (_name, _key, [0], "DomCasual BT", 24, False, 370, {}, f"{_screen} heading"),
            (_name, _key, range(1, 5), *BLOCK_TEXT, 370, {}, f"{_screen} text line (370 px)"),
            (_name, _key, range(5, 13), *BLOCK_TEXT, 392, {}, f"{_screen} text line (392 px)"),
        ]
    LIMITS.append(("rules.txt", _key, [0], "Merlin", 27, True, 500, {"fre": 18}, "room title LRumsNamn"))

# The corridors: the name in LKorrNamn and the two riddle lines in LQuest and LQuest2.
CORRIDORS = ["RTland", "RTmum", "RTpyrams", "RTstone", "RTyear", "RTzr", "RTriver", "RTrom", "RTsquare", "RTstars",
             "RTstatue", "RTelise", "RTtower", "RTchest", "RTpil45", "RTzare", "RTpil100"]
for _key in CORRIDORS:
    LIMITS += [
        ("korr.txt", _key, [0], "DomCasual BT", 37, False, 465, {"fre": 17}, "corridor name LKorrNamn"),
        ("korr.txt", _key, [1], "Times New Roman", 21, False, 626, {}, "corridor riddle line LQuest"),
        # the second line must end left of the side panel's button (x 575)
        ("korr.txt", _key, [2], "Times New Roman", 21, False, 561, {}, "corridor riddle line LQuest2, left of the button"),
    ]

# The disc-tower room: its message line, the captions of its two counts and its title,
# and its rules and help blocks on the rules and help screens.
LIMITS += [
    ("games.txt", "RTtorn", [0, 1, 11, 12, 13, 14], "DomCasual BT", 22, False, 312, {}, "disc-tower message LQuest (370 px, one line, clear of the side-panel button from x 578)"),
    ("games.txt", "RTresult", [0], "DomCasual BT", 22, False, 312, {}, "disc-tower closing message LQuest (clear of the side-panel button from x 578)"),
    ("games.txt", "RTtorn", [2], "DomCasual BT", 24, False, 222, {}, "move count caption LDragSkylt (226 px, ends at the count)"),
    ("games.txt", "RTtorn", [3], "DomCasual BT", 24, False, 342, {}, "fewest moves caption LLowest (346 px, ends at the count)"),
    ("rules.txt", "RTtorn", [0], "Merlin", 27, True, 461, {}, "disc-tower room title LRumsNamn (465 px)"),
]
for _name, _screen in (("rules.txt", "rules"), ("helps.txt", "help")):
    LIMITS += [
        (_name, "RTtorn", [0], "DomCasual BT", 24, False, 370, {}, f"{_screen} heading"),
        (_name, "RTtorn", range(1, 5), *BLOCK_TEXT, 370, {}, f"{_screen} text line (370 px)"),
        (_name, "RTtorn", range(5, 13), *BLOCK_TEXT, 392, {}, f"{_screen} text line (392 px)"),
    ]

# The game rooms: their rules and help blocks as the other rooms', their names in a title label of
# their own width, and their lines where each screen shows them.
for _key, _title in (("RTnim", 589), ("RTmast", 500), ("RTgis", 500)):
    for _name, _screen in (("rules.txt", "rules"), ("helps.txt", "help")):
        LIMITS += [
            (_name, _key, [0], "DomCasual BT", 24, False, 370, {}, f"{_screen} heading"),
            (_name, _key, range(1, 5), *BLOCK_TEXT, 370, {}, f"{_screen} text line (370 px)"),
            (_name, _key, range(5, 13), *BLOCK_TEXT, 392, {}, f"{_screen} text line (392 px)"),
        ]
    LIMITS.append(("rules.txt", _key, [0], "Merlin", 27, True, _title, {}, "room title LRumsNamn"))
LIMITS += [
    ("games.txt", "RTnim", [0], "DomCasual BT", 22, True, 210, {}, "Nim heap prompt LQuest1, clear of the letter at x 424"),
    ("games.txt", "RTnim", [1], "DomCasual BT", 22, True, 300, {}, "Nim count prompt LQuest2, clear of the count at x 472"),
    ("games.txt", "RTnim", [4], "DomCasual BT", 22, True, 370, {}, "Nim error line LFel"),
    ("games.txt", "RTnim", [5], "DomCasual BT", 22, True, 428, {}, "Nim LQuest1 while the computer thinks"),
    ("games.txt", "RTnim", [6], "DomCasual BT", 20, True, 190, {}, "Nim level caption LGradText"),
    ("games.txt", "RTnim", [7, 8], "DomCasual BT", 28, True, 428, {}, "Nim closing line LQuest1"),
    ("games.txt", "RTmast", [0], "Head", 17, True, 100, {}, "code room caption LnGiss"),
    ("games.txt", "RTmast", [3], "DomCasual BT", 18, True, 112, {}, "code room notice LLast"),
    ("geom.txt", "RTleave", [0, 1, 2], "DomCasual BT", 26, True, 520, {}, "closing line LLeave"),
    ("games.txt", "RTgis", [0], "DomCasual BT", 20, True, 552, {}, "number room LLeave at the start (556 px)"),
    ("games.txt", "RTgis", [1], "Head", 14, True, 2 * 74, {}, "number room caption LGiss (two lines of 78 px)"),
    ("games.txt", "RTgis", [2], "Head", 14, True, 2 * 76, {}, "number room caption LStorlek (two lines of 80 px)"),
    # a clue is its start, a space and the expression: the longest start with the longest
    # expression must fit the 396 px clue label; the screen's data test measures the pairs
    ("games.txt", "RTgis", [3, 4], "Head", 19, True, 115, {}, "number room clue start"),
    ("games.txt", "RTgis", range(5, 15), "Head", 19, True, 277, {}, "number room clue expression"),
]

# The cipher room: its rules and help blocks, its title over the picture and the caption
# before the count of tries left.
for _name, _screen in (("rules.txt", "rules"), ("helps.txt", "help")):
    LIMITS += [
        (_name, "RTchiffer", [0], "DomCasual BT", 24, False, 370, {}, f"{_screen} heading"),
        (_name, "RTchiffer", range(1, 5), *BLOCK_TEXT, 370, {}, f"{_screen} text line (370 px)"),
        (_name, "RTchiffer", range(5, 13), *BLOCK_TEXT, 392, {}, f"{_screen} text line (392 px)"),
    ]
LIMITS += [
    ("rules.txt", "RTchiffer", [0], "Merlin", 32, True, 396, {}, "cipher room title LRumsNamn (400 px)"),
    ("geom.txt", "RTchiffer", [0], "Times New Roman", 24, False, 258, {}, "cipher room caption LTrials (262 px, before the count)"),
]

# The units room and its lottery: the title, the rules and help blocks, the lottery's lines in
# their labels (LMess1..LMess5), the invitation in its two-line panel.
for _name, _screen in (("rules.txt", "rules"), ("helps.txt", "help")):
    LIMITS += [
        (_name, "RTenhet1", [0], "DomCasual BT", 24, False, 370, {}, f"{_screen} heading"),
        (_name, "RTenhet1", range(1, 5), *BLOCK_TEXT, 370, {}, f"{_screen} text line (370 px)"),
        (_name, "RTenhet1", range(5, 13), *BLOCK_TEXT, 392, {}, f"{_screen} text line (392 px)"),
    ]
LIMITS += [
    ("rules.txt", "RTenhet1", [0], "Merlin", 27, True, 500, {"fre": 15}, "units room title LRumsnamn"),
    ("geom.txt", "RTlott", [2, 3, 4, 5, 6, 7, 8, 10, 11], "Times New Roman", 27, False, 500, {}, "lottery line LMess1, LMess2, LMess4, LMess5 (520 and 504 px)"),
    ("geom.txt", "RTlott", [1], "Times New Roman", 27, False, 500, {}, "lottery line LMess4 without a ticket"),
    ("geom.txt", "RTlott", [0], "Times New Roman", 29, False, 510, {}, "lottery line LMess3 without a ticket (520 px)"),
    ("geom.txt", "RTlott", [9], "Times New Roman", 27, False, 440, {}, "lottery LMess4 before the drawn number (504 px)"),
    ("geom.txt", "RTlott", [12], "DomCasual BT", 24, True, 2 * 250, {}, "lottery invitation LDoLott (two lines of 262 px)"),
]

# The three-in-a-row room: its rules and help blocks, its title, the captions over its
# counts on the left and its closing line.
for _name, _screen in (("rules.txt", "rules"), ("helps.txt", "help")):
    LIMITS += [
        (_name, "RTtic", [0], "DomCasual BT", 24, False, 370, {}, f"{_screen} heading"),
        (_name, "RTtic", range(1, 5), *BLOCK_TEXT, 370, {}, f"{_screen} text line (370 px)"),
        (_name, "RTtic", range(5, 13), *BLOCK_TEXT, 392, {}, f"{_screen} text line (392 px)"),
    ]
LIMITS += [
    ("rules.txt", "RTtic", [0], "Merlin", 27, True, 456, {}, "three-in-a-row room title LRumsnamn (460 px)"),
    ("games.txt", "RTtic", [0, 1, 2], "DomCasual BT", 20, True, 164, {}, "three-in-a-row caption over a count (168 px)"),
    ("games.txt", "RTtic", range(3, 7), "DomCasual BT", 28, True, 540, {}, "three-in-a-row closing line LQuest (550 px)"),
]

# The platform maps these Windows families to free fonts with the same metrics; the game's own
# three families come from data/fonts/fonts.tsv.
SYSTEM_FONTS = {
    ("Times New Roman", False): ["/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"],
    ("Times New Roman", True): ["/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"],
    ("Comic Sans MS", False): ["/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
                               "/usr/share/fonts/truetype/comic-neue/ComicNeue-Regular.ttf"],
    ("Comic Sans MS", True): ["/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                              "/usr/share/fonts/truetype/comic-neue/ComicNeue-Bold.ttf"],
}


class Problems:
    def __init__(self):
        self.items = []

    def add(self, where, message):
        self.items.append(f"{where}: {message}")


def read_lines(path, problems):
    """The lines of a UTF-8 source, without the final line break."""
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        problems.add(path, f"cannot read: {e.strerror}")
        return None
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        problems.add(path, f"not UTF-8 at byte {e.start}")
        return None
    if "\r" in text:
        problems.add(path, "holds a carriage return; sources use plain line feeds (the builder writes CR LF)")
        text = text.replace("\r\n", "\n").replace("\r", "\n")
    if text.endswith("\n"):
        text = text[:-1]
    return text.split("\n") if text else []


def check_characters(path, lines, problems):
    for n, line in enumerate(lines, 1):
        for ch in line:
            if ch == "\t" or ord(ch) < 32:
                problems.add(f"{path}:{n}", f"control character U+{ord(ch):04X}")
                continue
            try:
                ch.encode("cp1252")
            except UnicodeEncodeError:
                problems.add(f"{path}:{n}", f"'{ch}' (U+{ord(ch):04X}) does not exist in Windows-1252")


class Section:
    def __init__(self, key, index, entries):
        self.key = key
        self.index = index          # line index of the key line
        self.entries = entries      # the lines up to the next key


def parse_sections(path, lines, problems):
    sections = []
    for i, line in enumerate(lines):
        if KEY.fullmatch(line):
            sections.append(Section(line, i, []))
        elif KEY.fullmatch(line.strip()):
            problems.add(f"{path}:{i + 1}", f"key line '{line}' has blanks around the key; the loader would not find it")
            sections.append(Section(line.strip(), i, []))
        elif sections:
            sections[-1].entries.append(line)
        elif line:
            problems.add(f"{path}:{i + 1}", "text before the first key")
    seen = set()
    for s in sections:
        if s.index >= SEARCHED_LINES:
            problems.add(f"{path}:{s.index + 1}", f"key {s.key} stands after line {SEARCHED_LINES}; the loader never finds it")
        if s.key in seen:
            problems.add(f"{path}:{s.index + 1}", f"key {s.key} appears twice")
        seen.add(s.key)
    return sections


def check_block(path, section, problems):
    entries = section.entries
    where = f"{path}:{section.index + 1}"
    if not entries or not entries[0].strip() or entries[0] == BLOCK_END:
        problems.add(where, f"block {section.key} has no name line")
        return
    if BLOCK_END not in entries:
        problems.add(where, f"block {section.key} does not end with a line \"{BLOCK_END}\"")
        return
    end = entries.index(BLOCK_END)
    if end - 1 > BLOCK_LINES:
        problems.add(where, f"block {section.key} has {end - 1} text lines; the screen shows {BLOCK_LINES}")
    if any(line.strip() for line in entries[end + 1:]):
        problems.add(where, f"block {section.key} has text after its \"{BLOCK_END}\" line")


def check_message(path, section, problems):
    entries = section.entries
    where = f"{path}:{section.index + 1}"
    if BLOCK_END not in entries:
        problems.add(where, f"message {section.key} does not end with a line \"{BLOCK_END}\"")
        return
    end = entries.index(BLOCK_END)
    if end == 0 or not entries[0].strip():
        problems.add(where, f"message {section.key} starts with an empty line")
    if end > MESSAGE_LINES:
        problems.add(where, f"message {section.key} has {end} lines; the screen shows {MESSAGE_LINES}")
    if any(line.strip() for line in entries[end + 1:]):
        problems.add(where, f"message {section.key} has text after its \"{BLOCK_END}\" line")


def block_text(section):
    """The lines a rules or help screen shows: the name and the text lines up to "xx"."""
    e = section.entries
    return e[:e.index(BLOCK_END)] if BLOCK_END in e else e[:BLOCK_LINES + 1]


def read_manifest(root, problems):
    path = os.path.join(root, "data", "manifest", "texts.tsv")
    lines = read_lines(path, problems)
    manifest = {}
    for n, line in enumerate(lines or [], 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or not all(f.strip() for f in fields):
            problems.add(f"{path}:{n}", "expected file<TAB>key<TAB>entries<TAB>who reads it")
            continue
        name, key, entries, _ = fields
        if entries not in ("block", "message", "whole") and not entries.isdigit():
            problems.add(f"{path}:{n}", f"entries must be a number, \"block\", \"message\" or \"whole\", not '{entries}'")
            continue
        if (name, key) in manifest:
            problems.add(f"{path}:{n}", f"{name} {key} listed twice")
        manifest[(name, key)] = entries
    return manifest


# --- font metrics, read straight from the font files (no library beyond Python's own) ---

class FontMetrics:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        num_tables = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for t in range(num_tables):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * t:28 + 16 * t])
            tables[tag.decode("latin-1")] = (offset, length)
        head = tables["head"][0]
        self.units = struct.unpack(">H", data[head + 18:head + 20])[0]
        hhea = tables["hhea"][0]
        metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * g:hmtx + 4 * g + 2])[0] for g in range(metrics)]
        self.glyphs = self._read_cmap(data, tables["cmap"][0])

    @staticmethod
    def _read_cmap(data, cmap):
        count = struct.unpack(">H", data[cmap + 2:cmap + 4])[0]
        best = None
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            fmt = struct.unpack(">H", data[cmap + offset:cmap + offset + 2])[0]
            if (platform == 3 and encoding in (1, 10)) or platform == 0:
                if fmt == 12 or (fmt == 4 and best is None):
                    best = (fmt, cmap + offset)
        glyphs = {}
        if best is None:
            return glyphs
        fmt, at = best
        if fmt == 4:
            segs = struct.unpack(">H", data[at + 6:at + 8])[0] // 2
            ends = struct.unpack(f">{segs}H", data[at + 14:at + 14 + 2 * segs])
            starts_at = at + 16 + 2 * segs
            starts = struct.unpack(f">{segs}H", data[starts_at:starts_at + 2 * segs])
            deltas = struct.unpack(f">{segs}h", data[starts_at + 2 * segs:starts_at + 4 * segs])
            ranges_at = starts_at + 4 * segs
            offsets = struct.unpack(f">{segs}H", data[ranges_at:ranges_at + 2 * segs])
            for s in range(segs):
                for code in range(starts[s], min(ends[s], 0xFFFE) + 1):
                    if offsets[s] == 0:
                        glyph = (code + deltas[s]) & 0xFFFF
                    else:
                        pos = ranges_at + 2 * s + offsets[s] + 2 * (code - starts[s])
                        glyph = struct.unpack(">H", data[pos:pos + 2])[0]
                        if glyph:
                            glyph = (glyph + deltas[s]) & 0xFFFF
                    glyphs[code] = glyph
        else:
            groups = struct.unpack(">I", data[at + 12:at + 16])[0]
            for g in range(groups):
                start, end, glyph = struct.unpack(">III", data[at + 16 + 12 * g:at + 28 + 12 * g])
                for code in range(start, min(end, 0x2FFFF) + 1):
                    glyphs[code] = glyph + code - start
        return glyphs

    def has_glyph(self, ch):
        return self.glyphs.get(ord(ch), 0) != 0

    def width(self, text, pixels):
        total = 0
        for ch in text:
            glyph = self.glyphs.get(ord(ch), 0)
            total += self.advances[min(glyph, len(self.advances) - 1)]
        return total * pixels / self.units


def font_files(root, problems):
    """Font file per (family, bold), or None when the game's font list is not there yet."""
    path = os.path.join(root, "data", "fonts", "fonts.tsv")
    if not os.path.exists(path):
        return None
    files = {}
    for n, line in enumerate(read_lines(path, problems) or [], 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) >= 4:
            # One file a family: a bold request gets the same face (Merlin's file is a bold cut
            # already, and Qt's synthetic bold of the casual face keeps its advances).
            files[(fields[1], False)] = files[(fields[1], True)] = [fields[3]]
    files.update(SYSTEM_FONTS)
    return files


def check_widths(root, texts, problems):
    files = font_files(root, problems)
    if files is None:
        print("note: data/fonts/fonts.tsv is missing; text widths not checked")
        return
    loaded = {}

    def metrics(family, bold):
        if (family, bold) not in loaded:
            candidates = files.get((family, bold), [])
            found = next((c for c in candidates if os.path.exists(c)), None)
            if found is None and family == "Comic Sans MS":
                # without Comic Neue the platform shows the casual face instead
                return metrics("DomCasual BT", False)
            if found is None:
                face = family + (" bold" if bold else "")
                tried = ", ".join(candidates) if candidates else "data/fonts/fonts.tsv names none"
                problems.add("fonts", f"no font file for {face} ({tried}); run scripts/install-deps.sh")
                loaded[(family, bold)] = None
            else:
                loaded[(family, bold)] = FontMetrics(found)
        return loaded[(family, bold)]

    def measure(path, text, family, size, bold, width, place):
        font = metrics(family, bold)
        if font is None or not text:
            return
        missing = sorted(set(ch for ch in text if ch != " " and not font.has_glyph(ch)))
        if missing:
            problems.add(path, f"{family} has no letter for {' '.join(missing)}; the {place} would show boxes")
        w = font.width(text, size)
        if w > width:
            problems.add(path, f"'{text}' is {w:.0f} px wide in {family} {size} px; the {place} holds {width} px")

    for name, key, compose, family, pixels, bold, width, place in COMPOSED:
        for lang in LANGUAGES:
            section = texts.get((lang, name), {}).get(key)
            if section is None:
                continue
            try:
                line = compose(section.entries)
            except IndexError:
                continue  # too few entries: reported by the manifest check
            measure(f"{os.path.join('data', 'text', lang, name)}:{section.index + 1}", line, family, pixels, bold,
                    width, place)

    for name, (family, pixels, bold, width, place) in WHOLE_FILES.items():
        for lang in LANGUAGES:
            lines = texts.get((lang, name), {}).get(WHOLE)
            if lines:
                measure(f"{os.path.join('data', 'text', lang, name)}:1", lines[0], family, pixels, bold, width, place)

    for name, key, entries, family, pixels, bold, width, per_language, place in LIMITS:
        for lang in LANGUAGES:
            section = texts.get((lang, name), {}).get(key)
            if section is None:
                continue
            shown = block_text(section) if BLOCK_END in section.entries else section.entries
            size = per_language.get(lang, pixels)
            for entry in entries:
                # An entry is shown alone, or (a tuple) joined with other entries and with
                # the texts the screen puts between them.
                parts = entry if isinstance(entry, tuple) else (entry,)
                if any(isinstance(p, int) and (p >= len(shown) or not shown[p]) for p in parts):
                    continue
                k = next(p for p in parts if isinstance(p, int))
                line = "".join(shown[p] if isinstance(p, int) else p for p in parts)
                font = metrics(family, bold)
                if font is None:
                    continue
                missing = sorted(set(ch for ch in line if ch != " " and not font.has_glyph(ch)))
                if missing:
                    path = os.path.join("data", "text", lang, name)
                    problems.add(f"{path}:{section.index + 2 + k}",
                                 f"{family} has no letter for {' '.join(missing)}; the {place} would show boxes")
                w = font.width(line, size)
                if w > width:
                    path = os.path.join("data", "text", lang, name)
                    problems.add(f"{path}:{section.index + 2 + k}",
                                 f"'{line}' is {w:.0f} px wide in {family} {size} px; the {place} holds {width} px")


# --- the checks ---

def text_files(folder):
    return sorted(f for f in os.listdir(folder) if f.endswith(".txt") and os.path.isfile(os.path.join(folder, f)))


def check_texts(root, problems):
    base = os.path.join(root, "data", "text")
    manifest = read_manifest(root, problems)
    blocks = {k for k, v in manifest.items() if v == "block"}
    messages = {k for k, v in manifest.items() if v == "message"}
    texts = {}
    for lang in LANGUAGES:
        folder = os.path.join(base, lang)
        if not os.path.isdir(folder):
            problems.add(folder, "language folder missing")
            continue
        for name in text_files(folder):
            if name != name.lower():
                problems.add(os.path.join(folder, name), "file names are lower case")
            path = os.path.join("data", "text", lang, name)
            lines = read_lines(os.path.join(folder, name), problems)
            if lines is None:
                continue
            check_characters(path, lines, problems)
            if name in WHOLE_FILES:
                # No keys: the whole file is the text. Its first line is a title.
                if not lines or not lines[0].strip():
                    problems.add(f"{path}:1", "the first line (the title) is empty")
                texts[(lang, name)] = {WHOLE: lines}
                continue
            sections = parse_sections(path, lines, problems)
            texts[(lang, name)] = {s.key: s for s in sections}
            for s in sections:
                if (name, s.key) in blocks:
                    check_block(path, s, problems)
                elif (name, s.key) in messages:
                    check_message(path, s, problems)
                elif (name, s.key) not in manifest:
                    problems.add(f"{path}:{s.index + 1}", f"key {s.key} is not listed in data/manifest/texts.tsv")

    reference_files = sorted(n for (lang, n) in texts if lang == REFERENCE)
    for lang in LANGUAGES:
        if lang == REFERENCE:
            continue
        files = sorted(n for (l, n) in texts if l == lang)
        for name in sorted(set(reference_files) - set(files)):
            problems.add(os.path.join("data", "text", lang), f"{name} missing (the {REFERENCE} texts have it)")
        for name in sorted(set(files) - set(reference_files)):
            problems.add(os.path.join("data", "text", lang, name), f"file that the {REFERENCE} texts do not have")
        for name in sorted(set(files) & set(reference_files) - set(WHOLE_FILES)):
            compare_layout(lang, name, texts[(REFERENCE, name)], texts[(lang, name)], blocks | messages, problems)

    for (name, key), entries in sorted(manifest.items()):
        for lang in LANGUAGES:
            path = os.path.join("data", "text", lang, name)
            if entries == "whole":
                if name not in WHOLE_FILES:
                    problems.add(path, f"listed as a whole file, but check_texts.py does not know it as one")
                elif (lang, name) not in texts:
                    problems.add(path, "missing (listed in the manifest)")
                continue
            section = texts.get((lang, name), {}).get(key)
            if section is None:
                problems.add(path, f"key {key} missing (listed in the manifest)")
            elif entries not in ("block", "message") and len(section.entries) < int(entries):
                problems.add(f"{path}:{section.index + 1}",
                             f"key {key} has {len(section.entries)} entries; the screens read {entries}")
    check_titles(texts, problems)
    check_widths(root, texts, problems)


def check_titles(texts, problems):
    """Showing a help block makes its name the room's title too, so a room's help block carries
    the same name as its rules block (only the fallback block "RTno" has a name of its own)."""
    for lang in LANGUAGES:
        rules = texts.get((lang, "rules.txt"), {})
        helps = texts.get((lang, "helps.txt"), {})
        for key in sorted(set(rules) & set(helps) - {"RTno"}):
            rule_name = block_text(rules[key])[:1]
            help_name = block_text(helps[key])[:1]
            if rule_name and help_name and rule_name != help_name:
                path = os.path.join("data", "text", lang, "helps.txt")
                problems.add(f"{path}:{helps[key].index + 2}",
                             f"help name '{help_name[0]}' of {key} differs from its rules name '{rule_name[0]}'; "
                             "the help screen would rename the room")


def compare_layout(lang, name, reference, other, blocks, problems):
    path = os.path.join("data", "text", lang, name)
    ref_keys, keys = list(reference), list(other)
    if ref_keys != keys:
        missing = [k for k in ref_keys if k not in other]
        extra = [k for k in keys if k not in reference]
        if missing:
            problems.add(path, f"keys missing: {' '.join(missing)}")
        if extra:
            problems.add(path, f"keys that the {REFERENCE} texts do not have: {' '.join(extra)}")
        if not missing and not extra:
            problems.add(path, f"keys in another order than in the {REFERENCE} texts")
    for key in ref_keys:
        if key not in other or (name, key) in blocks:
            continue
        ref_entries, entries = reference[key].entries, other[key].entries
        where = f"{path}:{other[key].index + 1}"
        if len(ref_entries) != len(entries):
            problems.add(where, f"key {key} has {len(entries)} entries, the {REFERENCE} texts {len(ref_entries)}")
            continue
        for k, (a, b) in enumerate(zip(ref_entries, entries)):
            if bool(a.strip()) != bool(b.strip()):
                state = "empty" if not b.strip() else "filled"
                problems.add(f"{path}:{other[key].index + 2 + k}",
                             f"entry {k} of {key} is {state} here but not in the {REFERENCE} texts")


def check_speech(root, problems):
    base = os.path.join(root, "data", "text")
    names = {}
    for lang in LANGUAGES:
        folder = os.path.join(base, lang, SPEECH)
        names[lang] = set(f[:-4] for f in text_files(folder)) if os.path.isdir(folder) else set()
        for name in sorted(names[lang]):
            path = os.path.join("data", "text", lang, SPEECH, name + ".txt")
            lines = read_lines(os.path.join(folder, name + ".txt"), problems)
            if lines is None:
                continue
            check_characters(path, lines, problems)
            spoken = [l for l in lines if l.strip()]
            if len(spoken) != 1:
                problems.add(path, f"holds {len(spoken)} paragraphs; a spoken sound is one")
                continue
            for word in re.findall(r"\w*\d\w*", spoken[0]):
                if not KEY_NAME.fullmatch(word):
                    problems.add(path, f"'{word}': write numbers as words so the voice reads them right")
    for lang in LANGUAGES:
        if lang == REFERENCE:
            continue
        for name in sorted(names[REFERENCE] - names[lang]):
            problems.add(os.path.join("data", "text", lang, SPEECH), f"{name}.txt missing (the {REFERENCE} texts have it)")
        for name in sorted(names[lang] - names[REFERENCE]):
            problems.add(os.path.join("data", "text", lang, SPEECH, name + ".txt"),
                         f"spoken text that the {REFERENCE} texts do not have")

    sounds = os.path.join(root, "data", "manifest", "sounds.tsv")
    if os.path.exists(sounds):
        for n, line in enumerate(read_lines(sounds, problems) or [], 1):
            if not line.strip() or line.startswith("#"):
                continue
            name = line.split("\t")[0]
            if name.startswith("<lang>\\"):
                spoken = name[len("<lang>\\"):]
                for lang in LANGUAGES:
                    if spoken not in names[lang]:
                        problems.add(os.path.join("data", "text", lang, SPEECH),
                                     f"{spoken}.txt missing (data/manifest/sounds.tsv line {n} lists {name})")


def run(root):
    problems = Problems()
    check_texts(root, problems)
    check_speech(root, problems)
    return problems.items


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Check the game's text sources in all languages.")
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")),
                        help="the repository (default: the one this script lies in)")
    args = parser.parse_args()
    problems = run(args.root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} problem(s) in the text sources")
        return 1
    print(f"text sources consistent in {len(LANGUAGES)} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
