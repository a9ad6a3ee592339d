/*
 * Builds the command column: nine effect labels on a glass panel, a moving highlight media box
 * that carries a copy of the hovered caption, and sound and music check boxes mirrored from the
 * usual services. Hovering a label moves the highlight onto it. Pressing the highlight finds the
 * command from its y position and opens the matching screen through the screen directory, with
 * m_busy blocking re-entry. On each show the column grows upward from 46 pixels in steps driven by
 * Timer1 until placePanel fixes it at full height. Captions come from files.txt, at the RTknapp
 * key, in the panel's own text store. The two free functions keep keyboard focus out of the side
 * panels.
 */
#include "shell/unButts.h"

#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "platform/Controls.h"
#include "platform/DataFiles.h"
#include "platform/Fonts.h"
#include "platform/Layout.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/TextStore.h"
#include "core/Unusual.h"

#include <QApplication>
#include <QPointer>
#include <QSignalBlocker>
#include <array>

namespace shell {

using namespace platform;

namespace {
// Commands 1 to 4 above the two switches, 5 to 9 below them.
constexpr std::array<int, TFButts::commandCount> commandTops{3, 36, 69, 102, 197, 230, 263, 296, 329};
constexpr int labelLeft = 2;
constexpr int labelWidth = 78;
constexpr int labelHeight = 27;
// The column comes up out of the button in about a sixth of a second.
constexpr int riseIntervalMs = 20;
// At 46 pixels per 20 ms tick, starting from 46, the 366-pixel column needs seven more ticks (92,
// 138, ..., 322, then 368 capped to 366), about 140 ms.
constexpr int riseStep = 46;

const QColor captionRed(0xff, 0, 0);
const QColor highlightCaption(0x60, 0x10, 0x08);
} // namespace

// Falls back to the screen itself when its last focus widget is gone, hidden or disabled; does
// nothing while there is no visible current screen.
void focusCurrentScreen()
{
    QWidget *screen = core::gameState().currentScreen;
    if (!screen || !screen->isVisible())
        return;
    QWidget *target = screen->focusWidget();
    if (!target || !target->isVisible() || !target->isEnabled())
        target = screen;
    target->setFocus(Qt::OtherFocusReason);
}

void keepKeyboardAway(QWidget *panel)
{
    // Runs on every application focus change; panel is the context object, so the connection ends
    // when the panel is destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, panel, [panel](QWidget *old, QWidget *now) {
        // The setFocus calls below raise focusChanged again, and this one static flag is shared by
        // every panel's handler, so those nested calls return at once.
        static bool giving = false;
        // Only a focus move into panel or one of its children is undone.
        if (giving || !now || (now != panel && !panel->isAncestorOf(now)))
            return;
        giving = true;
        // Back where the player was, unless that was another side panel: then
        // to the screen in front, so that the panels never pass it between them.
        platform::Form *oldForm = nullptr;
        // Walks up from the old widget to its nearest Form, so a child control counts as its form.
        for (QWidget *w = old; w && !oldForm; w = w->parentWidget())
            oldForm = qobject_cast<platform::Form *>(w);
        // A stay-on-top form, as the side panels are, never gets the focus back; the current
        // screen gets it instead.
        if (old && oldForm && !oldForm->stayOnTop() && old->isVisible())
            old->setFocus(Qt::OtherFocusReason);
        else
            focusCurrentScreen();
        giving = false;
    });
}

// Numbers outside 1 to 9 map to highlightAway (400), below the 366-pixel panel, so commandTop(0)
// is out of sight while commandTop(5) is 197.
int TFButts::commandTop(int command)
{
    return command >= 1 && command <= commandCount ? commandTops[command - 1] : highlightAway;
}

