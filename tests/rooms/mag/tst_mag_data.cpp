// The built picture of the magic-square room fits the room: the square's frame and the
// nine slots of the pool lie where the room puts its cells and digits.
#include <QImage>
#include <QTest>

namespace {
QImage built(const QString &name)
{
    return QImage(qEnvironmentVariable("ZP_GAME_DIR") + QStringLiteral("/pic/") + name + QStringLiteral(".bmp"));
}
bool dark(const QImage &img, QPoint at) { return qGray(img.pixel(at)) < 40; }
} // namespace

class TestMagData : public QObject {
    Q_OBJECT
private slots:
    void pictureFitsTheSquareAndThePool()
    {
        const QImage img = built("zar403");
        QCOMPARE(img.size(), QSize(640, 480));
        // The tablet's border runs round the square, which is dark inside.
        QVERIFY(dark(img, QPoint(188 + 126, 100 + 120)));
        QVERIFY(!dark(img, QPoint(188 - 10, 100 + 120)));
        QVERIFY(!dark(img, QPoint(188 + 126, 100 + 241 + 10)));
        // Each digit of the pool has its slot, with its strokes beside it.
        for (int top : {58, 98, 140, 178, 218, 258, 298, 338, 378}) {
            QVERIFY(dark(img, QPoint(520 + 22, top + 19)));
            bool strokes = false;
            for (int x = 486; x < 510 && !strokes; ++x)
                for (int y = top + 8; y < top + 30 && !strokes; ++y)
                    strokes = !dark(img, QPoint(x, y));
            QVERIFY2(strokes, qPrintable(QString("no strokes beside the slot at %1").arg(top)));
        }
    }
};

QTEST_MAIN(TestMagData)
#include "tst_mag_data.moc"
