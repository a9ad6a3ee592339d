/*
 * Shows an about screen: a header panel with the game's title, a version line, a web-link label
 * and an icon, above a read-only scrolling page of facts. ShowInfo makes one form, marks it to be
 * freed when it closes, fills the page and title through loadFacts, shows it modally and then
 * gives the focus back to the screen that was in front. formShow puts the link on the header and
 * scrolls the page to its top, and formActivate focuses the page. Return or Escape closes the
 * screen, as does a press and release on the icon, and closing resets the side panel's media to 1.
 */
#include "files/Uninfo.h"

#include "controls/unWeb.h"
#include "platform/Controls.h"
#include "platform/DataFiles.h"
#include "platform/Layout.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/TextStore.h"
#include "core/Unusual.h"
#include "core/Version.h"

#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>

namespace files {

using namespace platform;

namespace {
// The colour of the title and the facts (Windows colour 4764897): old gold.
const QColor gold = windowsColor(4764897);
const QColor sand(0xD2, 0xB4, 0x78);
const QColor panelColour(24, 18, 12);
} // namespace

TFInfo::TFInfo() : Form(QStringLiteral("TFInfo"))
{
    setBounds(0, 0, 422, 443);
    setColor(Qt::black);
    setStayOnTop(true);
    const FontStyle small{QStringLiteral("Arial"), 13};
    // Each entry names its parent by name (nullptr for the form itself) and its rect is inside
    // that parent, so IIcon's (2, 2) is measured from PIcon's corner. The last field receives the
    // made control.
    buildLayout(this, {
        {"Panel1", Kind::Panel, QRect(0, 0, 422, 115), {}, {}, Qt::white, panelColour, nullptr, Panel1},
        {"LProdName", Kind::Label, QRect(11, 8, 401, 25), {}, {QStringLiteral("Merlin"), 20}, gold, Qt::transparent,
         "Panel1", LProdName},
        {"LVers", Kind::Label, QRect(20, 56, 70, 18), QStringLiteral("Version:"), small, sand, Qt::transparent, "Panel1",
         LVers},
        {"LVer", Kind::Label, QRect(94, 56, 260, 18), {}, small, sand, Qt::transparent, "Panel1", LVer},
        {"LInternet", Kind::Label, QRect(20, 90, 70, 18), QStringLiteral("Internet:"), small, sand, Qt::transparent,
         "Panel1", LInternet},
        {"PIcon", Kind::Panel, QRect(368, 44, 38, 39), {}, {}, Qt::white, panelColour, "Panel1", PIcon},
        {"IIcon", Kind::Image, QRect(2, 2, 34, 34), {}, {}, Qt::white, Qt::transparent, "PIcon", IIcon},
        {"Panel6", Kind::Panel, QRect(0, 115, 422, 328), {}, {}, Qt::white, Qt::black, nullptr, Panel6},
        {"MFakta", Kind::Memo, QRect(3, 3, 416, 322), {}, small, gold, Qt::black, "Panel6", MFakta},
    });
    Panel1->setBevel(Bevel::Raised);
    PIcon->setBevel(Bevel::Raised);
    Panel6->setBevel(Bevel::Lowered);
    LProdName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    MFakta->setReadOnly(true);
    MFakta->setFrameStyle(QFrame::NoFrame);
    MFakta->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MFakta->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Strong focus lets the page take the keyboard, so Return and Escape reach MFaktaKeyDown
    // through the memo's key events.
    MFakta->setFocusPolicy(Qt::StrongFocus);
    // A scroll bar in the colours of the page rather than the desktop's grey.
    MFakta->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { background: #140f0a; width: 14px; margin: 0; }"
        "QScrollBar::handle:vertical { background: #967c36; min-height: 24px; border: 1px solid #4a3a18; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));

    connect(MFakta->events(), &InputEvents::keyDown, this, &TFInfo::MFaktaKeyDown);
    // The form's keys go to the same handler, so Return and Escape close the screen whether or not
    // the page has the focus.
    connect(events(), &InputEvents::keyDown, this, &TFInfo::MFaktaKeyDown);
    connect(IIcon->events(), &InputEvents::mouseDown, this, &TFInfo::IIconMouseDown);
    connect(IIcon->events(), &InputEvents::mouseUp, this, &TFInfo::IIconMouseUp);

    // FormCreate
    LVer->setCaption(core::versionLine());
    IIcon->loadPicture(core::usual().picturePath(QStringLiteral("zareico")));
    centre();
}

void TFInfo::loadFacts()
{
    const QString path = core::usual().textPath(QStringLiteral("info.txt"));
    core::TextStore facts;
    // On a failed load the failure is reported and the page and title stay as the constructor left
    // them, with the title empty.
    if (const core::TextStore::LoadStatus status = facts.load(DataFiles::resolve(path)); !status) {
        core::TFUsual::reportTextFailure(path, status);
        return;
    }
    QStringList lines;
    // Every line goes onto the page, the first one as well, although it also becomes the title.
    for (int k = 0; k < facts.lineCount(); ++k)
        lines << facts.line(k);
    MFakta->setLines(lines);
    LProdName->setCaption(facts.line(0));
}

void TFInfo::ShowInfo()
{
    // Taken before the new form opens, as a QPointer, so it reads null if that screen is destroyed
    // while this one is modal.
    QPointer<QWidget> front = core::gameState().currentScreen;
    auto *info = new TFInfo;
    // The form frees itself after closing, so info is not touched after showModal returns.
    info->setCloseAction(CloseAction::Free);
    info->loadFacts();
    info->showModal();
    auto *form = qobject_cast<Form *>(front.data());
    // A screen that has been hidden or is closing meanwhile is left alone.
    if (form && form->isVisible() && !form->isClosing())
        form->activate();
}

void TFInfo::formShow()
{
    // Placed at x 94, the same left edge as LVer, on the row of the "Internet:" label.
    link = ShowLink(QString::fromLatin1(makerUrl), 94, 88, Panel1);
    // The link's own blue is lost on the dark panel: a lighter one of the same hue.
    link->setColor(QColor(0x70, 0xA8, 0xFF));
    MFakta->moveCursor(QTextCursor::Start);
}

void TFInfo::formActivate() { MFakta->setFocus(Qt::OtherFocusReason); }

void TFInfo::MFaktaKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    if (key == vk::Return || key == vk::Escape) {
        // Setting the key to 0 consumes it.
        key = 0;
        close();
    }
}

void TFInfo::IIconMouseDown()
{
    // Only the first press shrinks the icon; a second press without a release would otherwise
    // shrink it again.
    if (m_iconPressed)
        return;
    m_iconPressed = true;
    // The icon draws in one pixel on each side, for example (2, 2, 34, 34) becomes (3, 3, 32, 32),
    // and stretching fits the picture to the smaller box so it looks pressed in.
    IIcon->setGeometry(IIcon->x() + 1, IIcon->y() + 1, IIcon->width() - 2, IIcon->height() - 2);
    IIcon->setStretch(true);
}

void TFInfo::IIconMouseUp()
{
    // Closes only when the press began on the icon.
    if (m_iconPressed)
        close();
}

void TFInfo::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    core::screens().setSidePanelMedia(1);
}

} // namespace files
