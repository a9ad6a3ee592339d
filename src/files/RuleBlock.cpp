/*
 * Reads rule and help blocks from a text store and shows them on a papyrus screen. findRuleBlock
 * scans the key lines and returns the last block for a key. The screen loads its file once in the
 * constructor; fill() then clears the labels and shows one block, and the name also becomes the
 * game's room title. Subclasses call fill() and closeOnKey().
 */
#include "files/RuleBlock.h"

#include "platform/DataFiles.h"
#include "platform/Layout.h"
#include "core/GameState.h"
#include "core/Unusual.h"

#include <QKeyEvent>

namespace files {

using namespace platform;

namespace {
// Line k (from 0) stands at 119 + 22·k, so the twelfth line's top is at 361.
constexpr int firstLineTop = 119;
constexpr int linePitch = 22;
} // namespace

std::optional<RuleBlock> findRuleBlock(const core::TextStore &store, const QString &key)
{
    // Only the first keyCapacity characters of the key are compared.
    const QString wanted = key.left(core::TextStore::keyCapacity);
    const int last = std::min(store.lineCount(), core::TextStore::searchLimit);
    std::optional<RuleBlock> found;
    // The loop does not stop at a match: each later match builds a fresh block that replaces the
    // earlier one.
    for (int i = 0; i < last; ++i) {
        if (store.line(i) != wanted)
            continue;
        RuleBlock block;
        block.name = store.line(i + 1);
        for (int k = 1; k <= RuleBlock::maxLines; ++k) {
            const QString text = store.line(i + 1 + k);
            // "xx" ends the block and is not itself shown.
            if (text == QLatin1String("xx"))
                break;
            block.lines << text;
        }
        found = block;
    }
    return found;
}

RuleBlockScreen::RuleBlockScreen(const QString &name, const QString &fileName, const QColor &textColor)
    : Form(name)
{
    setBounds(0, 0, 640, 480);
    setColor(Qt::black);
    setStayOnTop(true);
    const QString hand = QStringLiteral("DomCasual BT");
    buildLayout(this, {
        {"Image1", Kind::Image, QRect(65, 40, 509, 400)},
        {"LNamn", Kind::Label, QRect(125, 82, 370, 32), QString(), {hand, 24}, QColor(0x80, 0, 0)},
    });
    Image1 = control<Image>(this, "Image1");
    Image1->setStretch(true);
    LNamn = control<platform::Label>(this, "LNamn");
    for (int k = 0; k < RuleBlock::maxLines; ++k) {
        auto *l = new platform::Label(this);
        l->setObjectName(QStringLiteral("Label%1").arg(k + 1));
        // Twelve lines in a round, upright hand that a young reader takes in at a
        // glance (the brush hand of the name is hard to read at length), spaced so
        // that no descender meets the accents of the line below.
        l->setGeometry(125, firstLineTop + linePitch * k, k < 4 ? 370 : 392, linePitch + 2);
        l->setFontStyle({QStringLiteral("Comic Sans MS"), 18, true});
        l->setColor(textColor);
        Labels[k] = l;
    }
    Image1->loadPicture(core::usual().picturePath(QStringLiteral("zar411")));
    // Installed after the form's own input handling, so it sees the keys first.
    installEventFilter(this);

    const QString path = core::usual().textPath(fileName);
    // A failed load is reported, yet the screen is still built; with an empty store, fill() finds
    // nothing and returns false.
    if (const core::TextStore::LoadStatus status = MFingerad.load(DataFiles::resolve(path)); !status)
        core::TFUsual::reportTextFailure(path, status);
    centre();
}

QString RuleBlockScreen::nameShown() const { return LNamn->caption(); }

QString RuleBlockScreen::lineShown(int k) const
{
    const platform::Label *line = lineLabel(k);
    return line ? line->caption() : QString();
}

const platform::Label *RuleBlockScreen::lineLabel(int k) const
{
    return k >= 1 && k <= RuleBlock::maxLines ? Labels[k - 1] : nullptr;
}

void RuleBlockScreen::emptyLabels()
{
    LNamn->setCaption(QString());
    for (platform::Label *l : Labels)
        l->setCaption(QString());
}

void RuleBlockScreen::showName(const QString &name)
{
    // The shared room title is set first, and the label shows it from there.
    core::gameState().roomTitle = name;
    LNamn->setCaption(core::gameState().roomTitle);
}

bool RuleBlockScreen::fill(const QString &key)
{
    emptyLabels();
    const std::optional<RuleBlock> block = findRuleBlock(MFingerad, key);
    if (!block)
        return false;
    showName(block->name);
    // findRuleBlock gives at most maxLines lines, so each index fits Labels.
    for (int k = 0; k < block->lines.size(); ++k)
        Labels[k]->setCaption(block->lines.at(k));
    return true;
}

bool RuleBlockScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Auto-repeated key presses are swallowed here; every other event goes on to Form.
    if (watched == this && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return true;
    return Form::eventFilter(watched, event);
}

void RuleBlockScreen::closeOnKey(int &key)
{
    // The caller's key is zeroed so that no later handler acts on it.
    key = 0;
    close();
}

} // namespace files
