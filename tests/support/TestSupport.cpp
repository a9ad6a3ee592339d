/*
 * initTest puts the per-test globals back: game time speed, recorded messages, the message box
 * interceptor, the data file cache and the warning check. DataFolder builds a temporary folder in
 * the data folder's shape, which writeFile and writeText fill and which is deleted with the
 * object.
 */
#include "TestSupport.h"

#include "platform/DataFiles.h"
#include "platform/Time.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace testsupport {

QList<platform::Message> &messages()
{
    // There is one list for the whole test program, built on first use and emptied by initTest.
    static QList<platform::Message> m;
    return m;
}

void initTest(double speed)
{
    platform::TimeSource::instance().setSpeed(speed);
    messages().clear();
    platform::MessageBox::setInterceptor([](const platform::Message &m) { messages().append(m); });
    platform::DataFiles::clearCache();
    // QTest::failOnWarning lasts only for the current test function, so each test's init() must
    // call this again.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^missing content:")));
}

DataFolder::DataFolder()
{
    QDir d(m_dir.path());
    for (const char *sub : {"pic", "sound", "movie", "system", "text"})
        d.mkpath(QString::fromLatin1(sub));
    for (const char *lang : {"swe", "dan", "nor", "eng", "ger", "fre", "isl"})
        d.mkpath(QStringLiteral("text/") + QString::fromLatin1(lang));
}

QString DataFolder::path() const { return m_dir.path() + QLatin1Char('/'); }

void DataFolder::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString full = path() + relative;
    QDir().mkpath(QFileInfo(full).path());
    QFile f(full);
    // qFatal ends the whole test program at once instead of letting a test go on without its file.
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(full));
    f.write(bytes);
}

void DataFolder::writeText(const QString &lang, const QString &file, const QStringList &lines) const
{
    QByteArray bytes;
    for (const QString &l : lines) {
        bytes += l.toLatin1(); // fixtures use only Latin-1 letters, which Windows-1252 shares
        bytes += "\r\n";
    }
    writeFile(QStringLiteral("text/%1/%2").arg(lang, file), bytes);
}

} // namespace testsupport
