// The real message box over a screen: however it is closed, the keys and the
// mouse belong to the screen under it again, and the key that closed it goes
// no further.
#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Layout.h"
#include "platform/MessageBox.h"
#include "platform/Stage.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace platform;

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Stage::instance().setStageSize(800, 600);
        Stage::instance().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Stage::instance()));
    }
    void init()
    {
        testsupport::initTest();
        MessageBox::setInterceptor(nullptr);
    }

    void closedBoxGivesInputBack_data()
    {
        QTest::addColumn<int>("key"); // 0: a click on OK
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("a click on OK") << 0;
    }
    void closedBoxGivesInputBack()
    {
        QFETCH(int, key);
        QWindow *window = Stage::instance().windowHandle();
        // A screen with an answer box that has the keys.
        Form screen(QStringLiteral("TFScreen"));
        screen.setBounds(80, 60, 640, 480);
        Edit *answer = nullptr;
        buildLayout(&screen, {{"ESvar", Kind::Edit, QRect(100, 100, 120, 30), {}, {}, Qt::black, Qt::white, nullptr, answer}});
        screen.show();
        answer->setFocus();
        QVERIFY(answer->hasFocus());
        QStringList heard;
        connect(answer->events(), &InputEvents::keyDown, this, [&](int &k, ShiftState) { heard << QStringLiteral("down %1").arg(k); });
        connect(answer->events(), &InputEvents::keyUp, this, [&](int &k, ShiftState) { heard << QStringLiteral("up %1").arg(k); });
        int clicks = 0;
        connect(screen.events(), &InputEvents::mouseDown, this, [&] { ++clicks; });

        bool boxSeen = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = Stage::instance().findChild<Form *>(QStringLiteral("MessageBox"));
            boxSeen = box && box->isVisible() && box->isModal();
            QVERIFY(boxSeen);
            // While it is up, the screen hears nothing.
            QTest::keyClick(window, Qt::Key_A);
            if (key)
                QTest::keyPress(window, Qt::Key(key));
            else
                QTest::mouseClick(box->findChild<Button *>(QStringLiteral("BOK")), Qt::LeftButton);
        });
        MessageBox::show(QStringLiteral("The settings file is damaged; the standard settings are used."));
        QVERIFY(boxSeen);
        if (key)
            QTest::keyRelease(window, Qt::Key(key)); // let go after the box has gone
        QVERIFY(heard.isEmpty());
        QVERIFY(answer->hasFocus());

        // Typing and clicking reach the screen again.
        QTest::keyClick(window, Qt::Key_7);
        QCOMPARE(heard, (QStringList{QStringLiteral("down 55"), QStringLiteral("up 55")}));
        QCOMPARE(answer->text(), QStringLiteral("7"));
        QTest::mouseClick(window, Qt::LeftButton, {}, screen.mapTo(&Stage::instance(), QPoint(400, 300)));
        QCOMPARE(clicks, 1);
        QCOMPARE(Stage::instance().modalForm(), nullptr);
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
