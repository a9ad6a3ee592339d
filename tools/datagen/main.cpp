// zp-datagen: builds the game's data folder from the sources in data/.
//   zp-datagen --data <data/> --out <game folder> --stamps <folder> --work <folder> [--threads N]
#include "Builder.h"
#include "Captions.h"
#include "Fonts.h"
#include "Icons.h"
#include "Paint.h"
#include "Pictures.h"
#include "Sounds.h"
#include "Texts.h"
#include "Videos.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <cstdio>

// Exits with 2 when a required folder option is missing, with 1 when setting up jobs throws or any
// job fails, and with 0 otherwise.
int main(int argc, char **argv)
{
    // Pictures are drawn with fonts, which needs a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The variable must be set before this line, because the platform plugin is chosen when the
    // application object is created.
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Builds the game data folder."));
    cli.addHelpOption();
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("The data sources."), QStringLiteral("folder"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The game folder to fill."), QStringLiteral("folder"));
    const QCommandLineOption stamps(QStringLiteral("stamps"), QStringLiteral("Where the stamps are kept."), QStringLiteral("folder"));
    const QCommandLineOption work(QStringLiteral("work"), QStringLiteral("Scratch space."), QStringLiteral("folder"));
    const QCommandLineOption threads(QStringLiteral("threads"), QStringLiteral("Jobs at once."), QStringLiteral("n"));
    cli.addOptions({data, out, stamps, work, threads});
    // process() handles --help and unknown options itself and exits before the checks below.
    cli.process(app);
    // --threads may be left out; the four folders may not.
    for (const auto &o : {data, out, stamps, work}) {
        if (!cli.isSet(o)) {
            std::fprintf(stderr, "zp-datagen: --%s is missing\n", qPrintable(o.names().first()));
            return 2;
        }
    }
    const QString dataDir = cli.value(data);
    QElapsedTimer clock;
    clock.start();
    datagen::Builder builder(cli.value(out), cli.value(stamps), cli.value(work));
    builder.setOwnedFolders({QStringLiteral("text"), QStringLiteral("pic"), QStringLiteral("sound"),
                             QStringLiteral("movie"), QStringLiteral("system"), QStringLiteral("desktop")});
    // This block only reads sources and queues jobs. A BuildError raised here stops the program
    // before any job runs.
    try {
        const auto fonts = datagen::readFontTable(dataDir);
        // Fonts are registered before any job is added, since drawing uses them.
        datagen::registerFonts(fonts);
        datagen::setMotifFolder(dataDir + QStringLiteral("/pic/motifs"));
        const auto captions = datagen::Captions::read(dataDir + QStringLiteral("/pic/captions.tsv"));
        datagen::addFontJobs(builder, fonts);
        datagen::addTextJobs(builder, dataDir);
        datagen::addSpeechJobs(builder, dataDir);
        datagen::addSoundJobs(builder, dataDir);
        datagen::addPictureJobs(builder, dataDir, captions);
        datagen::addVideoJobs(builder, dataDir);
        datagen::addIconJobs(builder);
    } catch (const datagen::BuildError &e) {
        std::fprintf(stderr, "zp-datagen: %s\n", qPrintable(e.message()));
        return 1;
    }
    // Without --threads, uses the machine's ideal thread count.
    const int n = cli.isSet(threads) ? cli.value(threads).toInt() : QThread::idealThreadCount();
    // Job failures come back in the report instead of being thrown, so every one of them is
    // printed and counted.
    const datagen::BuildReport report = builder.run(n);
    for (const QString &e : report.errors)
        std::fprintf(stderr, "zp-datagen: error: %s\n", qPrintable(e));
    std::printf("zp-datagen: %lld made, %lld up to date, %lld stale removed, %lld failed, %.1f s\n",
                qlonglong(report.built.size()), qlonglong(report.upToDate.size()), qlonglong(report.removed.size()),
                qlonglong(report.errors.size()), clock.elapsed() / 1000.0);
    return report.errors.isEmpty() ? 0 : 1;
}
