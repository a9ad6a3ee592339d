/*
 * Checks the wind rooms against the built game folder named by ZP_GAME_DIR: every picture must
 * have the size of the frame that shows it, and in every language of the answer words, each
 * accepted answer, question line, key hint and leaving message must fit the control that shows it.
 * For each room kind it builds a real TFWind and a WindRules and loads the room's text block to
 * get the cursor. It then steps the rules through the questions and measures each string in the
 * font of its control. The game's fonts are installed from that folder first, so the widths come
 * from the fonts the game uses.
 */
#include "TestSupport.h"
#include "core/AnswerBox.h"
#include "core/AnswerWords.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Stage.h"
#include "rooms/geometry/wind/Unwind.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QTest>

using namespace rooms;
using core::gameState;

// The room on the built data folder: its pictures, its texts in every language, and
// every accepted answer shown whole in the box that takes it.
class TestWindData : public QObject {
    Q_OBJECT
    platform::Fonts fonts;
    QString game;

    // Widths come from the widget's own font, so the answer box and the answer label can give
    // different widths for the same text.
    static int textWidth(const QWidget *w, const QString &text) { return QFontMetrics(w->font()).horizontalAdvance(text); }

private slots:
    void initTestCase()
    {
        // The trailing slash lets the paths below be joined as "pic/..." directly.
        game = qEnvironmentVariable("ZP_GAME_DIR") + QLatin1Char('/');
        QVERIFY(QFile::exists(game + "pic"));
        fonts.install(game);
        platform::Stage::instance().setStageSize(800, 600);
    }
    void init()
    {
        testsupport::initTest();
        // Each test starts from a fresh game state whose data path is the built folder.
        core::resetGameState();
        gameState().dataPath = game;
    }

    void picturesHaveTheSizeOfTheirFrames()
    {
        QList<QPair<QString, QSize>> expected;
        for (const wind::Scene &s : wind::scenes())
            expected.append({s.picture, wind::pictureSize(s.room == wind::windowsId ? wind::windowsBox : wind::marketBox)});
        // The end picture goes in the wider windowsEndBox, the room's backdrop is a full 640 by
        // 480, and the four verdict pictures are squares.
        expected.append({"zar311", wind::pictureSize(wind::windowsEndBox)});
        expected.append({"zarwind", QSize(640, 480)});
        for (const char *v : {"zar503", "zar503g", "zar516", "zar516g"})
            expected.append({v, QSize(wind::verdictSize, wind::verdictSize)});
        for (const auto &[name, size] : expected) {
            QImageReader reader(game + "pic/" + name + ".bmp");
            // QImageReader reads only the header; a missing file gives an invalid size and fails
            // the comparison.
            QCOMPARE(reader.size(), size);
        }
    }

    void answersAndTextsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &lang : core::AnswerWords::languages())
            QTest::newRow(qPrintable(lang)) << lang;
    }
    void answersAndTextsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        core::systemSettings().language = language;
        core::TFUsual &usual = core::usual();
        for (WindRoom kind : {WindRoom::Windows, WindRoom::Market}) {
            TFWind room(kind);
            WindRules rules(kind);
            // loadText leaves gameState().textCursor at the room's block, and each line below is
            // read as cursor plus an offset.
            QVERIFY(usual.loadText("geom.txt", rules.ruleTextId()));
            const int cursor = gameState().textCursor;
            const QWidget *box = room.answerBox();
            // This is the room for text inside the box: its contents width less the left and right
            // text margins.
            const int inBox = box->contentsRect().width() - room.answerBox()->textMargins().left()
                - room.answerBox()->textMargins().right();
            for (int q = 1; q <= WindRules::questionCount; ++q) {
                rules.advance();
                // Setting the largest count of grams at the market's second question makes the
                // price line and its answer as long as a drawn count can make them.
                if (rules.question() == 2 && kind == WindRoom::Market)
                    rules.setGrams(wind::highestGrams);
                // every accepted answer can be typed whole and is shown whole
                for (const QString &a : rules.accepted(language)) {
                    // The typed answer must fit the box, and the same text must also fit the label
                    // that shows the judged answer.
                    QVERIFY2(textWidth(box, a) <= inBox, qPrintable(QString("%1 in %2 px").arg(a).arg(inBox)));
                    QVERIFY2(textWidth(room.answerLabel(), a) <= room.answerLabel()->width(), qPrintable(a));
                }
                // the question's lines are there and fit their labels
                const QStringList lines = rules.questionLines([&](int k) { return usual.textLine(cursor + k); });
                for (int i = 0; i < 3; ++i) {
                    // A null line belongs to a label the question keeps hidden, such as the
                    // market's top line, so it is skipped; any line that is present must not be
                    // blank.
                    if (lines[i].isNull())
                        continue;
                    QVERIFY2(!lines[i].trimmed().isEmpty(), qPrintable(QString("question %1 line %2").arg(q).arg(i)));
                    QVERIFY2(textWidth(room.questionLabel(i + 1), lines[i]) <= room.questionLabel(i + 1)->width(),
                             qPrintable(lines[i]));
                }
            }
            // The press-key hint sits at its own offset in the block and needs 4 px to spare in
            // the return box.
            const QString hint = usual.textLine(cursor + rules.pressKeyLine());
            QVERIFY(!hint.isEmpty());
            QVERIFY2(textWidth(room.returnBox(), hint) <= room.returnBox()->width() - 4, qPrintable(hint));
        }
        // the last message of each outcome
        QVERIFY(usual.loadText("geom.txt", "RTleave"));
        TFWind room(WindRoom::Windows);
        // Offsets 1, 2 and 5 of the leaving block hold the messages for four right, too few and
        // all five, as the room test's block lays them out.
        for (int line : {1, 2, 5}) {
            const QString m = usual.textLine(gameState().textCursor + line);
            QVERIFY(!m.isEmpty());
            // This is a fixed 440 px, not the label's own width.
            QVERIFY2(textWidth(room.answerLabel(), m) <= 440, qPrintable(m));
        }
    }
};

QTEST_MAIN(TestWindData)
#include "tst_wind_data.moc"