TFButts::TFButts() : Form(QStringLiteral("TFButts")), MFing(std::make_unique<core::TextStore>())
{
    setColor(Qt::black);
    setStayOnTop(true);
    setFocusPolicy(Qt::NoFocus);
    resize(panelWidth, panelHeight);
    const QString times = QStringLiteral("Times New Roman");
    const QColor grey(0x80, 0x80, 0x80);
    buildLayout(this, {
        {"PGlas", Kind::Panel, QRect(0, 0, panelWidth, panelHeight), QString(), {}, Qt::white, Qt::black},
        {"CBLjud", Kind::CheckBox, QRect(4, 141, 76, 22), QString(), {times, 13, true}, grey, Qt::transparent, "PGlas"},
        {"CBMusik", Kind::CheckBox, QRect(4, 167, 76, 22), QString(), {times, 13, true}, grey, Qt::transparent, "PGlas"},
    });
    PGlas = control<Panel>(this, "PGlas");
    CBLjud = control<CheckBox>(this, "CBLjud");
    CBMusik = control<CheckBox>(this, "CBMusik");
    // The switches never take the keyboard from the room the player is typing in.
    CBLjud->setFocusPolicy(Qt::NoFocus);
    CBMusik->setFocusPolicy(Qt::NoFocus);
    keepKeyboardAway(this);

    // Labels are children of PGlas, each 78 by 27 at x 2 and placed by commandTop; labels[i - 1]
    // holds command i.
    for (int i = 1; i <= commandCount; ++i) {
        auto *label = new TLabelEffect(PGlas);
        label->setObjectName(QStringLiteral("Label%1").arg(i));
        label->setGeometry(labelLeft, commandTop(i), labelWidth, labelHeight);
        label->setFont(platform::font(QStringLiteral("DomCasual BT"), 19));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        labels.append(label);
    }
    // MB1 is the highlight. It starts out of sight at highlightAway, and its child LMB shows the
    // caption of the label it covers.
    MB1 = new TMediaBox(PGlas);
    MB1->setObjectName(QStringLiteral("MB1"));
    MB1->setGeometry(labelLeft, highlightAway, labelWidth, labelHeight);
    MB1->setBevelWidth(0);
    MB1->setTransformType(ttflash);
    LMB = new TLabelEffect(MB1);
    LMB->setObjectName(QStringLiteral("LMB"));
    LMB->setGeometry(0, 0, labelWidth, labelHeight);
    LMB->setFont(platform::font(QStringLiteral("DomCasual BT"), 19));
    LMB->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    LMB->setEffectStyle(esNone);
    LMB->setFontColor(highlightCaption);
    // Timer1 drives the rise: formShow starts it and placePanel stops it.
    Timer1 = new Timer(this, riseIntervalMs, false);

    for (int i = 1; i <= commandCount; ++i)
        connect(labels.at(i - 1), &TLabelEffect::mouseMove, this, [this, i] { LabelMouseMove(i); });
    connect(CBLjud->events(), &InputEvents::mouseMove, this, &TFButts::CBLjudMouseMove);
    connect(CBMusik->events(), &InputEvents::mouseMove, this, &TFButts::CBMusikMouseMove);
    connect(CBLjud, &QCheckBox::clicked, this, &TFButts::CBLjudClick);
    connect(CBMusik, &QCheckBox::clicked, this, &TFButts::CBMusikClick);
    connect(PGlas->events(), &InputEvents::mouseMove, this, &TFButts::PGlasMouseMove);
    connect(LMB, &TLabelEffect::mouseDown, this, &TFButts::LMBMouseDown);
    connect(Timer1, &Timer::timeout, this, &TFButts::Timer1Timer);
    // Switch changes made elsewhere, for instance by keys, are mirrored into the check boxes.
    connect(&core::usual(), &core::TFUsual::switchesChanged, this, &TFButts::showSwitches);

    // FormCreate: the captions through the panel's own loader, so that the room's
    // texts in the main loader stay as they are.
    core::TFUsual &usual = core::usual();
    const QString path = usual.textPath(QStringLiteral("files.txt"));
    if (const core::TextStore::LoadStatus status = MFing->load(DataFiles::resolve(path)); status) {
        if (const auto at = MFing->find(QStringLiteral("RTknapp")))
            m_cursor = *at;
        else
            DataFiles::reportMissing(QStringLiteral("text key"), QStringLiteral("files.txt: RTknapp"));
    } else {
        core::TFUsual::reportTextFailure(path, status);
    }
    for (int i = 0; i < commandCount; ++i)
        labels.at(i)->setCaption(MFing->line(m_cursor + i));
    CBLjud->setText(MFing->line(m_cursor + 9));
    CBMusik->setText(MFing->line(m_cursor + 10));
    MB1->loadPicture1(usual.picturePath(QStringLiteral("butUp1")));
    MB1->loadPicture2(usual.picturePath(QStringLiteral("butUp2")));
    // A switch the machine cannot serve starts off and stays out of the player's
    // reach; the keys may still turn it (the services decide what sounds).
    if (core::systemSettings().musicAvailable == 0) {
        // Turned off in the services as well as greyed out, so showSwitches shows the box
        // unchecked.
        usual.setMusicSwitch(false);
        CBMusik->setEnabled(false);
    }
    if (core::systemSettings().soundAvailable == 0) {
        usual.setSoundSwitch(false);
        CBLjud->setEnabled(false);
    }
    showSwitches();
}

TFButts::~TFButts() = default;

void TFButts::showSwitches()
{
    // The boxes are set from the services with their signals blocked, so this update emits no
    // checkbox signals of its own.
    const QSignalBlocker blockSound(CBLjud);
    const QSignalBlocker blockMusic(CBMusik);
    CBLjud->setChecked(core::usual().soundSwitch());
    CBMusik->setChecked(core::usual().musicSwitch());
}

