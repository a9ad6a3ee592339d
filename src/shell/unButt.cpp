/*
 * Builds the side-panel button as a flashing two-picture media box tied to the side panel that the
 * usual services hold. A press toggles that panel, plays a sound, records the choice in
 * m_sidePanelShown and hands the keyboard back to the screen in front. Hiding the button hides the
 * panel, and showing the button shows the panel again only if the player had it out. The button's
 * face follows the panel: picture 1 while it is out, picture 2 while it is away.
 */
#include "shell/unButt.h"

#include "controls/Mbox.h"
#include "platform/Stage.h"
#include "core/GameState.h"
#include "core/Unusual.h"
#include "shell/unButts.h"

#include <QPointer>

namespace shell {

using namespace platform;

namespace {
// The press of the button flashes over about a fifth of a second.
constexpr int flashSpeed = 23;
} // namespace

TFButt::TFButt() : Form(QStringLiteral("TFButt"))
{
    setColor(Qt::black);
    setStayOnTop(true);
    setFocusPolicy(Qt::NoFocus);
    resize(buttonWidth, buttonHeight);
    MB1 = new TMediaBox(this);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->setGeometry(0, 0, 52, 65);
    MB1->setBevelWidth(0);
    MB1->setTransformType(ttflash);
    MB1->setSpeed(flashSpeed);
    keepKeyboardAway(this);
    connect(MB1, &TMediaBox::mouseMove, this, &TFButt::MB1MouseMove);
    connect(MB1, &TMediaBox::mouseDown, this, &TFButt::MB1MouseDown);

    // FormCreate: the richer faces where the screen has the colours for them.
    const bool high = core::gameState().highColour != 0;
    core::TFUsual &usual = core::usual();
    MB1->loadPicture1(usual.picturePath(QLatin1String(high ? "zar413c" : "zar413a")));
    MB1->loadPicture2(usual.picturePath(QLatin1String(high ? "zar413d" : "zar413b")));
    MB1->setImageShown(2); // the column starts away
}

platform::Form *TFButt::sidePanel() const { return core::usual().sidePanel(); }

int TFButt::media() const { return MB1->imageShown(); }

void TFButt::setMedia(int state)
{
    // Only 1 and 2 are faces. A request for the face already shown, or one that arrives during a
    // flash, is dropped, so SwitchPicture never toggles the wrong way.
    if ((state == 1 || state == 2) && state != MB1->imageShown() && !MB1->switching())
        MB1->SwitchPicture();
}

void TFButt::formShow()
{
    const QPoint o = Stage::instance().playOrigin();
    // Right edge sits 12 pixels inside the 640-wide play area: with buttonWidth 52 the left edge
    // is origin x + 576.
    setBounds(o.x() + 640 - 12 - buttonWidth, o.y() + 405, buttonWidth, buttonHeight);
}

void TFButt::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    platform::Form *panel = sidePanel();
    if (m_sidePanelShown && panel && !panel->isVisible())
        panel->show();
}

void TFButt::hideEvent(QHideEvent *event)
{
    Form::hideEvent(event);
    platform::Form *panel = sidePanel();
    if (panel && panel->isVisible())
        panel->hide();
}

void TFButt::MB1MouseMove()
{
    const platform::Form *panel = sidePanel();
    setMedia(panel && panel->isVisible() ? 1 : 2);
}

void TFButt::MB1MouseDown()
{
    platform::Form *panel = sidePanel();
    if (!panel)
        return;
    const bool show = !panel->isVisible();
    // If this form is deleted while setMedia switches the picture, the QPointer goes null and the
    // handler stops before touching members.
    QPointer<TFButt> self(this);
    setMedia(show ? 1 : 2);
    if (!self)
        return;
    if (show) {
        core::usual().playEffect(QStringLiteral("panelup"));
        m_sidePanelShown = true;
        panel->show();
    } else {
        core::usual().playEffect(QStringLiteral("paneldn"));
        m_sidePanelShown = false;
        panel->hide();
    }
    focusCurrentScreen();
}

} // namespace shell
