#include "files/Unrules.h"

#include "platform/Controls.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QPointer>

namespace files {

using namespace platform;

// A dark ink grey on the papyrus: the light grey of old read at a contrast of
// about 3:1, too faint for a young reader.
TFRules::TFRules() : RuleBlockScreen(QStringLiteral("TFRules"), QStringLiteral("rules.txt"), QColor(0x4A, 0x40, 0x36))
{
    setCaption(QStringLiteral("REGLER"));
    connect(events(), &InputEvents::keyDown, this, &TFRules::FormKeyDown);
    connect(LNamn->events(), &InputEvents::mouseDown, this, &TFRules::LNamnMouseDown);
}

void TFRules::fillRules(const QString &key)
{
    LNamn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (int k = 0; k < 4; ++k)
        Labels[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A room without rules still gets a title, so that it never shows the last room's name.
    if (!fill(key))
        showName(QStringLiteral("?"));
}

void TFRules::ShowRules(const QString &key, bool openedByRoom)
{
    core::GameState &gs = core::gameState();
    QPointer<QWidget> screen = gs.currentScreen;
    const int left = screen ? screen->x() : 0;
    fillRules(key);
    if (!openedByRoom) {
        core::usual().hidePanels();
        if (screen)
            screen->move(1300, screen->y());
    }
    showModal();
    core::usual().showPanels();
    core::screens().setSidePanelMedia(1);
    if (screen) {
        screen->move(left, screen->y());
        if (auto *form = qobject_cast<Form *>(screen.data()))
            form->activate();
    }
}

void TFRules::FormKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    closeOnKey(key);
}

void TFRules::LNamnMouseDown() { close(); }

} // namespace files
