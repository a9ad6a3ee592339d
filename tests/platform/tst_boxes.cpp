#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace platform;

// What reaches an answer box from the keyboard: commands never type.
class TestBoxes : public QObject {
    Q_OBJECT
    Form *form = nullptr;
    Edit *box = nullptr;

private slots:
    void initTestCase() { Stage::instance().setStageSize(800, 600); }
    void init()
    {
        testsupport::initTest();
        form = new Form(QStringLiteral("TFBox"));
        form->setBounds(0, 0, 640, 480);
        box = new Edit(form);
        box->setGeometry(10, 10, 100, 30);
        form->show();
        box->setFocus();
    }
    void cleanup() { delete form; }

    void altLetterIsACommandNotTyping()
    {
        int keyDowns = 0;
        connect(box->events(), &InputEvents::keyDown, this, [&](int &key, ShiftState shift) {
            if (key == 'S' && shift == ShiftState(Shift::Alt))
                ++keyDowns;
        });
        QTest::keyClicks(box, QStringLiteral("12"));
        QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
        QTest::keyClick(box, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(box->text(), QStringLiteral("12"));
        QCOMPARE(keyDowns, 1); // the screen still hears the command
        QTest::keyClick(box, Qt::Key_S);
        QCOMPARE(box->text(), QStringLiteral("12s"));
    }

    void pasteCannotGetPastTheFilters()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("ABC"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(box->text(), QString());
        QVERIFY(!box->acceptDrops());
    }
};

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
