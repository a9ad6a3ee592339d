// The game's films play in Qt Multimedia as the video screen plays them: the
// player loads each film of the manifest and shows its first frames at the size
// listed, and finds the sound track of the films that have one.
#include "helper_manifest.h"

#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

class TestVideo : public QObject {
    Q_OBJECT
private slots:
    void plays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sound");
        for (const manifest::Entry &e : manifest::read(QStringLiteral("videos")))
            QTest::addRow("%s", qPrintable(e.fields[0]))
                << e.fields[0] << QSize(e.fields[1].toInt(), e.fields[2].toInt()) << (e.fields.value(3) == QLatin1String("sound"));
    }
    void plays()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, sound);
        QMediaPlayer player;
        QVideoSink sink;
        player.setVideoSink(&sink);
        QSize shown;
        int frames = 0;
        connect(&sink, &QVideoSink::videoFrameChanged, this, [&](const QVideoFrame &frame) {
            if (frame.isValid()) {
                shown = frame.size();
                ++frames;
            }
        });
        QSignalSpy failed(&player, &QMediaPlayer::errorOccurred);
        player.setSource(QUrl::fromLocalFile(manifest::gameDir() + QStringLiteral("/movie/") + name + QStringLiteral(".avi")));
        player.play();
        // A few frames are enough: the film need not run to its end.
        QTRY_VERIFY2_WITH_TIMEOUT(frames >= 3 || !failed.isEmpty(), "no frame within 20 s", 20000);
        QVERIFY2(failed.isEmpty(), qPrintable(player.errorString()));
        QCOMPARE(shown, size);
        QCOMPARE(player.hasAudio(), sound);
        player.stop();
    }
};

QTEST_MAIN(TestVideo)
#include "tst_video_data.moc"
