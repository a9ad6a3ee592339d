// The data builder's own rules: text conversion, incremental rebuilds, sound
// recipes and the room positions the pyramid pictures are drawn from.
#include "Builder.h"
#include "FontNames.h"
#include "Fonts.h"
#include "Pyramid.h"
#include "Sounds.h"
#include "Texts.h"

#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>

using namespace datagen;

namespace {
// Runs fn and returns the message of any BuildError it throws, or an empty string when it returns
// normally. Other exceptions pass through to the test.
QString errorOf(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const BuildError &e) {
        return e.message();
    }
    return {};
}

// A builder on a scratch folder whose jobs count how often they ran.
struct Fixture {
    // Holds the output, stamp and work folders, which QTemporaryDir removes when the fixture is
    // destroyed.
    QTemporaryDir dir;
    QString out() const { return dir.path() + QStringLiteral("/game"); }
    // Holds one counter per job, each starting at zero. A counter counts how often its job's make
    // function ran, across every builder made from this fixture.
    std::atomic<int> runs[3]{};
    // Each call builds a fresh Builder on the same folders, so stamps left by earlier runs decide
    // what gets rebuilt. Only the second job's recipe varies; the other two keep "fixed". The make
    // lambdas capture this, so the fixture must outlive every run of the returned builder.
    Builder make(const QByteArray &recipeOfSecond, bool secondFails = false)
    {
        Builder b(out(), dir.path() + QStringLiteral("/stamps"), dir.path() + QStringLiteral("/work"));
        b.setOwnedFolders({QStringLiteral("text")});
        for (int i = 0; i < 3; ++i) {
            Job job;
            job.output = QStringLiteral("text/eng/file%1.txt").arg(i);
            job.recipe = i == 1 ? recipeOfSecond : QByteArray("fixed");
            const bool fail = i == 1 && secondFails;
            // The output is written before the failure is thrown, so a failing job leaves a
            // partial file that the builder has to clear.
            job.make = [this, i, fail](const QString &path, const QString &) {
                ++runs[i];
                writeFile(path, "made\r\n");
                if (fail)
                    throw BuildError(QStringLiteral("file1: broken on purpose"));
            };
            b.add(std::move(job));
        }
        return b;
    }
};
} // namespace

