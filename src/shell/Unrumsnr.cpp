#include "shell/Unrumsnr.h"

#include "platform/Controls.h"
#include "platform/Layout.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QPointer>

namespace shell {

using namespace platform;

TFRumsNr::TFRumsNr() : Form(QStringLiteral("TFRumsNr"))
{
    setBounds(0, 0, 127, 183);
    setColor(Qt::black);
    setStayOnTop(true);
    setFocusPolicy(Qt::NoFocus);
    const QString times = QStringLiteral("Times New Roman");
    buildLayout(this, {
        {"Image1", Kind::Image, QRect(0, 0, 78, 28)},
        {"LRumsnr", Kind::Label, QRect(0, 4, 78, 20), QStringLiteral(" Rum "), {times, 15}, Qt::black},
        {"PRumsnr", Kind::Panel, QRect(0, 0, 78, 28), QStringLiteral(" Rum "), {times, 16}, QColor(0x80, 0x80, 0x80),
         Qt::black},
    });
    Image1 = control<Image>(this, "Image1");
    LRumsnr = control<platform::Label>(this, "LRumsnr");
    PRumsnr = control<Panel>(this, "PRumsnr");
    LRumsnr->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // FormCreate: the plaque where the screen has the colours for it; the panel
    // covers the label otherwise, as a panel covers any label beneath it.
    const bool high = core::gameState().highColour;
    if (high) {
        PRumsnr->hide();
        Image1->loadPicture(core::usual().picturePath(QStringLiteral("zar405")));
        LRumsnr->raise();
    } else {
        Image1->hide();
        PRumsnr->raise();
    }

    for (InputEvents *e : {Image1->events(), LRumsnr->events(), PRumsnr->events()})
        connect(e, &InputEvents::mouseDown, this, &TFRumsNr::PRumsnrMouseDown);
}

void TFRumsNr::setRoomCaption(const QString &caption)
{
    LRumsnr->setCaption(caption);
    PRumsnr->setCaption(caption);
}

QString TFRumsNr::roomCaption() const { return LRumsnr->caption(); }

void TFRumsNr::PRumsnrMouseDown()
{
    core::screens().showAbout();
    // The about box is modal; the screen that was in front may have gone meanwhile.
    QPointer<QWidget> screen = core::gameState().currentScreen;
    if (auto *form = qobject_cast<Form *>(screen.data()))
        form->activate();
}

} // namespace shell
