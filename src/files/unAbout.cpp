/*
 * Shows a small modal box with the game's title, its version line and a looping animated logo on a
 * dark panel, and closes it on any key or mouse press. ShowAbout creates the box, runs it modally
 * and then reactivates the screen that was in front, if that screen still stands. formShow loads
 * the version caption and the logo bitmap and starts the animation at the slow interval.
 * ALogoFrameChange picks the interval on every frame, and formClose stops the animation before the
 * form is freed.
 */
#include "files/unAbout.h"

#include "controls/Anim32.h"
#include "platform/Controls.h"
#include "platform/Layout.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "core/Version.h"

#include <QPointer>

namespace files {

using namespace platform;

namespace {
const QColor panelColour(24, 18, 12);
} // namespace

TFAbout::TFAbout() : Form(QStringLiteral("TFAbout"))
{
    setBounds(0, 0, 335, 291);
    setColor(Qt::black);
    setStayOnTop(true);
    const QColor gold = windowsColor(4764897);
    buildLayout(this, {
        {"Panel1", Kind::Panel, QRect(0, 0, 335, 291), {}, {}, Qt::white, panelColour, nullptr, Panel1},
        {"LTitle", Kind::Label, QRect(0, 40, 335, 34), QStringLiteral("ZARETHON PYRAMID"), {QStringLiteral("Merlin"), 22},
         gold, Qt::transparent, "Panel1", LTitle},
        {"ALogo", Kind::Custom, QRect(115, 100, 100, 110), {}, {}, Qt::white, Qt::transparent, "Panel1", ALogo},
        {"LVers", Kind::Label, QRect(0, 236, 335, 18), {}, {QStringLiteral("Arial"), 13}, QColor(0xD2, 0xB4, 0x78),
         Qt::transparent, "Panel1", LVers},
    });
    Panel1->setBevel(Bevel::Raised);
    for (platform::Label *l : {LTitle, LVers})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ALogo->setDeltaX(100);
    ALogo->setLoop(true);
    // The logo stands on the panel, not in a black box.
    ALogo->setTransparentColor(Qt::black);
    // Filling the logo's background with the panel's colour lets the black made transparent above
    // show the panel rather than a box.
    ALogo->setColor(panelColour);
    connect(ALogo, &TAnimate::frameChange, this, &TFAbout::ALogoFrameChange);
    // Setting the key to 0 consumes it, so no key press reaches anything behind the box.
    connect(events(), &InputEvents::keyDown, this, [this](int &key, ShiftState) {
        key = 0;
        anyInput();
    });
    // Presses on the form and on each of its visible children close the box; the logo has its own
    // mouseDown signal, so it is connected separately below.
    for (InputEvents *e : {events(), Panel1->events(), LTitle->events(), LVers->events()})
        connect(e, &InputEvents::mouseDown, this, &TFAbout::anyInput);
    connect(ALogo, &TAnimate::mouseDown, this, &TFAbout::anyInput);
    centre();
}

void TFAbout::ShowAbout()
{
    // The QPointer is taken before the modal run, so if that screen is destroyed while the box is
    // up, data() gives null and the cast and check below skip it.
    QPointer<QWidget> front = core::gameState().currentScreen;
    auto *about = new TFAbout;
    about->setCloseAction(CloseAction::Free);
    about->showModal();
    auto *form = qobject_cast<Form *>(front.data());
    if (form && form->isVisible() && !form->isClosing())
        form->activate();
}

void TFAbout::formShow()
{
    LVers->setCaption(core::versionLine());
    ALogo->loadBitmap(core::usual().picturePath(QStringLiteral("Alogo")));
    ALogo->setInterval(slowInterval);
    ALogo->First();
    ALogo->Play();
}

// Runs on each frame change, so when the loop starts over the first frames slow down again: frame
// 10 gets 120 ms and frame 30 gets 40 ms.
void TFAbout::ALogoFrameChange() { ALogo->setInterval(ALogo->frame() < slowFrames ? slowInterval : fastInterval); }

void TFAbout::anyInput() { close(); }

void TFAbout::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    ALogo->Stop();
}

} // namespace files
