#include "shell/Unkarta.h"

#include "controls/LblEffct.h"
#include "platform/Controls.h"
#include "platform/DataFiles.h"
#include "platform/Layout.h"
#include "platform/Time.h"
#include "shell/GoldLabels.h"
#include "shell/PyramidPlaces.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QKeyEvent>
#include <QPointer>

namespace shell {

using namespace platform;

TFKarta::TFKarta() : Form(QStringLiteral("TFKarta"))
{
    setBounds(0, 0, 640, 480);
    setColor(Qt::black);
    setStayOnTop(true);
    setCaption(QStringLiteral("KARTAN"));
    buildLayout(this, {
        {"IBild", Kind::Image, QRect(0, 0, 640, 480)},
    });
    // The captions stand half on the night sky, half on the sunlit stones: they
    // carry the shadow of the title to stay readable on both. The title keeps its
    // accents clear of the frame's border (10 px) and its letters above the apex;
    // the time stands clear of the "X" on chamber 63.
    const char *comic = "Comic Sans MS";
    buildEffectLabels(this, {
        {"LNamn", QRect(20, 14, 600, 40), comic, 27, Qt::AlignHCenter | Qt::AlignTop},
        {"LRoom", QRect(50, 85, 280, 32), comic, 21},
        {"LnRoom", QRect(50, 135, 120, 32), comic, 21},
        {"LRest", QRect(346, 85, 250, 32), comic, 21},
        {"LClock", QRect(392, 135, 160, 32), comic, 21},
    });
    buildLayout(this, {
        {"LLeget", Kind::Label, QRect(0, 0, 40, 60), QStringLiteral("X"), {QStringLiteral("DomCasual BT"), 48},
         QColor(230, 40, 30)},
    });
    IBild = control<Image>(this, "IBild");
    LRoom = control<TLabelEffect>(this, "LRoom");
    LnRoom = control<TLabelEffect>(this, "LnRoom");
    LRest = control<TLabelEffect>(this, "LRest");
    LClock = control<TLabelEffect>(this, "LClock");
    LNamn = control<TLabelEffect>(this, "LNamn");
    LNamn->setCaption(QStringLiteral("KARTAN"));
    LLeget = control<platform::Label>(this, "LLeget");
    LLeget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LLeget->adjustSize();
    LLeget->hide();
    // A click anywhere closes the map: the labels let it through to the picture.
    LLeget->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The lettering is plain on a screen of 256 colours.
    for (TLabelEffect *l : {LNamn, LRoom, LnRoom, LRest, LClock})
        goldLook(l, core::gameState().highColour != 0);

    Timer1 = new Timer(this, 1000, false);
    connect(Timer1, &Timer::timeout, this, &TFKarta::Timer1Timer);
    connect(events(), &InputEvents::keyDown, this, &TFKarta::FormKeyDown);
    connect(IBild->events(), &InputEvents::mouseDown, this, &TFKarta::IBildMouseDown);
    // Installed after the form's own input handling, so it sees the keys first.
    installEventFilter(this);

    // FormCreate
    IBild->loadPicture(core::usual().picturePath(QStringLiteral("zar211")));
    centre();
}

void TFKarta::showMap()
{
    QPointer<QWidget> screen = core::gameState().currentScreen;
    const int top = screen ? screen->y() : 0;
    if (screen)
        screen->move(screen->x(), 1500);
    auto *map = new TFKarta;
    map->setCloseAction(CloseAction::Free);
    map->showModal();
    if (!screen)
        return;
    screen->move(screen->x(), top);
    if (auto *form = qobject_cast<Form *>(screen.data()))
        form->activate();
}

void TFKarta::loadTexts()
{
    const QString path = core::usual().textPath(QStringLiteral("files.txt"));
    if (const core::TextStore::LoadStatus status = MText.load(DataFiles::resolve(path)); !status) {
        core::TFUsual::reportTextFailure(path, status);
        return;
    }
    const QString key = QStringLiteral("RTresttid");
    if (const auto at = MText.find(key))
        m_cursor = *at;
    else
        DataFiles::reportMissing(QStringLiteral("text key"), QStringLiteral("files.txt: ") + key);
}

void TFKarta::formShow()
{
    core::GameState &gs = core::gameState();
    core::usual().hidePanels();
    loadTexts();
    LNamn->setCaption(MText.line(m_cursor));
    LRest->setCaption(MText.line(m_cursor + 1));
    LRoom->setCaption(MText.line(m_cursor + 2));
    LnRoom->setCaption(QString::number(gs.roomNumber));
    core::usual().playEffect(QStringLiteral("mysko2"));
    if (const auto mark = roomMark(PyramidPicture::Map, gs.roomNumber)) {
        LLeget->move(*mark);
        LLeget->show();
    }
    Timer1Timer();
    Timer1->start();
}

void TFKarta::Timer1Timer() { LClock->setCaption(remainingTimeText()); }

bool TFKarta::eventFilter(QObject *watched, QEvent *event)
{
    // F4 held down repeats: that is the key that opened the map, not a request to close it.
    if (watched == this && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return true;
    return Form::eventFilter(watched, event);
}

void TFKarta::FormKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    key = 0;
    close();
}

void TFKarta::IBildMouseDown() { close(); }

void TFKarta::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    Timer1->stop();
    IBild->clearPicture();
    core::usual().showPanels();
    core::screens().stepSidePanelHighlight();
}

} // namespace shell
