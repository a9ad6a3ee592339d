/*
 * Checks that virtualKey turns Qt key events, with their modifiers, into numeric key codes, and
 * that shiftState reports Alt. Each row pairs a Qt key and its modifiers with the expected code.
 * The keypad modifier gives digits and plus their own codes, as with 7 becoming 0x67 on the keypad
 * against 0x37 on the main keys, while Enter gives 13 with or without it. Letters and main-row
 * digits give their upper-case character code.
 */
#include "platform/VirtualKeys.h"

#include <QKeyEvent>
#include <QTest>

using namespace platform;

class TestVirtualKeys : public QObject {
    Q_OBJECT
private slots:
    void codes_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        // Held as an int so it fits the int column; codes() turns it back into KeyboardModifiers.
        const int kp = Qt::KeypadModifier;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 13;
        // Return and keypad Enter must give the same code.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << kp << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 27;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 8;
        QTest::newRow("Clear") << int(Qt::Key_Clear) << kp << 12;
        QTest::newRow("End") << int(Qt::Key_End) << 0 << 35;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 36;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 38;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 39;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 0x70;
        QTest::newRow("F10") << int(Qt::Key_F10) << 0 << 0x79;
        QTest::newRow("Alt") << int(Qt::Key_Alt) << 0 << 0x12;
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << 32;
        QTest::newRow("digit 7") << int(Qt::Key_7) << 0 << 0x37;
        QTest::newRow("keypad 7") << int(Qt::Key_7) << kp << 0x67;
        QTest::newRow("letter H") << int(Qt::Key_H) << 0 << 0x48;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << kp << 0x6B;
    }
    void codes()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        // The event is built directly, without a widget, so virtualKey sees only the key and the
        // modifiers.
        QKeyEvent e(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(virtualKey(&e), code);
    }

    void altShiftState()
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_H, Qt::AltModifier);
        // Alt held with a letter must give exactly the Alt flag, with no others.
        QCOMPARE(shiftState(&e), ShiftState(Shift::Alt));
    }
};

QTEST_MAIN(TestVirtualKeys)
#include "tst_virtualkeys.moc"
