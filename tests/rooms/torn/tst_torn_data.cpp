// The built pictures of the disc tower show what their names say, where the room
// expects it: each disc of a tower picture at its height and with its width, largest
// at the bottom, and each ring picture's disc where the room lifts it.
#include "rooms/number/torn/TornLook.h"
#include "rooms/number/torn/TornRules.h"

#include <QImage>
#include <QTest>

using namespace rooms;
namespace look = rooms::tornlook;

namespace {
QImage built(const QString &name)
{
    return QImage(qEnvironmentVariable("ZP_GAME_DIR") + QStringLiteral("/pic/") + name + QStringLiteral(".bmp"));
}
bool dark(const QImage &img, int x, int y) { return qGray(img.pixel(x, y)) < 12; }
} // namespace

class TestTornData : public QObject {
    Q_OBJECT
private slots:
    void towersShowTheirDiscs()
    {
        for (unsigned set = 0; set < 32; ++set) {
            const QString name = TornRules::towerPicture(set);
            const QImage img = built(name);
            QVERIFY2(!img.isNull(), qPrintable(name));
            QCOMPARE(img.size(), QSize(look::towerWidth, look::towerHeight));
            int position = 0;
            for (int d = 1; d <= 5; ++d) {
                if (!(set & (1u << (d - 1))))
                    continue;
                ++position;
                const int y = look::discTop(position) + 13; // on the disc's painted side
                const int half = look::discWidth(d) / 2;
                QVERIFY2(!dark(img, look::pegX - half + 3, y) && !dark(img, look::pegX + half - 3, y),
                         qPrintable(QString("%1: disc %2 at position %3").arg(name).arg(d).arg(position)));
                QVERIFY2(dark(img, look::pegX - half - 4, y) && dark(img, look::pegX + half + 4, y),
                         qPrintable(QString("%1: disc %2 is wider than it should be").arg(name).arg(d)));
            }
            // Above the top disc only the peg stands: nothing beside it.
            const int above = look::discTop(position + 1) + 13;
            if (position < 5)
                QVERIFY2(dark(img, look::pegX - 30, above) && dark(img, look::pegX + 30, above), qPrintable(name));
            // The step is under every tower.
            QVERIFY(!dark(img, 40, look::stepTop + 10));
        }
    }

    void ringsHangWhereTheRoomLiftsThem()
    {
        for (int d = 1; d <= 5; ++d) {
            const QImage img = built(TornRules::ringPicture(d));
            QVERIFY(!img.isNull());
            QCOMPARE(img.size(), QSize(look::ringWidth, look::ringHeight));
            // The room leaves out the colour of the bottom-left pixel: the black ground.
            QCOMPARE(QColor(img.pixel(0, img.height() - 1)), QColor(Qt::black));
            const int y = look::ringDiscTop + 13;
            const int half = look::discWidth(d) / 2;
            QVERIFY(!dark(img, look::ringWidth / 2 - half + 3, y));
            QVERIFY(dark(img, look::ringWidth / 2 - half - 4, y));
            QVERIFY(dark(img, look::ringWidth / 2, 3));
        }
    }
};

QTEST_MAIN(TestTornData)
#include "tst_torn_data.moc"
