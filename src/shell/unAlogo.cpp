#include "shell/unAlogo.h"

#include "controls/MediaDevices.h"
#include "platform/Controls.h"
#include "platform/DataFiles.h"
#include "platform/Layout.h"
#include "platform/Painted.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/Unusual.h"

#include <QPointer>

namespace shell {

using namespace platform;

namespace {
// The device alias the film is opened under.
const QString filmAlias = QStringLiteral("AVI");

QString mediaCommand(const QString &text) { return controls::MediaDevices::instance().command(text); }
} // namespace

TFAlogo::TFAlogo() : Form(QStringLiteral("TFAlogo"))
{
    setColor(Qt::black);
    buildLayout(this, {
        {"PMovie", Kind::Panel, QRect(0, 0, filmWidth, filmHeight), QString(), {}, Qt::white, Qt::black},
    });
    PMovie = control<Panel>(this, "PMovie");
    Timer1 = new Timer(this, 4000, true);
    connect(Timer1, &Timer::timeout, this, &TFAlogo::Timer1Timer);
    connect(PMovie->events(), &InputEvents::mouseUp, this, [this] { PMovieMouseUp(); });
    connect(events(), &InputEvents::keyUp, this, &TFAlogo::FormKeyUp);
}

TFAlogo::~TFAlogo()
{
    // The film's picture lives on PMovie: the device must let go of it first.
    closeFilm();
}

void TFAlogo::showLogo()
{
    Stage &stage = Stage::instance();
    setBounds(0, 0, stage.screenWidth(), stage.screenHeight());
    PMovie->move((width() - filmWidth) / 2, (height() - filmHeight) / 2);
    m_aborted = false;
    show();
    activate();
    // The black screen comes first, at once; the tune and the film follow on the
    // next turn of the event loop, as bringing up the media player and the sound
    // output takes a moment that the first picture should not wait for.
    // A missing film is said at once, whether or not the logo stays to play it.
    const QString film = DataFiles::resolve(core::usual().moviePath(QStringLiteral("alogo")));
    const bool haveFilm = DataFiles::exists(film);
    if (!haveFilm)
        DataFiles::reportMissing(QStringLiteral("video"), DataFiles::normalise(film));
    whenPainted(this, this, [this, film, haveFilm] {
        if (m_aborted || !isVisible())
            return;
        core::usual().playEffect(QStringLiteral("zare2"));
        if (haveFilm)
            startFilm(film);
    });

    QPointer<TFAlogo> self(this);
    waitMilliseconds(logoMilliseconds);
    if (!self || m_aborted)
        return;
    mediaCommand(QStringLiteral("close all"));
    m_filmOpen = false;
    m_filmRunning = false;
    close();
}

void TFAlogo::startFilm(const QString &path)
{
    if (mediaCommand(QStringLiteral("open \"%1\" type avivideo alias %2").arg(path, filmAlias)).isEmpty())
        return;
    m_filmOpen = true;
    controls::MediaDevices::instance().setDisplay(filmAlias, PMovie);
    mediaCommand(QStringLiteral("play %1").arg(filmAlias));
    m_filmRunning = true;
}

void TFAlogo::closeFilm()
{
    if (m_filmRunning)
        mediaCommand(QStringLiteral("stop %1").arg(filmAlias));
    m_filmRunning = false;
    if (m_filmOpen)
        mediaCommand(QStringLiteral("close %1").arg(filmAlias));
    m_filmOpen = false;
}

void TFAlogo::PMovieMouseUp()
{
    if (!isVisible())
        return;
    m_aborted = true;
    close();
}

void TFAlogo::FormKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(key);
    Q_UNUSED(shift);
    PMovieMouseUp();
}

void TFAlogo::Timer1Timer() { Timer1->stop(); }

void TFAlogo::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    // Stopped, not left running behind a hidden screen.
    closeFilm();
}

} // namespace shell
