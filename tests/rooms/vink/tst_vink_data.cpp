// The built pictures of the angle room fit the room: the verdict niches, the picture's
// place and the wells of the reference angles lie where the room puts its controls, and
// the two verdicts tell right from wrong by their colour.
#include "rooms/geometry/vink/VinkLook.h"

#include <QImage>
#include <QTest>

namespace look = rooms::vinklook;

namespace {
QImage built(const QString &name)
{
    return QImage(qEnvironmentVariable("ZP_GAME_DIR") + QStringLiteral("/pic/") + name + QStringLiteral(".bmp"));
}
bool dark(const QImage &img, QPoint at) { return qGray(img.pixel(at)) < 24; }
} // namespace

class TestVinkData : public QObject {
    Q_OBJECT
private slots:
    void wallLeavesRoomForTheControls()
    {
        const QImage wall = built("zarvink");
        QCOMPARE(wall.size(), QSize(640, 480));
        // Six niches down the left, 62 pixels apart, dark inside.
        for (int i = 0; i < 6; ++i)
            QVERIFY2(dark(wall, QPoint(23 + 27, 48 + 62 * i + 27)), qPrintable(QString("niche %1").arg(i + 1)));
        // The picture's place is black, its frame is not.
        QVERIFY(dark(wall, QPoint(122 + 190, 48 + 170)));
        QVERIFY(!dark(wall, QPoint(122 - 6, 48 + 170)));
        // A black well for each reference angle.
        for (int top : {48, 140, 230, 318})
            QVERIFY(dark(wall, QPoint(550 + 40, top + 35)));
    }

    void verdictsTellRightFromWrong()
    {
        const QImage right = built("zar507");
        const QImage wrong = built("zar507g");
        QCOMPARE(right.size(), QSize(54, 54));
        QCOMPARE(wrong.size(), QSize(54, 54));
        const QColor r = right.pixelColor(4, 50);
        const QColor w = wrong.pixelColor(4, 50);
        QVERIFY(r.green() > r.red());
        QVERIFY(w.red() > w.green());
    }
};

QTEST_MAIN(TestVinkData)
#include "tst_vink_data.moc"
