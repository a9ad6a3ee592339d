// Every seed and every input that once broke a fuzz target, run through the
// same checks as the fuzzers, so that a fixed fault stays fixed.
#include "../../fuzz/entries/FuzzEntries.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Each row pairs a target name with one input file; the test feeds the file's bytes to that
// target's check, which returns an empty string when all is well or otherwise a text describing
// what broke.
class TestFuzzCases : public QObject {
    Q_OBJECT

private slots:
    void fuzzInput_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        // The inputs are read from the source tree, so the run needs its location in this
        // variable; without it the data function fails before adding any row.
        const QString source = qEnvironmentVariable("ZP_SOURCE_DIR");
        QVERIFY2(!source.isEmpty(), "ZP_SOURCE_DIR is not set");
        int seeds = 0;
        for (const QString &target : {QStringLiteral("textstore"), QStringLiteral("settings"), QStringLiteral("playerfile")}) {
            for (const QString &kind : {QStringLiteral("corpus"), QStringLiteral("cases")}) {
                const QDir dir(QStringLiteral("%1/fuzz/%2/%3").arg(source, kind, target));
                const QStringList names = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
                for (const QString &name : names) {
                    QTest::addRow("%s/%s/%s", qPrintable(target), qPrintable(kind), qPrintable(name))
                        << target << dir.filePath(name);
                    if (kind == QLatin1String("corpus"))
                        ++seeds;
                }
            }
        }
        // Only the seed corpus is counted, since the cases folders may be empty. A run that finds
        // no seed fails here, so a wrong source path cannot pass with zero rows.
        QVERIFY2(seeds > 0, "no seed corpus found under fuzz/corpus");
    }
    void fuzzInput()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const QByteArray bytes = file.readAll();
        // Any name other than textstore or settings goes to the player record check; the data
        // function only ever adds these three names.
        const QString broken = target == QLatin1String("textstore") ? fuzzentries::textStore(bytes)
                             : target == QLatin1String("settings")  ? fuzzentries::settingsRecord(bytes)
                                                                    : fuzzentries::playerRecord(bytes);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
    }
};

QTEST_GUILESS_MAIN(TestFuzzCases)
#include "tst_fuzzcases.moc"
