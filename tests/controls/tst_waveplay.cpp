/*
 * Tests for TPlayerWave, the sound player control: the flag word built from source, loop and
 * async, its defaults, the requests it sends, and whether Play() waits. init() installs a
 * SoundRecorder as the global SoundOutput, so every Play() becomes a recorded request, and
 * cleanup() removes it again. SlowOutput replaces the recorder in one test: it reports the end of
 * its sound after 50 ms, so a blocking Play() can be told apart from one that returns at once.
 */
#include "TestSupport.h"
#include "controls/WavePlay.h"
#include "platform/SoundOutput.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using platform::SoundOutput;
using platform::SoundRecorder;
using platform::SoundRequest;

namespace {
// An output whose sound lasts until it says so: shows whether Play() waits.
class SlowOutput : public SoundOutput {
public:
    bool playing = false;
    bool play(const SoundRequest &) override
    {
        playing = true;
        // The timer takes this output as its context, so it is dropped if the output is destroyed
        // first, and finished() is emitted from the event loop.
        QTimer::singleShot(50, this, [this] {
            playing = false;
            emit finished();
        });
        return true;
    }
    void stop() override { playing = false; }
    bool isPlaying() const override { return playing; }
    // Reports 10 seconds left while the sound really ends after 50 ms. A Play() that slept for the
    // reported time would break the 5000 ms bound checked below.
    qint64 remainingMs() const override { return 10000; }
};
} // namespace

class TestWavePlay : public QObject {
    Q_OBJECT
    SoundRecorder recorder;

private slots:
    void init()
    {
        testsupport::initTest();
        recorder.clear();
        SoundOutput::setInstance(&recorder);
    }
    void cleanup() { SoundOutput::setInstance(nullptr); }

    void flags_data()
    {
        QTest::addColumn<int>("where");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<bool>("async");
        QTest::addColumn<unsigned>("flags");
        // Base flags are 0x20000 for a file, 0x40004 for a resource and 0x4 for memory. Async adds
        // 0x1 and loop adds 0x8: for example, memory, loop and async give 0x4 | 0x8 | 0x1 = 0xD.
        QTest::newRow("file") << int(wwInFile) << false << false << 0x20000u;
        QTest::newRow("file async (the services' player)") << int(wwInFile) << false << true << 0x20001u;
        QTest::newRow("file loop async") << int(wwInFile) << true << true << 0x20009u;
        QTest::newRow("resource") << int(wwInResource) << false << false << 0x40004u;
        QTest::newRow("resource loop") << int(wwInResource) << true << false << 0x4000Cu;
        QTest::newRow("memory") << int(wwInRAM) << false << false << 0x4u;
        QTest::newRow("memory loop async") << int(wwInRAM) << true << true << 0xDu;
    }
    void flags()
    {
        QFETCH(int, where);
        QFETCH(bool, loop);
        QFETCH(bool, async);
        QFETCH(unsigned, flags);
        TPlayerWave p;
        p.setWhereWave(TWhereWave(where));
        p.setLoop(loop);
        p.setAsync(async);
        QCOMPARE(p.flags(), flags);
        // Never the "no default sound" flag (2).
        QVERIFY(!(p.flags() & 0x2));
    }

    void defaults()
    {
        TPlayerWave p;
        QCOMPARE(p.WhereWave(), wwInFile);
        QVERIFY(!p.Loop());
        QVERIFY(!p.Async());
        QVERIFY(p.WaveName().isEmpty());
    }

    void playsFromEachPlace()
    {
        TPlayerWave p;
        p.setAsync(true);
        p.setWaveName("/data/sound/klick.wav");
        QVERIFY(p.Play());
        QCOMPARE(recorder.requests().last().name, QStringLiteral("/data/sound/klick.wav"));
        QVERIFY(!recorder.requests().last().fromMemory);

        const QByteArray image("RIFF....WAVE");
        p.setWhereWave(wwInRAM);
        p.setWaveName("held");
        p.setImage(image);
        p.setLoop(true);
        QVERIFY(p.Play());
        QCOMPARE(recorder.requests().last().image, image);
        QVERIFY(recorder.requests().last().fromMemory);
        QVERIFY(recorder.requests().last().loop);

        // Resources are Qt's: any file compiled into the program will do here.
        QDirIterator it(":/", QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(it.hasNext());
        const QString resource = it.next();
        p.setWhereWave(wwInResource);
        p.setLoop(false);
        // The resource is named without its ":/" prefix. The request below carries the full ":/"
        // path, and its image holds the resource's bytes.
        p.setWaveName(resource.mid(2)); // without ":/", as a resource name is given
        QVERIFY(p.Play());
        QCOMPARE(recorder.requests().last().name, resource);
        QFile f(resource);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(recorder.requests().last().image, f.readAll());

        // A resource that does not exist is still requested, but with an empty image. The return
        // value of Play() is not checked here.
        p.setWaveName("no/such/resource");
        p.Play();
        QVERIFY(recorder.requests().last().image.isEmpty());
    }

    void playReturnsTheOutputsAnswer()
    {
        TPlayerWave p;
        p.setAsync(true);
        p.setWaveName("a.wav");
        // When the recorder refuses a request, Play() returns false.
        recorder.setAccepting(false);
        QVERIFY(!p.Play());
        recorder.setAccepting(true);
        QVERIFY(p.Play());
    }

    void withoutAsyncPlayReturnsWhenTheSoundEnds()
    {
        SlowOutput slow;
        SoundOutput::setInstance(&slow);
        TPlayerWave p;
        p.setWaveName("long.wav");
        QElapsedTimer t;
        t.start();
        QVERIFY(p.Play());
        // Without async, Play() returns only after the 50 ms sound has finished, so nothing is
        // playing any more.
        QVERIFY(!slow.isPlaying());

        // A looping sound would never end: Play() must not wait for it.
        p.setLoop(true);
        // With loop on, Play() returns while the sound is still playing.
        QVERIFY(p.Play());
        QVERIFY(slow.isPlaying());
        QVERIFY(t.elapsed() < 5000);
        p.Stop();
        QVERIFY(!slow.isPlaying());
    }
};

QTEST_MAIN(TestWavePlay)
#include "tst_waveplay.moc"
