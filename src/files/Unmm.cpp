#include "files/Unmm.h"

#include "controls/VideoSurface.h"

#include "platform/Controls.h"
#include "platform/DataFiles.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/Unusual.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace files {

using namespace platform;

namespace {
// The pointer is hidden while a clip plays; this keeps the override stack even.
bool &cursorHidden()
{
    static bool hidden = false;
    return hidden;
}

void hideCursor()
{
    if (cursorHidden())
        return;
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    cursorHidden() = true;
}

void normalCursor()
{
    if (!cursorHidden())
        return;
    QGuiApplication::restoreOverrideCursor();
    cursorHidden() = false;
}

void focusCurrentScreen()
{
    if (auto *form = qobject_cast<Form *>(core::gameState().currentScreen.data()))
        form->activate();
}
} // namespace

QString cinemaHeading(const QString &language)
{
    if (language == QLatin1String("swe") || language == QLatin1String("dan"))
        return QStringLiteral("BIOGRAFEN");
    if (language == QLatin1String("nor"))
        return QStringLiteral("KINOEN");
    if (language == QLatin1String("ger"))
        return QStringLiteral("DAS KINO");
    return QStringLiteral("THE CINEMA");
}

TFMM::TFMM() : Form(QStringLiteral("TFMM"))
{
    setBounds(0, 0, 640, 480);
    setColor(Qt::black);
    buildLayout(this, {
        {"LNamn", Kind::Label, QRect(142, 64, 360, 31), QString(), {QStringLiteral("Merlin"), 27, true},
         QColor(0x80, 0x80, 0x80)},
        {"PDuk", Kind::Panel, QRect(162, 115, 320, 240), QString(), {}, Qt::white, Qt::black},
        {"LTitle", Kind::Label, QRect(120, 376, 400, 16), QString(), {QStringLiteral("Arial"), 16}, Qt::red},
    });
    LNamn = control<platform::Label>(this, "LNamn");
    PDuk = control<Panel>(this, "PDuk");
    LTitle = control<platform::Label>(this, "LTitle");
    LNamn->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LTitle->hide();
    LNamn->setCaption(cinemaHeading(core::systemSettings().language));
    TFilm = new Timer(this, 500, false);
    connect(TFilm, &Timer::timeout, this, &TFMM::TFilmTimer);
    centre();
}

void TFMM::setTitle(const QString &title) { LTitle->setCaption(QLatin1Char('\'') + title + QLatin1Char('\'')); }

void TFMM::setSmall()
{
    // A quarter less each way, centred where the full frame was.
    PDuk->setGeometry(PDuk->x() + 40, PDuk->y() + 30, 240, 180);
}

void TFMM::TFilmTimer()
{
    TFilm->stop();
    LTitle->show();
    QPointer<TFMM> self(this);
    if (DataFiles::exists(m_path)) {
        m_ending = playClip();
    } else {
        m_ending = MovieEnd::NotFound;
        waitSeconds(3);
    }
    if (self)
        close();
}

MovieEnd TFMM::playClip()
{
    auto *video = new controls::VideoSurface(PDuk);
    video->setGeometry(PDuk->rect());
    video->show();
    QAudioOutput audio; // outlives the player that plays into it
    QMediaPlayer player;
    audio.setMuted(!core::usual().soundSwitch());
    // Without a sound device there is nothing to play a sound track into: the clip
    // plays silent.
    if (!QMediaDevices::audioOutputs().isEmpty())
        player.setAudioOutput(&audio);
    player.setVideoSink(video->videoSink());

    MovieEnd result = MovieEnd::TimedOut;
    QEventLoop loop;
    const auto end = [&](MovieEnd how) {
        result = how;
        loop.quit();
    };
    // The clip's own length bounds the wait once it is known; before that a
    // fixed allowance does, so a clip that never starts cannot hold the game.
    Timer guard(nullptr, unknownLengthMs, true);
    connect(&guard, &Timer::timeout, &loop, [&] { end(MovieEnd::TimedOut); });
    connect(&player, &QMediaPlayer::durationChanged, &loop, [&](qint64 ms) {
        if (ms > 0)
            guard.setInterval(int(std::min<qint64>(ms + endMarginMs, 3600000)));
    });
    // The clip starts once its media is loaded: told to play while it still loads,
    // the player now and then never starts, and the screen stays black.
    bool started = false;
    const auto start = [&] {
        if (started)
            return;
        started = true;
        // A clip may come without a sound of its own beside it.
        if (!m_sound.isEmpty())
            core::usual().playEffect(m_sound);
        player.play();
        if (player.error() != QMediaPlayer::NoError)
            end(MovieEnd::Failed);
    };
    connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            end(MovieEnd::Finished);
        else if (status == QMediaPlayer::InvalidMedia)
            end(MovieEnd::Failed);
        else if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
            start();
    });
    connect(&player, &QMediaPlayer::errorOccurred, &loop, [&](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            end(MovieEnd::Failed);
    });
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);

    player.setSource(QUrl::fromLocalFile(m_path));
    if (player.error() != QMediaPlayer::NoError) {
        result = MovieEnd::Failed;
    } else {
        if (player.mediaStatus() == QMediaPlayer::LoadedMedia)
            start();
        if (result == MovieEnd::TimedOut)
            loop.exec();
    }
    player.stop();
    player.setVideoSink(nullptr);
    player.setAudioOutput(nullptr);
    delete video;
    return result;
}

void TFMM::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    busyWaitSeconds(1);
    normalCursor();
    core::usual().showPanels();
}

MovieEnd PlayMovie(const QString &name, const QString &title, const QString &sound, int size)
{
    const QString path = DataFiles::resolve(core::usual().moviePath(name));
    if (!DataFiles::exists(path)) {
        focusCurrentScreen();
        return MovieEnd::NotFound;
    }
    core::GameState &gs = core::gameState();
    // Restored, not set: a clip before the first room must not start the clock.
    const quint8 clockWas = gs.clockRunning;
    gs.clockRunning = 0;
    core::usual().hidePanels();
    hideCursor();

    QPointer<TFMM> screen = new TFMM;
    screen->setCloseAction(CloseAction::Free);
    screen->setMovie(path, sound);
    screen->setTitle(title);
    if (size == 2)
        screen->setSmall();
    MovieEnd ending = MovieEnd::Failed;
    TFMM *raw = screen;
    QObject::connect(raw, &Form::closed, raw, [&ending, raw] { ending = raw->ending(); });
    screen->TFilm->start();
    screen->showModal();

    gs.clockRunning = clockWas;
    normalCursor();
    focusCurrentScreen();
    return ending;
}

} // namespace files
