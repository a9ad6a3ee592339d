// Pictures and sounds read from files that cannot be trusted: cut short, never
// ending, far too large. Each is refused with a reason, quickly, and a picture
// is reported to the player as a missing one is.
#include "TestSupport.h"
#include "platform/Controls.h"
#include "platform/FileRead.h"
#include "platform/PictureFile.h"
#include "platform/WaveFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {
// Encodes a w by h image filled with one colour as BMP bytes in memory; every damaged picture
// below is cut from or altered from this one.
QByteArray bitmap(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(QColor(200, 150, 60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bytes;
}
} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Writes bytes under the temporary folder and returns the full path; when the file cannot be
    // opened, the path is still returned with nothing written.
    QString put(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return f.fileName();
    }

private slots:
    void init() { testsupport::initTest(); }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("why");
        // All the files are made once here in the data function, and the rows only name them.
        const QByteArray whole = bitmap(40, 30);
        put(QStringLiteral("whole.bmp"), whole);
        // Cutting the last 200 bytes keeps the header intact, so the loader can report the exact
        // shortfall.
        put(QStringLiteral("cut.bmp"), whole.left(whole.size() - 200));
        put(QStringLiteral("header.bmp"), whole.left(30));
        QByteArray lying = whole;
        lying[2] = char(0xff); // the header says the file is longer than it is
        lying[3] = char(0xff);
        put(QStringLiteral("lying.bmp"), lying);
        // A symbolic link to a device that never runs out of bytes; the loader must refuse it
        // without reading it to the end.
        QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("endless.bmp")));
        QFile huge(dir.filePath(QStringLiteral("huge.bmp")));
        if (huge.open(QIODevice::WriteOnly)) {
            // The start of a valid bitmap, followed by zeros up to one byte past
            // readLimit::picture.
            huge.write(whole.left(54));
            huge.resize(readLimit::picture + 1); // sparse: no time or disk spent
        }
        put(QStringLiteral("noise.bmp"), QByteArray("this is no picture at all"));
        QTest::newRow("a whole bitmap") << "whole.bmp" << int(PictureLoad::Ok) << "";
        QTest::newRow("rows cut off") << "cut.bmp" << int(PictureLoad::Damaged) << "200 bytes shorter than its header says";
        QTest::newRow("cut inside the header") << "header.bmp" << int(PictureLoad::Damaged) << "ends inside its header";
        QTest::newRow("a size it does not have") << "lying.bmp" << int(PictureLoad::Damaged) << "shorter than its header says";
        QTest::newRow("a link to an endless device") << "endless.bmp" << int(PictureLoad::Damaged) << "not an ordinary file";
        QTest::newRow("far larger than any picture") << "huge.bmp" << int(PictureLoad::Damaged) << "larger than";
        // An empty reason matches any error text, so this row checks only that the status is
        // Damaged.
        QTest::newRow("no picture") << "noise.bmp" << int(PictureLoad::Damaged) << "";
        // A missing file has its own status, apart from Damaged.
        QTest::newRow("missing") << "absent.bmp" << int(PictureLoad::Missing) << "no such file";
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QString, why);
        const PictureLoad loaded = loadPictureFile(dir.filePath(name));
        QCOMPARE(int(loaded.status), status);
        // Any status other than Ok must come with a null image, never a partial one.
        QCOMPARE(loaded.image.isNull(), status != PictureLoad::Ok);
        // The error text is printed when the expected reason is not in it.
        QVERIFY2(loaded.error.contains(why), qPrintable(loaded.error));
        if (status == PictureLoad::Ok)
            QCOMPARE(loaded.image.size(), QSize(40, 30));
    }

    // A picture cut short is reported as a missing one is: the player is told, and
    // the screen shows no half picture.
    void cutPictureIsSaid()
    {
        const QByteArray whole = bitmap(40, 30);
        const QString path = put(QStringLiteral("zar402.bmp"), whole.left(whole.size() / 2));
        // The load must log a warning matching this pattern, the form used for missing content; if
        // no such warning is logged, the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^missing content: picture .*zar402")));
        Image image;
        QVERIFY(!image.loadPicture(path));
        QVERIFY(image.picture().isNull());
        // Exactly one message is shown to the player, naming the file and calling it damaged.
        QCOMPARE(testsupport::messages().size(), 1);
        QVERIFY2(testsupport::messages().first().text.contains(QStringLiteral("zar402.bmp"))
                     && testsupport::messages().first().text.contains(QStringLiteral("damaged")),
                 qPrintable(testsupport::messages().first().text));
    }

    void soundThatNeverEndsIsRefused()
    {
        // The same kind of endless link, given to the wave reader, must be refused with the same
        // reason about the file's kind.
        QFile::link(QStringLiteral("/dev/zero"), dir.filePath(QStringLiteral("endless.wav")));
        const WaveParse parsed = WaveFile::load(dir.filePath(QStringLiteral("endless.wav")));
        QVERIFY(!parsed.ok);
        QVERIFY2(parsed.error.contains(QStringLiteral("not an ordinary file")), qPrintable(parsed.error));
    }
};

QTEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
