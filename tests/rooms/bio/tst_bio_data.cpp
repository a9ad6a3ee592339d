// The built film of the cinema room is the film its answers were taken from: as long as
// the table of its scenes, at its pace and size; and the hall leaves the screen and the
// marks' niches where the room puts them.
#include "rooms/number/bio/BioFilm.h"
#include "rooms/number/bio/BioRules.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

namespace bio = rooms::bio;

namespace {
QString built(const QString &relative) { return qEnvironmentVariable("ZP_GAME_DIR") + QLatin1Char('/') + relative; }
bool dark(const QImage &img, QPoint at) { return qGray(img.pixel(at)) < 24; }
} // namespace

class TestBioData : public QObject {
    Q_OBJECT
private slots:
    void theFilmIsTheTable()
    {
        QFile f(built("movie/camels.avi"));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray head = f.read(80);
        QCOMPARE(head.mid(0, 4), QByteArray("RIFF"));
        QCOMPARE(head.mid(8, 4), QByteArray("AVI "));
        QCOMPARE(head.mid(24, 4), QByteArray("avih"));
        // The main header: microseconds per frame, ..., total frames, ..., width, height.
        const auto word = [&head](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
        QCOMPARE(int(word(32)), 1000000 / bio::filmFps);
        QCOMPARE(int(word(48)), bio::filmFrames);
        QCOMPARE(int(word(64)), bio::filmWidth);
        QCOMPARE(int(word(68)), bio::filmHeight);
        // and the room, looking before it asks for it, finds it fit to show
        QVERIFY(rooms::BioRules::filmHeaderSound(head));
    }

    void theHallLeavesRoomForTheControls()
    {
        const QImage hall(built("pic/zarbio.bmp"));
        QCOMPARE(hall.size(), QSize(640, 480));
        // The screen's place is black, its frame is not; the marks' niches are dark inside.
        QVERIFY(dark(hall, QPoint(130 + 200, 43 + 150)));
        QVERIFY(!dark(hall, QPoint(130 - 5, 43 + 150)));
        for (int i = 0; i < 5; ++i)
            QVERIFY2(dark(hall, QPoint(19 + 27, 52 + 60 * i + 27)), qPrintable(QString("niche %1").arg(i + 1)));
    }
};

QTEST_GUILESS_MAIN(TestBioData)
#include "tst_bio_data.moc"