class TestDatagen : public QObject {
    Q_OBJECT
private slots:
    void convertText_data()
    {
        // Each row pairs UTF-8 source with the Windows-1252 bytes expected. Every line ends in CR
        // LF, including a last line that had no ending, and CR LF in the source is not doubled. A
        // leading byte order mark is dropped, while trailing blanks and empty lines stay.
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("lines get CR LF") << QByteArray("RTtitel\nZARETHON\n") << QByteArray("RTtitel\r\nZARETHON\r\n");
        QTest::newRow("last line without a line end") << QByteArray("a\nb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("CR LF source stays single") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("byte order mark dropped") << QByteArray("\xEF\xBB\xBFkey\n") << QByteArray("key\r\n");
        QTest::newRow("Nordic letters") << QByteArray("Hjälp Þórður æøå\n") << QByteArray("Hj\xE4lp \xDE\xF3r\xF0ur \xE6\xF8\xE5\r\n");
        QTest::newRow("typographic signs of 0x80..0x9F") << QByteArray("\xE2\x80\x9C\xE2\x82\xAC\xE2\x80\x93\xC5\x93\n")
                                                         << QByteArray("\x93\x80\x96\x9C\r\n");
        QTest::newRow("trailing blanks kept") << QByteArray("RTno \n") << QByteArray("RTno \r\n");
        QTest::newRow("empty lines kept") << QByteArray("a\n\n\nb\n") << QByteArray("a\r\n\r\n\r\nb\r\n");
    }
    void convertText()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QByteArray, expected);
        QCOMPARE(datagen::convertText(utf8, QStringLiteral("x.txt")), expected);
    }

    void convertTextRefuses_data()
    {
        // A refusal must name the file and the 1-based line. The omega on the third line gives
        // files.txt:3:, and the invalid UTF-8 on the second line gives files.txt:2:. A CR not
        // followed by LF counts as a mistake on its own line.
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QString>("where");
        QTest::newRow("Greek omega") << QByteArray("ok\nok\nsay \xCE\xA9\n") << QStringLiteral("files.txt:3:");
        QTest::newRow("arrow") << QByteArray("\xE2\x86\x92\n") << QStringLiteral("files.txt:1:");
        QTest::newRow("not UTF-8") << QByteArray("ok\n\xE4ndern\n") << QStringLiteral("files.txt:2:");
        QTest::newRow("a lone CR inside a line") << QByteArray("a\rb\n") << QStringLiteral("files.txt:1:");
    }
    void convertTextRefuses()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QString, where);
        const QString error = errorOf([&] { datagen::convertText(utf8, QStringLiteral("files.txt")); });
        QVERIFY2(error.startsWith(where), qPrintable(error));
    }

    void rebuildsOnlyWhatChanged()
    {
        Fixture f;
        // The first run builds all three outputs. A second run with the same recipes builds none
        // and reports three up to date.
        BuildReport first = f.make("one").run(2);
        QVERIFY2(first.errors.isEmpty(), qPrintable(first.errors.join(QLatin1Char('\n'))));
        QCOMPARE(first.built.size(), 3);

        BuildReport again = f.make("one").run(2);
        QCOMPARE(again.built.size(), 0);
        QCOMPARE(again.upToDate.size(), 3);

        // Changing only the second recipe rebuilds only file1, so job 0 has run once and job 1
        // twice.
        BuildReport changed = f.make("two").run(2);
        QCOMPARE(changed.built, QStringList{QStringLiteral("text/eng/file1.txt")});
        QCOMPARE(f.runs[0].load(), 1);
        QCOMPARE(f.runs[1].load(), 2);

        // A deleted output is made again even though its recipe did not change.
        QFile::remove(f.out() + QStringLiteral("/text/eng/file2.txt"));
        QCOMPARE(f.make("two").run(2).built, QStringList{QStringLiteral("text/eng/file2.txt")});
    }

    void failedJobLeavesNothingBehind()
    {
        Fixture f;
        QVERIFY(f.make("one").run(1).errors.isEmpty());
        // After a good run, a failing rebuild of file1 reports one error that holds the job's
        // message. It leaves no file1 output, even though the job wrote one before throwing.
        const BuildReport broken = f.make("two", true).run(1);
        QCOMPARE(broken.errors.size(), 1);
        QVERIFY(broken.errors.first().contains(QStringLiteral("broken on purpose")));
        QVERIFY(!QFile::exists(f.out() + QStringLiteral("/text/eng/file1.txt")));
        // Mended, it is made again: no stale stamp claims it is up to date.
        QCOMPARE(f.make("two").run(1).built, QStringList{QStringLiteral("text/eng/file1.txt")});
    }

    void staleFilesAreRemoved()
    {
        // A file under the owned text folder that no job makes is removed and reported. A file at
        // the top of the output folder, outside the owned folders, is kept.
        Fixture f;
        QVERIFY(f.make("one").run(1).errors.isEmpty());
        writeFile(f.out() + QStringLiteral("/text/eng/renamed.txt"), "old\r\n");
        writeFile(f.out() + QStringLiteral("/zarethon-pyramid"), "the program");
        const BuildReport report = f.make("one").run(1);
        QCOMPARE(report.removed, QStringList{QStringLiteral("text/eng/renamed.txt")});
        QVERIFY2(QFile::exists(f.out() + QStringLiteral("/zarethon-pyramid")), "only the data folders are cleaned");
    }

    void twoRecipesForOneFileAreRefused()
    {
        QTemporaryDir dir;
        Builder b(dir.path() + QStringLiteral("/o"), dir.path() + QStringLiteral("/s"), dir.path() + QStringLiteral("/w"));
        for (int i = 0; i < 2; ++i)
            b.add({QStringLiteral("pic/a.bmp"), "r", [](const QString &p, const QString &) { writeFile(p, "x"); }});
        const BuildReport report = b.run(1);
        QCOMPARE(report.errors.size(), 1);
        QVERIFY(report.built.isEmpty());
    }

    // Texts go to text/<lang>/ under lower-case names; spoken texts become sounds, not texts.
    void textAndSpeechOutputs()
    {
        // Output names are lower-cased, so Files.txt becomes text/eng/files.txt. A text under
        // speech becomes a wav under sound/eng, and the .md file gives no job at all.
        QTemporaryDir dir;
        const QString data = dir.path() + QStringLiteral("/data");
        writeFile(data + QStringLiteral("/text/eng/Files.txt"), "RTtitel\nZARETHON PYRAMID\n");
        writeFile(data + QStringLiteral("/text/isl/korr.txt"), "RTnyttrum\n\xC3\x9E\xC3\xBA\n");
        writeFile(data + QStringLiteral("/text/eng/speech/remind.txt"), "Look at the clock!\n");
        writeFile(data + QStringLiteral("/text/eng/notes.md"), "not a game text");
        Builder b(dir.path() + QStringLiteral("/game"), dir.path() + QStringLiteral("/stamps"), dir.path() + QStringLiteral("/work"));
        addTextJobs(b, data);
        addSpeechJobs(b, data);
        QStringList outputs;
        for (const Job &j : b.jobs())
            outputs << j.output;
        outputs.sort();
        QCOMPARE(outputs, (QStringList{"sound/eng/remind.wav", "text/eng/files.txt", "text/isl/korr.txt"}));
        // Only the texts are run here; the spoken sound needs espeak-ng and is checked on the built folder.
        Builder texts(dir.path() + QStringLiteral("/game"), dir.path() + QStringLiteral("/stamps"), dir.path() + QStringLiteral("/work"));
        addTextJobs(texts, data);
        QVERIFY(texts.run(1).errors.isEmpty());
        QCOMPARE(readFile(dir.path() + QStringLiteral("/game/text/isl/korr.txt")), QByteArray("RTnyttrum\r\n\xDE\xFA\r\n"));
    }

    void noteNames_data()
    {
        // Offsets are counted in semitones from A4, and the octave number changes at C. C5 is
        // three above A4, Bb3 is one above A3 at -12, giving -11, and D6 is 12 up to A5 plus 5,
        // giving 17.
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("semitones");
        QTest::newRow("A4") << "A4" << 0;
        QTest::newRow("C5") << "C5" << 3;
        QTest::newRow("F#4") << "F#4" << -3;
        QTest::newRow("Bb3") << "Bb3" << -11;
        QTest::newRow("D6") << "D6" << 17;
    }
    void noteNames()
    {
        QFETCH(QString, note);
        QFETCH(int, semitones);
        // s starts at 99, so a call that reports success without writing the offset fails the
        // check.
        int s = 99;
        QVERIFY(noteOffset(note, &s));
        QCOMPARE(s, semitones);
    }

    void soundRecipes()
    {
        // The source holds two sounds. For bell, the notes line makes a first layer of three
        // segments: A4, C5 held for two units, and a rest. The layer line then starts a second
        // layer. C5's segment carries the duration 0.1 × 2 written as 0.2000, and the arguments
        // after -- end each note's args. For step, the level is set to -24. The two recipes' text
        // must differ.
        const QByteArray src = "# jingles\n"
                               "sound bell\n"
                               "notes sine 0.1 A4 C5:2 r -- vol 0.5\n"
                               "layer\n"
                               "seg synth 0.3 sine 440\n"
                               "post reverb 30\n"
                               "sound step\n"
                               "rest 0.2\n"
                               "seg synth 0.1 brownnoise\n"
                               "level -24\n";
        const QList<SoundRecipe> r = parseSoundRecipes(src, QStringLiteral("effects.txt"));
        QCOMPARE(r.size(), 2);
        QCOMPARE(r[0].name, QStringLiteral("bell"));
        QCOMPARE(r[0].layers.size(), 2);
        QCOMPARE(r[0].layers[0].size(), 3);  // two notes and a rest
        QCOMPARE(r[0].layers[0][1].args.mid(0, 4), (QStringList{"synth", "0.2000", "sine", "%3"}));
        QVERIFY(r[0].layers[0][1].args.endsWith(QStringLiteral("0.5")));
        QCOMPARE(r[0].layers[0][2].kind, SoundRecipe::Segment::Rest);
        QCOMPARE(r[0].post, (QStringList{"reverb", "30"}));
        QCOMPARE(r[1].level, -24.0);
        QVERIFY(r[0].text != r[1].text);
    }

    void soundRecipeMistakes_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("where");
        QTest::newRow("unknown word") << QByteArray("sound a\nseg synth 1 sine 440\nplay loud\n") << QStringLiteral("e.txt:3:");
        QTest::newRow("not a note") << QByteArray("sound a\nnotes sine 0.1 H4\n") << QStringLiteral("e.txt:2:");
        QTest::newRow("before any sound") << QByteArray("seg synth 1 sine 440\n") << QStringLiteral("e.txt:1:");
        QTest::newRow("empty sound") << QByteArray("sound a\nsound b\nrest 1\n") << QStringLiteral("e.txt:1:");
        QTest::newRow("level out of range") << QByteArray("sound a\nrest 1\nlevel 3\n") << QStringLiteral("e.txt:3:");
    }
    void soundRecipeMistakes()
    {
        QFETCH(QByteArray, source);
        QFETCH(QString, where);
        const QString error = errorOf([&] { parseSoundRecipes(source, QStringLiteral("e.txt")); });
        QVERIFY2(error.startsWith(where), qPrintable(error));
    }

    // The game's copies of the fonts carry their own family and keep the rest.
    void fontCopiesRenamed()
    {
        // Fonts come from the table under ZP_SOURCE_DIR/data, which must list three. Each copy,
        // loaded at 20 pixels, must be a valid font whose family is the table's family, unlike the
        // original's, and whose style name is unchanged.
        const QList<GameFont> fonts = readFontTable(qEnvironmentVariable("ZP_SOURCE_DIR") + QStringLiteral("/data"));
        QCOMPARE(fonts.size(), 3);
        for (const GameFont &font : fonts) {
            const QByteArray original = readFile(font.source);
            const QByteArray copy = gameCopy(font);
            const QRawFont before(original, 20);
            const QRawFont after(copy, 20);
            QVERIFY2(after.isValid(), qPrintable(font.file));
            QCOMPARE(after.familyName(), font.family);
            QVERIFY(before.familyName() != font.family);
            QCOMPARE(after.styleName(), before.styleName());
            // Same outlines: every glyph of a sample keeps its advance.
            const QList<quint32> a = before.glyphIndexesForString(QStringLiteral("Zarethon Þórður 1121"));
            const QList<quint32> b = after.glyphIndexesForString(QStringLiteral("Zarethon Þórður 1121"));
            QCOMPARE(a, b);
            QCOMPARE(before.advancesForGlyphIndexes(a), after.advancesForGlyphIndexes(b));
            // The licence record (name 13) is still in the file.
            QVERIFY2(copy.contains(QByteArray("O\0p\0e\0n\0 \0F\0o\0n\0t", 17)) || copy.contains("Open Font"),
                     qPrintable(font.file + QStringLiteral(" lost its licence record")));
        }
        // Bytes that are not a font must give a BuildError whose message starts with the file name
        // given.
        const QString error = errorOf([] { renameFontFamily("not a font at all", QStringLiteral("X"), QStringLiteral("bad.ttf")); });
        QVERIFY2(error.startsWith(QStringLiteral("bad.ttf:")), qPrintable(error));
    }

    // The "X" positions are the design's tables; a few checked by hand.
    void xPositions_data()
    {
        // Each row picks a view, a room number and the point where that room's X label must sit in
        // that view.
        QTest::addColumn<bool>("map");
        QTest::addColumn<int>("room");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("result 1") << false << 1 << QPoint(32, 400);
        QTest::newRow("result 12") << false << 12 << QPoint(548, 400);
        QTest::newRow("result 18") << false << 18 << QPoint(272, 355);
        QTest::newRow("result 34") << false << 34 << QPoint(507, 310);
        QTest::newRow("result 39") << false << 39 << QPoint(324, 265);
        QTest::newRow("result 48") << false << 48 << QPoint(349, 225);
        QTest::newRow("result 52") << false << 52 << QPoint(251, 185);
        QTest::newRow("result 61") << false << 61 << QPoint(364, 145);
        QTest::newRow("result 63") << false << 63 << QPoint(318, 105);
        QTest::newRow("result 65") << false << 65 << QPoint(290, 35);
        QTest::newRow("map 5") << true << 5 << QPoint(234, 400);
        QTest::newRow("map 20") << true << 20 << QPoint(402, 355);
        QTest::newRow("map 26") << true << 26 << QPoint(177, 310);
        QTest::newRow("map 36") << true << 36 << QPoint(204, 265);
        QTest::newRow("map 43") << true << 43 << QPoint(171, 225);
        QTest::newRow("map 56") << true << 56 << QPoint(391, 185);
        QTest::newRow("map 57") << true << 57 << QPoint(273, 145);
        QTest::newRow("map 62") << true << 62 << QPoint(305, 105);
        QTest::newRow("map 64") << true << 64 << QPoint(290, 65);
    }
    void xPositions()
    {
        QFETCH(bool, map);
        QFETCH(int, room);
        QFETCH(QPoint, at);
        QCOMPARE(xLabelPosition(map ? PyramidView::Map : PyramidView::Result, room), at);
    }

    // Each room has a chamber of its own: no two overlap, all lie on the picture.
    void chambersApart()
    {
        // Fonts are registered before any cell is measured. In both views, every pair of rooms is
        // compared once, with b always above a, and each cell must lie wholly inside the 640 by
        // 480 picture.
        registerFonts(readFontTable(qEnvironmentVariable("ZP_SOURCE_DIR") + QStringLiteral("/data")));
        for (PyramidView view : {PyramidView::Map, PyramidView::Result}) {
            for (int a = firstRoom; a <= lastRoom; ++a) {
                const QRectF ca = roomCell(view, a);
                QVERIFY2(QRectF(0, 0, 640, 480).contains(ca), qPrintable(QStringLiteral("room %1 off the picture").arg(a)));
                for (int b = a + 1; b <= lastRoom; ++b)
                    QVERIFY2(!ca.intersects(roomCell(view, b)), qPrintable(QStringLiteral("rooms %1 and %2 overlap").arg(a).arg(b)));
            }
        }
    }
};

QTEST_MAIN(TestDatagen)
#include "tst_datagen.moc"