void TFButts::formShow()
{
    const bool high = core::gameState().highColour != 0;
    for (TLabelEffect *label : labels) {
        label->setEffectStyle(high ? esRaised : esNone);
        label->setColourHighlight(QColor(0xff, 0xa0, 0x80));
        label->setColourShadow(QColor(0x40, 0, 0));
        label->setFontColor(captionRed);
    }
    // Each show starts with the highlight out of sight below the panel.
    MB1->move(labelLeft, highlightAway);
    // The column comes up out of the button; Timer1 brings it to its full height.
    m_risen = riseStep;
    // The column first appears 46 pixels tall, with its bottom edge already in its final place.
    setHeight(m_risen);
    Timer1->start();
}

void TFButts::setHeight(int height)
{
    const QPoint o = Stage::instance().playOrigin();
    // The bottom stays at origin y + 38 + 366 whatever the height, so the column grows upward; its
    // left edge is origin x + 640 - 5 - 82, that is origin x + 553.
    const int bottom = o.y() + 38 + panelHeight;
    setGeometry(o.x() + 640 - 5 - panelWidth, bottom - height, panelWidth, height);
    PGlas->resize(panelWidth, height);
}

void TFButts::Timer1Timer()
{
    // Capped so the last step does not overshoot: 322 + 46 = 368 becomes 366, and placePanel then
    // stops the timer.
    m_risen = std::min(panelHeight, m_risen + riseStep);
    if (m_risen >= panelHeight)
        placePanel();
    else
        setHeight(m_risen);
}

void TFButts::placePanel()
{
    Timer1->stop();
    m_risen = panelHeight;
    setHeight(panelHeight);
}

bool TFButts::rising() const { return Timer1->enabled(); }

// Picture 2 is the pressed face, which LMBMouseDown switches to.
bool TFButts::highlightPressed() const { return MB1->imageShown() == 2; }

void TFButts::releaseHighlight()
{
    if (highlightPressed() && !MB1->switching())
        MB1->SwitchPicture();
}

void TFButts::hideHighlight() { MB1->move(labelLeft, highlightAwayFromSwitch); }

void TFButts::moveHighlight(int top) { MB1->move(labelLeft, top); }

int TFButts::highlightTop() const { return MB1->y(); }

void TFButts::LabelMouseMove(int command)
{
    // Release comes after the move, so a pressed highlight shows its first picture again on the
    // new command.
    MB1->move(labelLeft, commandTop(command));
    releaseHighlight();
    LMB->setCaption(labels.at(command - 1)->caption());
}

void TFButts::CBLjudMouseMove() { hideHighlight(); }

void TFButts::CBMusikMouseMove() { hideHighlight(); }

void TFButts::PGlasMouseMove()
{
    if (!m_busy)
        focusCurrentScreen();
}

void TFButts::CBLjudClick() { core::usual().setSoundSwitch(CBLjud->isChecked()); }

void TFButts::CBMusikClick() { core::usual().setMusicSwitch(CBMusik->isChecked()); }

void TFButts::LMBMouseDown()
{
    if (m_busy)
        return; // a command already runs from this panel
    // The picture switch and the command's screen may delete this panel before the handler ends;
    // the QPointer checks catch that.
    QPointer<TFButts> self(this);
    if (!MB1->switching())
        MB1->SwitchPicture();
    if (!self)
        return;
    // Only a highlight that sits on a command runs one: out of sight it stands for none.
    int command = 0;
    // The command comes from the highlight's y alone, so a highlight at -500, -400 or 400 matches
    // none and runs nothing.
    for (int i = 1; i <= commandCount; ++i)
        if (commandTop(i) == MB1->y())
            command = i;
    // m_busy stays set while the command's screen runs, so a second press is ignored and
    // PGlasMouseMove does not pull the focus.
    m_busy = true;
    if (command != 0)
        runCommand(command);
    if (!self)
        return;
    m_busy = false;
    focusCurrentScreen();
    // Parked at -400, so a further press before the mouse reaches a command matches none.
    MB1->move(labelLeft, highlightAwayAfterClick);
}

void TFButts::runCommand(int command)
{
    // Commands 1 and 2 take the current rule text id; 5, 6, 7 and 9 open the player file screen
    // with the letters S, H, B and E; any other number does nothing.
    core::ScreenDirectory &screens = core::screens();
    const QString rules = core::gameState().ruleTextId;
    switch (command) {
    case 1:
        core::usual().playMusic(QStringLiteral("eeshort"));
        // The music starts before the help screen opens.
        screens.showHelp(rules);
        break;
    case 2:
        screens.showRules(rules, false);
        break;
    case 3:
        screens.showReport();
        break;
    case 4:
        screens.showMap();
        break;
    case 5:
        screens.showPlayerFile('S');
        break;
    case 6:
        screens.showPlayerFile('H');
        break;
    case 7:
        screens.showPlayerFile('B');
        break;
    case 8:
        screens.showInformation();
        break;
    case 9:
        screens.showPlayerFile('E');
        break;
    default:
        break;
    }
}

} // namespace shell
