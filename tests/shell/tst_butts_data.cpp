/*
 * Checks the built game's side panel against the real data folder, once per language. Each row
 * builds the backdrop, the panel button and the column, and registers them through
 * core::usual().setPanels. It then measures every caption against its control and compares each
 * button picture's size with its control. initTestCase skips the whole case when ZP_GAME_DIR is
 * unset or has no text folder, and otherwise installs the game's fonts once before any row runs.
 * init resets the shared game state before each row, so every language starts from the same data
 * path and colour setting.
 */
#include "TestSupport.h"
#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "platform/Stage.h"
#include "shell/Unback.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "shell/unButt.h"
#include "shell/unButts.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QTest>

using core::gameState;

// The side panel of the built game in every language: every caption fits its
// label or switch, and the pictures are the ones the panel was drawn for. With
// ZP_SHOT_DIR set, the panel out beside the play area is saved there as a
// picture per language.
class TestButtsData : public QObject {
    Q_OBJECT
    QString game;
    platform::Fonts fonts;

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR");
        if (game.isEmpty() || !QFileInfo::exists(game + QStringLiteral("/text")))
            QSKIP("the game data folder has not been built");
        // dataPath below gets this value, so it is given the trailing slash after which names are
        // appended.
        game += QLatin1Char('/');
        // The fonts are installed once for all rows, before any label measures its caption, so the
        // metrics below use the game's fonts.
        fonts.install(game);
        // The stage size is fixed before any panel is built, so every row lays its panels out
        // against the same 800 by 600 stage.
        platform::Stage::instance().setStageSize(800, 600);
    }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
        gameState().dataPath = game;
        // Every row runs with high colour on, and the panel pictures are compared with their
        // controls under that setting.
        gameState().highColour = 1;
    }

    void panel_data()
    {
        QTest::addColumn<QString>("lang");
        // Seven languages, one row each; the row name is the language code that is written into
        // the settings.
        for (const char *lang : {"swe", "dan", "nor", "eng", "ger", "fre", "isl"})
            QTest::newRow(lang) << QString::fromLatin1(lang);
    }
    void panel()
    {
        QFETCH(QString, lang);
        // The language is set before the panels are built, so they take their captions in this
        // row's language.
        core::systemSettings().language = lang;
        shell::TFBack back;
        back.showBehind();
        shell::TFButt button;
        shell::TFButts column;
        // Only the column and the button are registered, with no clock or room number; the
        // registration is cleared at the end of the row, before these stack objects are destroyed.
        core::usual().setPanels(nullptr, nullptr, &column, &button);
        // No messages may have been collected while the panels were built.
        QVERIFY(testsupport::messages().isEmpty());

        QStringList faults;
        for (TLabelEffect *label : column.labels) {
            const QFontMetrics m(label->font());
            // A label fails when its caption is empty or wider than its width less four pixels;
            // for example, a 100-pixel label takes captions up to 96 pixels wide.
            if (label->caption().isEmpty() || m.horizontalAdvance(label->caption()) > label->width() - 4)
                faults << label->objectName() + QStringLiteral(": ") + label->caption();
        }
        for (platform::CheckBox *box : {column.CBLjud, column.CBMusik}) {
            QStyleOptionButton option;
            option.initFrom(box);
            // A check box needs room for the style's indicator plus the gap before its text, and
            // the caption must fit in what is left; for example, an indicator of 13 and a spacing
            // of 4 leave 83 pixels for text in a 100-pixel box.
            const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box)
                + box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
            const QFontMetrics m(box->font());
            if (box->text().isEmpty() || indicator + m.horizontalAdvance(box->text()) > box->width())
                faults << box->objectName() + QStringLiteral(": ") + box->text();
        }
        // All faults are gathered first, so one failure lists every caption that does not fit in
        // this language.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // The pictures fill what shows them.
        QCOMPARE(column.MB1->picture1().size(), column.MB1->size());
        QCOMPARE(column.MB1->picture2().size(), column.MB1->size());
        QCOMPARE(button.MB1->picture1().size(), button.MB1->size());
        QCOMPARE(button.MB1->picture2().size(), button.MB1->size());

        button.show();
        button.setMedia(1); // the face of the button while the column is out
        column.show();
        // placePanel puts the column out beside the play area before the shot is taken.
        column.placePanel();
        column.LabelMouseMove(4);
        const QString shots = qEnvironmentVariable("ZP_SHOT_DIR");
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            const QPoint o = platform::Stage::instance().playOrigin();
            // The grab covers 640 by 480 pixels of the stage, starting at the play origin.
            const QImage shot = platform::Stage::instance().grab(QRect(o, QSize(640, 480))).toImage();
            QVERIFY(shot.save(shots + QStringLiteral("/sidepanel_%1.png").arg(lang)));
        }
        // Unregisters the panels before the stack objects go away at the end of the row.
        core::usual().setPanels(nullptr, nullptr, nullptr, nullptr);
    }
};

QTEST_MAIN(TestButtsData)
#include "tst_butts_data.moc"
