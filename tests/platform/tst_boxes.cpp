#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPointer>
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

    // A handler whose screen was freed meanwhile (it waited, and the time ran out) hands
    // back an event that Qt must not deliver any further: the box is gone.
    void freedInsideAHandlerEndsTheEvent_data()
    {
        QTest::addColumn<bool>("mouse");
        QTest::newRow("key up") << false;
        QTest::newRow("mouse down") << true;
    }
    void freedInsideAHandlerEndsTheEvent()
    {
        QFETCH(bool, mouse);
        QPointer<Form> watched = form;
        const auto freeForm = [this] {
            delete form;
            form = nullptr;
        };
        if (mouse) {
            connect(box->events(), &InputEvents::mouseDown, this, freeForm);
            QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
        } else {
            connect(box->events(), &InputEvents::keyUp, this, freeForm);
            QTest::keyPress(box, Qt::Key_8); // a release counts only for the form that had the press
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_8, Qt::NoModifier, QStringLiteral("8"));
            QVERIFY(QApplication::sendEvent(box, &release));
        }
        QVERIFY(!watched);
    }
};

QTEST_MAIN(TestBoxes)
#include "tst_boxes.moc"
