/*
 * Tests for AnswerBox: which characters it accepts as typed, and how it judges an answer against
 * the global game state. init() resets the game state, so lettersAllowed and the accepted answers
 * start fresh in every case. The typing cases set lettersAllowed and the box's extra characters
 * and case before typing keys into a shown form. The judging cases fill accepted answers 1, 2 and
 * 5 and the master answer, call judge(cut, 4), and check the result and the text saved in
 * answerText.
 */
#include "TestSupport.h"
#include "core/AnswerBox.h"
#include "core/GameState.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QTest>

using core::AnswerBox;
using core::gameState;

class TestAnswerBox : public QObject {
    Q_OBJECT
private slots:
    // The stage size is set once, before any form is created.
    void initTestCase() { platform::Stage::instance().setStageSize(800, 600); }
    void init()
    {
        testsupport::initTest();
        core::resetGameState();
    }

    void typing_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // With letters off, only digits and spaces are kept: "1a2,3-4.5 " becomes "12345 ".
        QTest::newRow("digits only") << 0 << "" << false << "1a2,3-4.5 " << "12345 ";
        QTest::newRow("a minus allowed back") << 0 << "-" << false << "-12.5" << "-125";
        QTest::newRow("decimals allowed back") << 0 << ",." << false << "1,5x2.5" << "1,52.5";
        QTest::newRow("letters, upper case") << 1 << "" << true << "nil e" << "NIL E";
        QTest::newRow("letters as typed") << 1 << "" << false << "Nile" << "Nile";
    }
    void typing()
    {
        QFETCH(int, letters);
        QFETCH(QString, extra);
        QFETCH(bool, upper);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        gameState().lettersAllowed = quint8(letters);
        platform::Form form;
        auto *box = new AnswerBox(&form);
        box->setExtraCharacters(extra);
        box->setUpperCase(upper);
        form.show();
        box->setFocus();
        QTest::keyClicks(box, typed);
        // Return is not inserted into the text.
        QTest::keyClick(box, Qt::Key_Return); // never typed
        QCOMPARE(box->text(), shown);
    }

    void judging_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("judged");
        QTest::newRow("exact") << "NILE" << 4 << true << "NILE";
        QTest::newRow("leading blanks go") << "  NILE" << 4 << true << "NILE";
        // Trailing blanks are kept, so "NIL " does not match "NILE".
        QTest::newRow("trailing blanks stay") << "NIL " << 4 << false << "NIL ";
        // A cut of 4 shortens "NILEN" to "NILE" before comparing. With a cut of 0 it is compared
        // whole.
        QTest::newRow("cut to four") << "NILEN" << 4 << true << "NILE";
        QTest::newRow("no cut") << "NILEN" << 0 << false << "NILEN";
        QTest::newRow("case counts") << "Nile" << 4 << false << "Nile";
        QTest::newRow("empty slot mark is no answer") << "x" << 4 << false << "x";
        // The master answer is accepted and is compared without any cut.
        QTest::newRow("master answer") << "ravun4" << 0 << true << "ravun4";
        // The second argument of judge limits the comparison to accepted slots 1 to 4, so "FLOD"
        // in slot 5 is not accepted.
        QTest::newRow("slot beyond those compared") << "FLOD" << 4 << false << "FLOD";
    }
    void judging()
    {
        QFETCH(QString, typed);
        QFETCH(int, cut);
        QFETCH(bool, right);
        QFETCH(QString, judged);
        core::GameState &gs = gameState();
        gs.clearAcceptedAnswers();
        gs.acceptedAnswer1 = QStringLiteral("NILE");
        gs.acceptedAnswer2 = QStringLiteral("THE");
        gs.acceptedAnswer5 = QStringLiteral("FLOD"); // the corridors compare slots 1..4 only
        gs.masterAnswer = QStringLiteral("ravun4");
        AnswerBox box;
        box.setText(typed);
        QCOMPARE(box.judge(cut, 4), right);
        QCOMPARE(QString(gs.answerText), judged);
        // Judging also removes leading blanks from the box's own text.
        QVERIFY(!box.text().startsWith(QLatin1Char(' ')));
    }
};

QTEST_MAIN(TestAnswerBox)
#include "tst_answerbox.moc"
