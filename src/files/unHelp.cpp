#include "files/unHelp.h"

#include "platform/Controls.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QPointer>

namespace files {

using namespace platform;

namespace {
// Teal, and a green where the screen has the colours for it: both deep enough to
// read on the papyrus at a contrast of 4.5:1 and more.
QColor helpColour()
{
    return core::gameState().highColour ? QColor(0x1E, 0x64, 0x28) : QColor(0, 0x5A, 0x5A);
}
} // namespace

TFHelp::TFHelp() : RuleBlockScreen(QStringLiteral("TFHelp"), QStringLiteral("helps.txt"), helpColour())
{
    setCaption(QStringLiteral("HJÄLP"));
    connect(events(), &InputEvents::keyDown, this, &TFHelp::FormKeyDown);
    connect(Image1->events(), &InputEvents::mouseDown, this, &TFHelp::TextMouseDown);
    connect(LNamn->events(), &InputEvents::mouseDown, this, &TFHelp::TextMouseDown);
    for (platform::Label *l : Labels)
        connect(l->events(), &InputEvents::mouseDown, this, &TFHelp::TextMouseDown);
}

void TFHelp::fillHelp(const QString &key)
{
    if (fill(key))
        return;
    // Only the name of "RTno": its lines are the general help, not this room's.
    const std::optional<RuleBlock> none = findRuleBlock(MFingerad, QStringLiteral("RTno"));
    showName(none ? none->name : QStringLiteral("?"));
}

void TFHelp::ShowHelp(const QString &key)
{
    core::usual().playMusic(QStringLiteral("yeahh"));
    fillHelp(key);
    showModal();
    core::screens().setSidePanelMedia(1);
    QPointer<QWidget> screen = core::gameState().currentScreen;
    if (auto *form = qobject_cast<Form *>(screen.data()))
        form->activate();
}

void TFHelp::FormKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    closeOnKey(key);
}

void TFHelp::TextMouseDown() { close(); }

} // namespace files
