/*
 * Builds one form with buildLayout from a table of entries and checks the widgets it hands back: a
 * single panel, an array of ten labels spread over two columns, a list of three edits in one row
 * and a custom Dial. Each widget gets its entry's name and rectangle and is stored in the variable
 * given in its entry. Repeated rows are numbered and shifted from the first one.
 */
#include "platform/Controls.h"
#include "platform/Layout.h"

#include <QTest>
#include <array>

using namespace platform;

namespace {
// A custom control: not one of the built-in kinds.
class Dial : public QWidget {
public:
    explicit Dial(QWidget *parent) : QWidget(parent) {}
};
} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void repeatedRowsAreNamedPlacedAndHandedOver()
    {
        QWidget form;
        Panel *back = nullptr;
        std::array<Label *, 10> questions{};
        QList<Edit *> boxes;
        Dial *dial = nullptr;
        buildLayout(&form, {
            {"Panel1", Kind::Panel, QRect(0, 0, 640, 480), QString(), {}, Qt::white, Qt::black, nullptr, back},
            // Ten labels, five to a column, 62 apart; the second column 263 to the right.
            {"Label", Kind::Label, QRect(34, 118, 150, 30), QString(), {}, Qt::black, Qt::transparent, "Panel1",
             questions, Rows{10, 0, 62, 5, 263, 0}},
            {"Edit", Kind::Edit, QRect(10, 10, 50, 20), QString(), {}, Qt::black, Qt::white, "Panel1", boxes,
             Rows{3, 60, 0, 0, 0, 0, 11}},
            {"Dial1", Kind::Custom, QRect(5, 6, 7, 8), QString(), {}, Qt::white, Qt::transparent, nullptr, dial},
        });
        QVERIFY(back);
        QCOMPARE(back->objectName(), QStringLiteral("Panel1"));
        for (int i = 0; i < 10; ++i) {
            QVERIFY(questions[std::size_t(i)]);
            QCOMPARE(questions[std::size_t(i)]->objectName(), QStringLiteral("Label%1").arg(i + 1));
            QCOMPARE(questions[std::size_t(i)]->parentWidget(), back);
        }
        // Label6 starts the second column at x 34 + 263 = 297, and Label10 is that column's fifth
        // row, at y 118 + 4 × 62 = 366.
        QCOMPARE(questions[0]->geometry(), QRect(34, 118, 150, 30));
        QCOMPARE(questions[4]->geometry(), QRect(34, 118 + 4 * 62, 150, 30));
        QCOMPARE(questions[5]->geometry(), QRect(297, 118, 150, 30));
        QCOMPARE(questions[9]->geometry(), QRect(297, 366, 150, 30));
        QCOMPARE(boxes.size(), 3);
        // The edits are numbered from 11, so the third one is Edit13, and it sits 2 × 60 = 120 to
        // the right of the first, at x 130.
        QCOMPARE(boxes[2]->objectName(), QStringLiteral("Edit13"));
        QCOMPARE(boxes[2]->geometry(), QRect(130, 10, 50, 20));
        // Kind::Custom still yields the Dial, with its exact rectangle and name.
        QVERIFY(dial);
        QCOMPARE(dial->geometry(), QRect(5, 6, 7, 8));
        QCOMPARE(dial->objectName(), QStringLiteral("Dial1"));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
