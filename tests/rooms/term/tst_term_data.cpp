// The built pictures of the units room and the lottery fit the places the screens give
// them: the marks tell right from wrong, the strip holds its frames, the sheet stays light
// where the rows are written and the lottery's board stays dark under its lines.
#include "rooms/number/term/TermLook.h"

#include <QImage>
#include <QTest>

namespace look = rooms::termlook;

namespace {
QImage built(const QString &name)
{
    return QImage(qEnvironmentVariable("ZP_GAME_DIR") + QStringLiteral("/pic/") + name + QStringLiteral(".bmp"));
}
} // namespace

class TestTermData : public QObject {
    Q_OBJECT
private slots:
    void marksTellRightFromWrong()
    {
        const QImage right = built("zar515");
        const QImage wrong = built("zar515g");
        QCOMPARE(right.size(), look::markSize);
        QCOMPARE(wrong.size(), look::markSize);
        const QColor r = right.pixelColor(3, 3);
        const QColor w = wrong.pixelColor(3, 3);
        QVERIFY(r.green() > r.red());
        QVERIFY(w.red() > w.green());
    }

    void picturesFitTheirPlaces()
    {
        QCOMPARE(built("zarterma").size(),
                 QSize(look::scribeRect.width() * look::scribeFrames, look::scribeRect.height()));
        QCOMPARE(built("zar411a").size(), look::frameRect.size());
        QCOMPARE(built("zar218").size(), look::buttonRect.size());
        // The rows' text is dark on the light sheet; the lottery's lines are light on dark.
        const QImage wall = built("zarterm");
        QCOMPARE(wall.size(), QSize(640, 480));
        for (int i = 1; i <= 10; ++i) {
            QVERIFY2(qGray(wall.pixel(look::questionLeft + 60, look::rowTop(i) + 16)) > 150, qPrintable(QString::number(i)));
            QVERIFY2(qGray(wall.pixel(look::answerLeft + 60, look::rowTop(i) + 16)) > 150, qPrintable(QString::number(i)));
        }
        const QImage hall = built("zarlott");
        QCOMPARE(hall.size(), QSize(640, 480));
        for (int y : {150, 190, 245, 280, 326})
            QVERIFY2(qGray(hall.pixel(320, y)) < 40, qPrintable(QString::number(y)));
        // The frame's window under the wheel's number is dark for the yellow digits.
        const QImage frame = built("zar411a");
        QVERIFY(qGray(frame.pixel(look::numberRect.center() - look::frameRect.topLeft())) < 60);
    }
};

QTEST_MAIN(TestTermData)
#include "tst_term_data.moc"
