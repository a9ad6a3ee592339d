/*
 * Runs a file screen in one of four modes chosen by a character. 'S' and 'H' show a panel with
 * drive, folder and player lists plus name and code boxes, and write or read a player file. 'B'
 * shows a room box that sets the room number, and 'E' asks a two-answer question about ending.
 * OpenFileScreen builds a TFFil, runs it modally and acts on its fetched, changed and quit flags
 * once it closes. All panels are built hidden; formShow shows one, sizes the window to it and
 * loads captions from files.txt. Each operation reports through ShowFileMessage, and
 * CloseFileMessage closes the screen after any success.
 */
#include "files/unFil.h"

#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "files/PlayerJourney.h"
#include "platform/Choosers.h"
#include "platform/Controls.h"
#include "platform/DataFiles.h"
#include "platform/Drives.h"
#include "platform/Fonts.h"
#include "platform/Layout.h"
#include "platform/MessageBox.h"
#include "platform/Stage.h"
#include "platform/Time.h"
#include "core/GameState.h"
#include "core/ScreenDirectory.h"
#include "core/Unusual.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextOption>

namespace files {

using namespace platform;
using core::gameState;

namespace {

const QColor sand = windowsColor(4764897); // the boxes' and lists' text
const QColor commandRed(0xff, 0, 0);
const QColor hoverCaption(0x60, 0x10, 0x08);
const QString casual = QStringLiteral("DomCasual BT");

constexpr int hoverWidth = 70;
constexpr int hoverHeight = 30;
// Far enough to the left that a hover box parked here is outside the window; ShowFileMessage
// treats a negative x as out of sight.
constexpr int hoverAway = -999;
constexpr int commandPixels = 17;

// The panels' sizes, and so the window's in each mode.
constexpr QSize saveSize(361, 417);
constexpr QSize changeSize(241, 217);
constexpr QSize endSize(345, 169);
constexpr int messageHeightSave = 215;
// Caps the lines copied from files.txt for one message; the room number and any extra lines are
// added after this cap.
constexpr int maxMessageLines = 11;

bool isEnter(int key) { return key == vk::Return; }

// Red command lettering; the raised edge and the vertical gradient are applied only when effects
// is true, otherwise the caption is flat.
void commandLook(TLabelEffect *label, bool effects)
{
    label->setFont(platform::font(casual, commandPixels));
    label->setAlignment(Qt::AlignCenter);
    label->setColourScheme(csCustom);
    label->setFontColor(commandRed);
    label->setEffectStyle(effects ? esRaised : esNone);
    label->setColourHighlight(QColor(0xff, 0xa0, 0x80));
    label->setColourShadow(QColor(0x40, 0, 0));
    label->setGraduateFace(effects ? goVertical : goNone);
    label->setGraduateFrom(QColor(0xff, 0x90, 0x30));
}

// Gold lettering that darkens towards its foot, as the journey's headings do.
void headingLook(TLabelEffect *label, int pixels, bool effects)
{
    label->setFont(platform::font(casual, pixels));
    label->setAlignment(Qt::AlignCenter);
    label->setColourScheme(csCustom);
    label->setFontColor(QColor(236, 190, 80));
    label->setGraduateFrom(QColor(255, 240, 190));
    label->setGraduateFace(effects ? goVertical : goNone);
    label->setEffectStyle(effects ? esCustom : esNone);
    label->setColourHighlight(QColor(255, 236, 170));
    label->setDirectionHighlight(edUpLeft);
    label->setColourShadow(QColor(20, 10, 0));
    label->setDirectionShadow(edDownRight);
    label->setDepthShadow(2);
}

// A cartouche's border round a panel: a bronze edge and a gilded line inside it,
// drawn under the panel's controls.
class GoldFrame : public QWidget {
public:
    // Covers the whole panel as it is sized now, lets mouse events pass through to the controls,
    // and is lowered beneath its siblings so they draw over it.
    explicit GoldFrame(QWidget *panel) : QWidget(panel)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(panel->rect());
        lower();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect r = rect();
        // Three rectangles inset by 0, 4 and 7 pixels; for the 361 by 417 save panel the outer one
        // spans x 0 to 360 and the gilded middle one x 4 to 356.
        p.setPen(QPen(QColor(0x6b, 0x4a, 0x14), 1));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(QPen(QColor(0xc8, 0x9a, 0x3c), 2));
        p.drawRect(r.adjusted(4, 4, -5, -5));
        p.setPen(QPen(QColor(0xf0, 0xd8, 0x90), 1));
        p.drawRect(r.adjusted(7, 7, -8, -8));
    }
};

// The boxes and lists: sand-yellow writing on black within a bronze edge that
// lights up where the keyboard is.
QString boxStyle()
{
    // The sand colour is written as an rgb() string so that the style sheet below can use it as
    // its text colour.
    const QString text = QStringLiteral("rgb(%1,%2,%3)").arg(sand.red()).arg(sand.green()).arg(sand.blue());
    return QStringLiteral("QLineEdit, QListWidget, QComboBox, QTreeView { border: 1px solid rgb(138,106,42);"
                          " background: black; color: %1; selection-background-color: rgb(128,80,16);"
                          " selection-color: white; }"
                          "QLineEdit:focus, QListWidget:focus, QComboBox:focus, QTreeView:focus {"
                          " border: 1px solid rgb(255,220,120); }"
                          "QLineEdit:disabled, QComboBox:disabled, QTreeView:disabled { color: rgb(150,120,60); }"
                          "QScrollBar { background: black; border: none; width: 12px; height: 12px; }"
                          "QScrollBar::handle { background: rgb(138,106,42); min-height: 20px; min-width: 20px; }"
                          "QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }")
        .arg(text);
}

// A failed load returns the null image unscaled; otherwise the picture is stretched to exactly 70
// by 30, ignoring its aspect ratio.
QImage hoverPicture(const QString &name)
{
    const QImage picture = controls::loadPicture(core::usual().picturePath(name));
    return picture.isNull() ? picture
                            : picture.scaled(hoverWidth, hoverHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Upper case, one character at a time, so that a box's length limit holds.
QString upper(const QString &text)
{
    // QString::toUpper on a whole string may lengthen it (ß becomes SS), whereas QChar::toUpper
    // maps each character to exactly one.
    QString out = text;
    for (QChar &c : out)
        c = c.toUpper();
    return out;
}

} // namespace

// wire() needs every control from the four builders, and the gold frames come after the layouts so
// lowering them puts them beneath the existing controls. The style sheet set on the form cascades
// to all its boxes and lists.
TFFil::TFFil(char mode) : Form(QStringLiteral("TFFil")), m_mode(mode)
{
    setColor(Qt::black);
    setStayOnTop(true);
    buildSavePanel();
    buildChangePanel();
    buildEndPanel();
    buildMessagePanel();
    wire();
    for (Panel *panel : {PSpara, PByta, PAvsluta})
        new GoldFrame(panel);
    setStyleSheet(boxStyle());

    // On creation the hover boxes wait outside the window.
    for (TMediaBox *box : {MBox1, MBox2, MBox3})
        box->move(hoverAway, box->y());
    if (!gameState().highColour) {
        LRubSpara->setGraduateFace(goNone);
        LRubByta->setGraduateFace(goNone);
    }
}

// BSpara and BHemta share one rectangle, and formShow hides whichever the mode does not use. MBox1
// sits at the button row, and LMBox1 is its child, filling it to carry the hovered command's
// caption.
void TFFil::buildSavePanel()
{
    const bool high = gameState().highColour != 0;
    const FontStyle caption{casual, 16};
    const FontStyle box{QStringLiteral("Arial"), 16, true};
    buildLayout(this, {
        {"PSpara", Kind::Panel, QRect(QPoint(0, 0), saveSize), QString(), {}, Qt::white, Qt::black, nullptr, Into(PSpara)},
        {"LRubSpara", Kind::Custom, QRect(8, 6, 345, 42), QString(), {}, Qt::white, Qt::transparent, "PSpara", Into(LRubSpara)},
        {"Lenhet", Kind::Label, QRect(14, 54, 165, 20), QString(), caption, sand, Qt::transparent, "PSpara", Into(Lenhet)},
        {"DriveComboBox1", Kind::Custom, QRect(14, 75, 165, 24), QString(), {QStringLiteral("Arial"), 13}, sand,
         Qt::transparent, "PSpara", Into(DriveComboBox1)},
        {"LKat", Kind::Label, QRect(14, 105, 165, 20), QString(), caption, sand, Qt::transparent, "PSpara", Into(LKat)},
        {"DirBox1", Kind::Custom, QRect(14, 126, 165, 206), QString(), {QStringLiteral("Arial"), 13}, sand,
         Qt::transparent, "PSpara", Into(DirBox1)},
        {"ListBox1", Kind::ListBox, QRect(192, 54, 155, 180), QString(), {QStringLiteral("Arial"), 15, true}, sand,
         Qt::black, "PSpara", Into(ListBox1)},
        {"LNamn", Kind::Label, QRect(192, 240, 155, 20), QString(), caption, sand, Qt::transparent, "PSpara", Into(LNamn)},
        {"ENamn", Kind::Edit, QRect(192, 261, 155, 28), QString(), box, sand, Qt::black, "PSpara", Into(ENamn)},
        {"LKod", Kind::Label, QRect(192, 296, 155, 20), QString(), caption, sand, Qt::transparent, "PSpara", Into(LKod)},
        {"EKod", Kind::Edit, QRect(192, 317, 155, 28), QString(), box, sand, Qt::black, "PSpara", Into(EKod)},
        {"BSpara", Kind::Custom, QRect(62, 366, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "PSpara", Into(BSpara)},
        {"BHemta", Kind::Custom, QRect(62, 366, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "PSpara", Into(BHemta)},
        {"BClose", Kind::Custom, QRect(229, 366, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "PSpara", Into(BClose)},
        {"MBox1", Kind::Custom, QRect(0, 366, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "PSpara", Into(MBox1)},
        {"LMBox1", Kind::Custom, QRect(0, 0, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "MBox1", Into(LMBox1)},
    });
    PSpara->setBevel(Bevel::Lowered);
    headingLook(LRubSpara, 30, high);
    for (TLabelEffect *c : {BSpara, BHemta, BClose})
        commandLook(c, high);
    // The list must be able to take keyboard focus, both from Tab and from a click.
    ListBox1->setFocusPolicy(Qt::StrongFocus);
    for (Edit *e : {ENamn, EKod}) {
        e->setMaxLength(nameCapacity);
        e->setAlignment(Qt::AlignCenter);
    }
    PSpara->hide();
}

void TFFil::buildChangePanel()
{
    const bool high = gameState().highColour != 0;
    // ERum is limited to two characters below, and byta hands its text to roomToGoBackTo.
    buildLayout(this, {
        {"PByta", Kind::Panel, QRect(QPoint(0, 0), changeSize), QString(), {}, Qt::white, Qt::black, nullptr, Into(PByta)},
        {"LRubByta", Kind::Custom, QRect(8, 6, 225, 40), QString(), {}, Qt::white, Qt::transparent, "PByta", Into(LRubByta)},
        {"LPlan", Kind::Label, QRect(12, 52, 217, 44), QString(), {casual, 16}, sand, Qt::transparent, "PByta", Into(LPlan)},
        {"ERum", Kind::Edit, QRect(88, 104, 64, 34), QString(), {QStringLiteral("Arial"), 22, true}, sand, Qt::black,
         "PByta", Into(ERum)},
        {"BByta", Kind::Custom, QRect(28, 166, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "PByta", Into(BByta)},
        {"BSteng", Kind::Custom, QRect(143, 166, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "PByta", Into(BSteng)},
        {"MBox2", Kind::Custom, QRect(0, 166, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "PByta", Into(MBox2)},
        {"LMBox2", Kind::Custom, QRect(0, 0, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "MBox2", Into(LMBox2)},
    });
    PByta->setBevel(Bevel::Lowered);
    headingLook(LRubByta, 26, high);
    LPlan->setWordWrap(true);
    LPlan->setAlignment(Qt::AlignCenter);
    ERum->setMaxLength(2);
    ERum->setAlignment(Qt::AlignCenter);
    for (TLabelEffect *c : {BByta, BSteng})
        commandLook(c, high);
    PByta->hide();
}

void TFFil::buildEndPanel()
{
    const bool high = gameState().highColour != 0;
    buildLayout(this, {
        {"PAvsluta", Kind::Panel, QRect(QPoint(0, 0), endSize), QString(), {}, Qt::white, Qt::black, nullptr,
         Into(PAvsluta)},
        {"LAv1", Kind::Custom, QRect(10, 16, 325, 34), QString(), {}, Qt::white, Qt::transparent, "PAvsluta", Into(LAv1)},
        {"LAv2", Kind::Custom, QRect(10, 54, 325, 34), QString(), {}, Qt::white, Qt::transparent, "PAvsluta", Into(LAv2)},
        {"BJa", Kind::Custom, QRect(72, 114, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "PAvsluta", Into(BJa)},
        {"BNej", Kind::Custom, QRect(203, 114, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "PAvsluta", Into(BNej)},
        {"MBox3", Kind::Custom, QRect(0, 114, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "PAvsluta", Into(MBox3)},
        {"LMBox3", Kind::Custom, QRect(0, 0, hoverWidth, hoverHeight), QString(), {}, Qt::white, Qt::transparent,
         "MBox3", Into(LMBox3)},
    });
    PAvsluta->setBevel(Bevel::Lowered);
    headingLook(LAv1, 24, high);
    headingLook(LAv2, 24, high);
    // The end panel's two lines lose their gradient even in high colour, keeping only the custom
    // highlight and shadow from headingLook.
    LAv1->setGraduateFace(goNone);
    LAv2->setGraduateFace(goNone);
    for (TLabelEffect *c : {BJa, BNej})
        commandLook(c, high);
    PAvsluta->hide();
}

void TFFil::buildMessagePanel()
{
    // The geometry given here is replaced on every ShowFileMessage. EMessFing is a one-pixel edit
    // that takes focus while a message is up, so that the next key goes to EMessFingKeyDown.
    buildLayout(this, {
        {"PMess", Kind::Panel, QRect(10, 0, 341, messageHeightSave), QString(), {}, Qt::black, Qt::white, nullptr,
         Into(PMess)},
        {"EMessFing", Kind::Edit, QRect(0, 0, 1, 1), QString(), {}, Qt::white, Qt::white, "PMess", Into(EMessFing)},
        {"MMess", Kind::Memo, QRect(1, 1, 339, messageHeightSave - 2), QString(), {casual, 17}, Qt::black, Qt::white,
         "PMess", Into(MMess)},
    });
    MMess->setReadOnly(true);
    MMess->setFrameShape(QFrame::NoFrame);
    // The memo never takes focus, so keys keep going to EMessFing, and with no scroll bars the
    // message must fit the height ShowFileMessage computes.
    MMess->setFocusPolicy(Qt::NoFocus);
    MMess->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MMess->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MMess->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WordWrap);
    MMess->document()->setDefaultTextOption(centred);
    MMess->viewport()->setCursor(Qt::ArrowCursor);
    PMess->hide();
}

void TFFil::wire()
{
    // Hover boxes start hidden; placeHoverBox shows one over the command under the mouse or the
    // keyboard's choice.
    for (TMediaBox *box : {MBox1, MBox2, MBox3}) {
        box->setBevelWidth(0);
        box->setTransformType(ttflash);
        box->hide();
    }
    for (TLabelEffect *l : {LMBox1, LMBox2, LMBox3}) {
        l->setFont(platform::font(casual, commandPixels));
        l->setAlignment(Qt::AlignCenter);
        l->setEffectStyle(esNone);
        l->setFontColor(hoverCaption);
    }
    // Moving over a command places its panel's hover box on it; moving over the bare panel (next
    // loop) hides it again.
    for (TLabelEffect *c : {BSpara, BHemta, BClose, BByta, BSteng, BJa, BNej})
        connect(c, &TLabelEffect::mouseMove, this, [this, c] { CommandMouseMove(c); });
    for (Panel *p : {PSpara, PByta, PAvsluta})
        connect(p->events(), &InputEvents::mouseMove, this, [this, p] { PanelMouseMove(p); });
    // A release on the hover box or on its caption label both run the remembered command, since
    // the label covers the box.
    for (TMediaBox *box : {MBox1, MBox2, MBox3})
        connect(box, &TMediaBox::mouseUp, this, [this, box] { MBoxMouseUp(box); });
    for (auto [label, box] : {std::pair{LMBox1, MBox1}, std::pair{LMBox2, MBox2}, std::pair{LMBox3, MBox3}})
        connect(label, &TLabelEffect::mouseUp, this, [this, box] { MBoxMouseUp(box); });

    connect(ENamn->events(), &InputEvents::keyDown, this, &TFFil::ENamnKeyDown);
    connect(ENamn->events(), &InputEvents::keyUp, this, &TFFil::ENamnKeyUp);
    connect(EKod->events(), &InputEvents::keyDown, this, &TFFil::EKodKeyDown);
    connect(EKod->events(), &InputEvents::keyUp, this, &TFFil::EKodKeyUp);
    connect(EKod->events(), &InputEvents::exit, this, &TFFil::EKodExit);
    connect(ERum->events(), &InputEvents::keyDown, this, &TFFil::ERumKeyDown);
    connect(ERum->events(), &InputEvents::exit, this, &TFFil::ERumExit);
    for (Edit *e : {ENamn, EKod, ERum, EMessFing})
        connect(e->events(), &InputEvents::keyPress, this, [this, e](QChar &key) { EditKeyPress(e, key); });
    // Pasted text obeys the same rules as typed text.
    connect(ENamn, &QLineEdit::textEdited, this, [this](const QString &text) { ENamn->setText(upper(text)); });
    // After upper-casing, only characters accepted by isCodeCharacter are kept, matching what
    // EditKeyPress lets through when typing.
    connect(EKod, &QLineEdit::textEdited, this, [this](const QString &text) {
        QString kept;
        for (QChar c : upper(text))
            if (isCodeCharacter(c))
                kept += c;
        EKod->setText(kept);
    });
    connect(ERum, &QLineEdit::textEdited, this, [this](const QString &text) { ERum->setText(upper(text)); });
    connect(EMessFing->events(), &InputEvents::keyDown, this, &TFFil::EMessFingKeyDown);
    connect(MMess->events(), &InputEvents::mouseDown, this, &TFFil::MMessMouseDown);
    // The memo's viewport receives the clicks on its text, so it is connected as well as the memo
    // itself.
    connect(InputEvents::of(MMess->viewport()), &InputEvents::mouseDown, this, &TFFil::MMessMouseDown);
    connect(EMessFing->events(), &InputEvents::mouseDown, this, &TFFil::MMessMouseDown);
    connect(DriveComboBox1, &DriveComboBox::driveChanged, this, &TFFil::DriveComboBox1Change);
    connect(InputEvents::of(DriveComboBox1), &InputEvents::keyDown, this, &TFFil::DriveComboBox1KeyDown);
    // Enter and Escape as characters are swallowed in the drive list; its keyDown handler acts on
    // Enter instead.
    connect(InputEvents::of(DriveComboBox1), &InputEvents::keyPress, this,
            [](QChar &key) { core::TFUsual::swallowEnterEscape(key); });
    connect(DirBox1, &DirectoryListBox::folderChanged, this, &TFFil::DirBox1Change);
    connect(InputEvents::of(DirBox1->viewport()), &InputEvents::mouseUp, this, &TFFil::DirBox1MouseUp);
    connect(ListBox1, &QListWidget::itemClicked, this, &TFFil::ListBox1Click);
    connect(InputEvents::of(ListBox1->viewport()), &InputEvents::mouseUp, this, &TFFil::ListBox1MouseUp);
    // Entering any of these boxes with the mouse calls BoxEnter, which puts away a message that is
    // showing.
    for (QWidget *w : std::initializer_list<QWidget *>{ENamn, EKod, ERum, DriveComboBox1, DirBox1})
        connect(InputEvents::of(w), &InputEvents::enter, this, &TFFil::BoxEnter);
    connect(events(), &InputEvents::keyDown, this, &TFFil::FormKeyDown);
}

// ---------------------------------------------------------------- opening

void TFFil::OpenFileScreen(char mode)
{
    // The wait cursor covers only the construction of the four panels and is restored before the
    // modal run.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto *screen = new TFFil(mode);
    screen->setCloseAction(CloseAction::Free);
    QApplication::restoreOverrideCursor();
    bool fetched = false;
    bool changed = false;
    bool quit = false;
    // The screen frees itself on close, so its flags are copied into these locals when it closes
    // and are read after showModal returns.
    connect(screen, &Form::closed, screen, [&, screen] {
        fetched = screen->m_playerFetched;
        changed = screen->m_roomChanged;
        quit = screen->m_quit;
    });
    screen->showModal();

    core::GameState &gs = gameState();
    // A fetched journey or a changed room ends the screen in front, with the direction telling
    // why. The direction is written again after close so the value stands even if the closing
    // screen's handlers change it, and any pending corridor is dropped.
    if (fetched || changed) {
        // The room or corridor in front ends here, also in the middle of one of its
        // waits: a closed form's waits return false and it touches nothing more.
        // The main form then opens the room in roomNumber.
        const QString direction = fetched ? QStringLiteral("hemtat") : QStringLiteral("bytt");
        gs.roomFinished = 1;
        gs.exitDirection = direction;
        auto *current = qobject_cast<Form *>(gs.currentScreen.data());
        // The main form is never closed here, only another screen that is in front of it.
        if (current && current != Stage::instance().mainForm() && current->isVisible())
            current->close();
        gs.exitDirection = direction;
        gs.corridorPending = 0;
        gs.fromCorridor = 0;
    } else if (quit) {
        core::screens().endGame();
    } else if (auto *current = qobject_cast<Form *>(gs.currentScreen.data())) {
        current->activate();
    }
}

void TFFil::formShow()
{
    // The same two pictures serve every hover box; MBox2 and MBox3 receive them only in the mode
    // that shows their panel.
    const QImage up1 = hoverPicture(QStringLiteral("butUp1"));
    const QImage up2 = hoverPicture(QStringLiteral("butup2"));
    MBox1->setPicture1(up1);
    MBox1->setPicture2(up2);
    ENamn->clear();

    const core::SystemSettings &settings = core::systemSettings();
    // The choice says whether the player folder is on a removable drive, is fixed, or that no
    // removable drive was found (reported on first activation).
    m_choice = PlayerFolders::choose(settings.localPlayerFiles, settings.playerFileFolder);
    {
        const QSignalBlocker blockDrives(DriveComboBox1);
        const QSignalBlocker blockFolders(DirBox1);
        // Signals are blocked and m_updatingChoosers is raised, so setting the choosers here is
        // not taken as the player's choice and stored through setLastChosen.
        m_updatingChoosers = true;
        if (m_choice.removable) {
            // A memory stick stands where the class once kept its floppy disk: the
            // drive list shows it, fixed, and there are no folders to choose.
            if (!m_choice.folder.isEmpty() && DriveComboBox1->findData(m_choice.folder) < 0)
                DriveComboBox1->addItem(m_choice.folder, m_choice.folder);
            if (!m_choice.folder.isEmpty())
                DriveComboBox1->setDrive(m_choice.folder);
            DriveComboBox1->setEnabled(false);
            DirBox1->hide();
            Lenhet->hide();
            LKat->hide();
            m_folder = m_choice.folder;
        } else {
            if (m_choice.fixed) {
                DriveComboBox1->setEnabled(false);
                DirBox1->setEnabled(false);
            }
            // Neither branch refreshes the list here; refreshLists at the end of formShow reads
            // m_folder.
            setFolder(m_choice.folder);
        }
        m_updatingChoosers = false;
    }

    // Each load moves the screen-text cursor to a new key, so the screenText indexes below count
    // from the section loaded just before them.
    LoadFileTexts(QStringLiteral("files.txt"), QStringLiteral("RTfiles"), false);
    LNamn->setCaption(screenText(0));
    LKod->setCaption(screenText(1));
    Lenhet->setCaption(screenText(2));
    LKat->setCaption(screenText(3));
    LPlan->setCaption(screenText(4));
    LoadFileTexts(QStringLiteral("files.txt"), QStringLiteral("RTfilknapp"), false);
    BSpara->setCaption(screenText(0));
    BHemta->setCaption(screenText(1));
    BByta->setCaption(screenText(2));
    BClose->setCaption(screenText(3));
    // BClose and BSteng share the same caption, each on its own panel.
    BSteng->setCaption(screenText(3));

    Panel *shown = nullptr;
    switch (m_mode) {
    case 'S':
        LRubSpara->setCaption(screenText(0));
        BHemta->hide();
        shown = PSpara;
        break;
    case 'H':
        LRubSpara->setCaption(screenText(1));
        BSpara->hide();
        shown = PSpara;
        break;
    case 'B':
        MBox2->setPicture1(up1);
        MBox2->setPicture2(up2);
        LRubByta->setCaption(screenText(2));
        shown = PByta;
        break;
    case 'E':
        MBox3->setPicture1(up1);
        MBox3->setPicture2(up2);
        LoadFileTexts(QStringLiteral("files.txt"), QStringLiteral("RTavsluta"), false);
        LAv1->setCaption(screenText(0));
        LAv2->setCaption(screenText(1));
        BJa->setCaption(screenText(2));
        BNej->setCaption(screenText(3));
        shown = PAvsluta;
        // "No" is the answer offered first.
        placeHoverBox(MBox3, LMBox3, BNej);
        break;
    default:
        break;
    }
    if (shown) {
        resize(shown->size());
        shown->show();
    } else {
        // An unknown mode shows no panel and shrinks the window to nothing.
        resize(0, 0);
    }
    centre();
    refreshLists();
}

void TFFil::formActivate()
{
    // The boxes take the keyboard once the window is up.
    if (m_activated)
        return;
    // Only the first activation sets focus, so later activations, such as after a message box,
    // leave the focus where it is.
    m_activated = true;
    if (m_mode == 'S' || m_mode == 'H') {
        ENamn->setFocus(Qt::OtherFocusReason);
        // With no removable drive found, the message appears at once over the save panel.
        if (m_choice.noRemovable)
            ShowFileMessage(QStringLiteral("RTnodisk"));
    } else if (m_mode == 'B') {
        ERum->setFocus(Qt::OtherFocusReason);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

void TFFil::formClose(CloseAction &action)
{
    Q_UNUSED(action);
    // The window shrinks to nothing first, so no half-drawn frame stays behind.
    resize(0, 0);
}

void TFFil::LoadFileTexts(const QString &file, const QString &key, bool messages)
{
    // Screen texts and message texts have separate stores and cursors, so loading a message does
    // not disturb the caption texts. A missing file clears the store and leaves the cursor
    // unchanged; a missing key is only reported, and the cursor keeps its previous value.
    core::TextStore &store = messages ? m_messageTexts : m_screenTexts;
    int &cursor = messages ? m_messageCursor : m_screenCursor;
    const QString path = core::usual().textPath(file);
    store.clear();
    if (!store.load(DataFiles::resolve(path))) {
        DataFiles::reportMissing(QStringLiteral("text file"), DataFiles::normalise(path));
        MessageBox::show(QStringLiteral("Cannot open file \"%1\".").arg(DataFiles::normalise(path)));
        return;
    }
    if (const auto at = store.find(key))
        cursor = *at;
    else
        DataFiles::reportMissing(QStringLiteral("text key"), file + QStringLiteral(": ") + key);
}

// ---------------------------------------------------------------- folders

void TFFil::setFolder(const QString &folder)
{
    // The requested folder is kept in m_folder even when it does not exist yet, because spara
    // creates it with mkpath. An empty folder leaves the choosers untouched, and checkNameAndCode
    // then reports RTnodisk.
    m_folder = folder;
    if (folder.isEmpty())
        return;
    // The choosers show the folder when it exists; the default folder is made
    // only by the first save, so until then its nearest existing parent shows.
    const QList<Volume> roots = Drives::chooserRoots();
    QString shown = folder;
    // When the folder is missing but its parent exists, e.g. a Players folder not yet made inside
    // an existing game folder, the choosers show the parent.
    while (!shown.isEmpty() && !QFileInfo(shown).isDir() && QDir(shown).cdUp())
        shown = QFileInfo(shown).absolutePath();
    // A folder on no listed volume leaves both choosers as they were.
    if (const Volume *root = Drives::volumeOf(shown, roots)) {
        const QSignalBlocker blockDrives(DriveComboBox1);
        const QSignalBlocker blockFolders(DirBox1);
        DriveComboBox1->setDrive(root->root);
        DirBox1->setDrive(root->root);
        DirBox1->setFolder(shown);
    }
}

void TFFil::refreshLists()
{
    ListBox1->clear();
    ListBox1->addItems(listPlayers(m_folder));
}

void TFFil::DriveComboBox1Change()
{
    // Ignored while formShow sets the choosers and whenever the folder choice is fixed.
    if (m_updatingChoosers || m_choice.fixed)
        return;
    const QString root = DriveComboBox1->drive();
    {
        // The folder box is blocked so its own folderChanged does not also fire; choosing a drive
        // makes its root the folder, remembers it and lists its players.
        const QSignalBlocker block(DirBox1);
        DirBox1->setDrive(root);
    }
    m_folder = QDir(root).absolutePath();
    PlayerFolders::setLastChosen(m_folder);
    refreshLists();
}

void TFFil::DirBox1Change()
{
    if (m_updatingChoosers || m_choice.fixed)
        return;
    const QString chosen = DirBox1->folder();
    // An empty selection in the folder box changes nothing.
    if (chosen.isEmpty())
        return;
    m_folder = QDir(chosen).absolutePath();
    PlayerFolders::setLastChosen(m_folder);
    refreshLists();
}

// After a click in the folder box, the keyboard goes to the name box.
void TFFil::DirBox1MouseUp() { ENamn->setFocus(Qt::MouseFocusReason); }

void TFFil::DriveComboBox1KeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Enter in the drive list moves on to the folder box; keys other than Enter are left to the
    // list.
    if (isEnter(key))
        DirBox1->setFocus(Qt::TabFocusReason);
}

void TFFil::ListBox1Click()
{
    // The listed name is upper-cased and cut to nameCapacity, the same limit the name box has.
    if (QListWidgetItem *item = ListBox1->currentItem())
        ENamn->setText(upper(item->text()).left(nameCapacity));
}

void TFFil::ListBox1MouseUp()
{
    // The code box gets the focus only when a release lands with an item selected.
    if (ListBox1->currentItem())
        EKod->setFocus(Qt::MouseFocusReason);
}

// ---------------------------------------------------------------- keys

void TFFil::EditKeyPress(Edit *box, QChar &key)
{
    // Carriage return (13) and escape (27) as characters are swallowed; the key-down and key-up
    // handlers act on those keys. A null key was already swallowed, and EKod rejects any character
    // isCodeCharacter refuses by nulling it. EMessFing's characters pass unchanged.
    if (key == QChar(13) || key == QChar(27)) {
        core::TFUsual::swallowEnterEscape(key);
        return;
    }
    if (key.isNull())
        return;
    if (box == EKod && !isCodeCharacter(key)) {
        key = QChar();
        return;
    }
    if (box == ENamn || box == EKod || box == ERum)
        key = key.toUpper();
}

void TFFil::ENamnKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Enter acts on key up; remembering the box where it went down means a release that reaches
    // this box after focus moved here from elsewhere does nothing.
    if (isEnter(key))
        m_enterPressedIn = ENamn;
    if (key == vk::Escape)
        closeScreen();
}

void TFFil::ENamnKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    if (!isEnter(key) || m_enterPressedIn != ENamn)
        return;
    m_enterPressedIn = nullptr;
    // Enter on an empty name closes the screen; with a name, it moves on to the code.
    if (ENamn->text().isEmpty())
        closeScreen();
    else
        EKod->setFocus(Qt::TabFocusReason);
}

void TFFil::EKodKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    if (isEnter(key))
        m_enterPressedIn = EKod;
    if (key == vk::Escape)
        closeScreen();
}

void TFFil::EKodKeyUp(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    if (!isEnter(key) || m_enterPressedIn != EKod)
        return;
    m_enterPressedIn = nullptr;
    // Spaces are removed before testing, so a code of only spaces counts as empty and Enter then
    // does nothing.
    StripSpaces(EKod);
    if (EKod->text().isEmpty())
        return;
    // Mode 'S' leaves only BSpara visible and 'H' only BHemta, so the visible button decides
    // whether to write or read.
    if (BSpara->isVisible())
        spara();
    else if (BHemta->isVisible())
        hemta();
}

void TFFil::EKodExit() { StripSpaces(EKod); }

void TFFil::ERumExit() { StripSpaces(EKod); }

// An example of the loop below: "A B C" becomes "ABC". The text is set back only if it changed, so
// an unchanged box keeps its cursor. If there are more spaces than nameCapacity, the extra ones
// stay.
void TFFil::StripSpaces(Edit *box)
{
    // Up to eight spaces go, the first remaining one each time: a code typed with
    // blanks between its letters is the same code.
    QString text = box->text();
    for (int i = 0; i < nameCapacity; ++i) {
        const qsizetype at = text.indexOf(QLatin1Char(' '));
        if (at < 0)
            break;
        text.remove(at, 1);
    }
    if (text != box->text())
        box->setText(text);
}

void TFFil::ERumKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Unlike the name and code boxes, the room box acts on Enter at once on key down and consumes
    // the key.
    if (isEnter(key)) {
        key = 0;
        byta();
    } else if (key == vk::Escape) {
        key = 0;
        closeScreen();
    }
}

void TFFil::EMessFingKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Any key while the message is up is consumed and puts the message away.
    key = 0;
    CloseFileMessage();
}

void TFFil::MMessMouseDown() { CloseFileMessage(); }

void TFFil::BoxEnter()
{
    // Going back to a box puts the message away, as any key would; a success
    // message then still closes the screen.
    if (messageShown())
        CloseFileMessage();
}

void TFFil::FormKeyDown(int &key, ShiftState shift)
{
    Q_UNUSED(shift);
    // Keys are handled only in mode 'E' and only while no message is showing.
    if (m_mode != 'E' || messageShown())
        return;
    // The question takes the keyboard too: Escape is "no", Enter or Space the
    // highlighted answer, the arrows and Tab move the highlight, and the first
    // letter of an answer chooses it.
    TLabelEffect *chosen = nullptr;
    if (key == vk::Escape) {
        chosen = BNej;
    } else if (key == vk::Return || key == vk::Space) {
        // When nothing is highlighted yet, Enter or Space answers with BNej.
        chosen = m_command3 ? m_command3.data() : BNej;
    } else if (key == vk::Left || key == vk::Right || key == vk::Tab) {
        // Left, Right and Tab toggle between the two answers: from BJa to BNej, and from BNej or
        // no highlight to BJa.
        placeHoverBox(MBox3, LMBox3, m_command3 == BJa ? BNej : BJa);
    } else if (key >= vk::KeyA && key <= vk::KeyZ) {
        const QChar letter(key);
        const QString yes = BJa->caption().trimmed().toUpper();
        const QString no = BNej->caption().trimmed().toUpper();
        // When both captions start with the same letter, that letter means BNej. With captions YES
        // and NO, Y chooses BJa and N chooses BNej.
        if (!yes.isEmpty() && yes.at(0) == letter && (no.isEmpty() || no.at(0) != letter))
            chosen = BJa;
        else if (!no.isEmpty() && no.at(0) == letter)
            chosen = BNej;
    }
    // Only keys that did something are consumed; any other key goes on as usual.
    if (key != 0 && (chosen || key == vk::Left || key == vk::Right || key == vk::Tab))
        key = 0;
    if (chosen) {
        placeHoverBox(MBox3, LMBox3, chosen);
        runCommand(chosen);
    }
}

// ---------------------------------------------------------------- hover boxes

void TFFil::placeHoverBox(TMediaBox *box, TLabelEffect *label, TLabelEffect *command)
{
    // The box goes over the command and takes its caption. It is raised above it and remembered
    // per box, so a later release runs that same command.
    box->move(command->pos());
    label->setCaption(command->caption());
    box->show();
    box->raise();
    if (box == MBox1)
        m_command1 = command;
    else if (box == MBox2)
        m_command2 = command;
    else
        m_command3 = command;
}

void TFFil::CommandMouseMove(TLabelEffect *command)
{
    // Each command maps to the hover box on its own panel; the end panel's BJa and BNej fall to
    // MBox3.
    if (command == BSpara || command == BHemta || command == BClose)
        placeHoverBox(MBox1, LMBox1, command);
    else if (command == BByta || command == BSteng)
        placeHoverBox(MBox2, LMBox2, command);
    else
        placeHoverBox(MBox3, LMBox3, command);
}

void TFFil::PanelMouseMove(Panel *panel)
{
    // Only PSpara hides MBox1, and any other panel hides MBox2, so on the end panel MBox3 keeps
    // the keyboard's highlight.
    if (panel == PSpara)
        MBox1->hide();
    else
        MBox2->hide();
}

void TFFil::MBoxMouseUp(TMediaBox *box)
{
    QPointer<TLabelEffect> command = box == MBox1 ? m_command1 : box == MBox2 ? m_command2 : m_command3;
    // The release counts only if the box is visible and still sits exactly on its command, and no
    // message is up.
    if (!command || !box->isVisible() || box->pos() != command->pos() || messageShown())
        return;
    // self and command are QPointers, so if either is destroyed during SwitchPicture the command
    // is not run.
    QPointer<TFFil> self(this);
    // MBox1 never switches its picture on release, and a switch already running is not started
    // again.
    if (box != MBox1 && !box->switching())
        box->SwitchPicture();
    if (self && command)
        runCommand(command);
}

void TFFil::runCommand(TLabelEffect *command)
{
    if (command == BSpara) {
        spara();
    } else if (command == BHemta) {
        hemta();
    } else if (command == BByta) {
        byta();
    } else if (command == BJa) {
        m_quit = true;
        closeScreen();
    } else {
        // Every other command (BClose, BSteng, BNej) only closes; BJa first sets m_quit, which
        // OpenFileScreen reads to end the game.
        closeScreen(); // BClose, BSteng, BNej
    }
}

void TFFil::closeScreen()
{
    // The window shrinks to nothing before closing, as formClose also does.
    resize(0, 0);
    close();
}

// ---------------------------------------------------------------- operations

bool TFFil::checkNameAndCode()
{
    // The checks run in this order and stop at the first failure: empty name or code gives
    // RTfelkod, a name checkPlayerName refuses gives RTfelnamn, and no folder gives RTnodisk.
    StripSpaces(EKod);
    const QString name = ENamn->text();
    if (name.isEmpty() || EKod->text().isEmpty()) {
        ShowFileMessage(QStringLiteral("RTfelkod"));
        return false;
    }
    if (checkPlayerName(name) != NameProblem::None) {
        ShowFileMessage(QStringLiteral("RTfelnamn"));
        return false;
    }
    if (m_folder.isEmpty()) {
        ShowFileMessage(QStringLiteral("RTnodisk"));
        return false;
    }
    return true;
}

QString TFFil::playerPath() const { return playerFilePath(m_folder, ENamn->text()); }

void TFFil::spara()
{
    if (!checkNameAndCode())
        return;
    const QString path = playerPath();
    const QString fileName = QFileInfo(path).fileName();
    const PlayerRead existing = readPlayerFile(path);
    // An existing, readable file is overwritten only when the typed code matches its own, and a
    // missing file is simply written.
    if (existing.status == PlayerRead::Ok && !existing.record.codeMatches(EKod->text())) {
        ShowFileMessage(QStringLiteral("RTfelkod"));
        return;
    }
    if (existing.status == PlayerRead::Bad || existing.status == PlayerRead::Unreadable) {
        // A file that cannot be checked is never replaced: it may be someone else's.
        ShowFileMessage(QStringLiteral("RTfelfil"), {fileName});
        return;
    }
    // mkpath makes the whole folder path, so the first save creates the default folder that
    // setFolder could not yet show.
    if (!QDir().mkpath(m_folder)) {
        ShowFileMessage(QStringLiteral("RTfelskriv"), {fileName, QDir::toNativeSeparators(m_folder)});
        return;
    }
    const PlayerRecord record = recordOfJourney(gameState(), EKod->text(), TimeSource::instance().now());
    const PlayerWrite written = writePlayerFile(path, record);
    if (!written.ok) {
        ShowFileMessage(QStringLiteral("RTfelskriv"), {fileName, QDir::toNativeSeparators(m_folder)});
        return;
    }
    // The flag makes CloseFileMessage close the screen once the success message is put away.
    m_playerSaved = true;
    ShowFileMessage(QStringLiteral("RTsparat"));
}

void TFFil::hemta()
{
    if (!checkNameAndCode())
        return;
    const QString path = playerPath();
    const PlayerRead read = readPlayerFile(path);
    switch (read.status) {
    // Each failure shows its message and leaves the journey untouched; only an Ok read with a
    // matching code goes on.
    case PlayerRead::Missing:
        ShowFileMessage(QStringLiteral("RTnofile"));
        return;
    case PlayerRead::Unreadable:
    case PlayerRead::Bad:
        ShowFileMessage(QStringLiteral("RTfelfil"), {QFileInfo(path).fileName()});
        return;
    case PlayerRead::Ok:
        break;
    }
    if (!read.record.codeMatches(EKod->text())) {
        ShowFileMessage(QStringLiteral("RTfelkod"));
        return;
    }
    // takeOverJourney loads the read record into gameState, and m_playerFetched then makes
    // OpenFileScreen end the current room with the "hemtat" direction.
    takeOverJourney(gameState(), read.record, TimeSource::instance().now());
    m_playerFetched = true;
    ShowFileMessage(QStringLiteral("RThemtat"));
}

void TFFil::byta()
{
    core::GameState &gs = gameState();
    // roomToGoBackTo gives a room only when the typed text is accepted against the current room
    // number; otherwise the room stays as it was.
    if (const auto room = roomToGoBackTo(ERum->text(), gs.roomNumber)) {
        gs.roomNumber = *room;
        m_roomChanged = true;
        ShowFileMessage(QStringLiteral("RTbytt"));
    } else {
        ShowFileMessage(QStringLiteral("RTfelbytt"));
    }
}

// ---------------------------------------------------------------- messages

bool TFFil::messageShown() const { return PMess->isVisible(); }

QStringList TFFil::messageLines() const { return MMess->lines(); }

void TFFil::ShowFileMessage(const QString &key, const QStringList &more)
{
    // The first line of the message is left empty. Lines are copied from the key's position until
    // a line reading "xx", the end of the texts, or maxMessageLines lines, whichever comes first.
    LoadFileTexts(QStringLiteral("files.txt"), key, true);
    QStringList lines{QString()};
    for (int k = 0; k < maxMessageLines; ++k) {
        const int at = m_messageCursor + k;
        if (at >= m_messageTexts.lineCount() || m_messageTexts.line(at) == QLatin1String("xx"))
            break;
        lines << m_messageTexts.line(at);
    }
    if (key == QLatin1String("RTsparat"))
        core::usual().playEffect(QStringLiteral("git"));
    // After a fetch or a room change, the new room number follows as its own line, then a line of
    // spaces.
    if (key == QLatin1String("RThemtat") || key == QLatin1String("RTbytt"))
        lines << QString::number(gameState().roomNumber) << QStringLiteral("   ");
    lines << more;
    MMess->setLines(lines);

    const bool change = PByta->isVisible();
    const QWidget *panel = change ? static_cast<QWidget *>(PByta) : static_cast<QWidget *>(PSpara);
    const QFont font = platform::font(casual, change ? 15 : 17);
    // The small panel's message takes half of it; the large one's as much as its
    // lines need, so a short message leaves the heading in sight.
    const int w = panel->width() - 20;
    // For the save panel, the height fits the lines plus one, clamped to 100..215; with a line
    // spacing of 20, six lines give 7 × 20 + 12 = 152, while twelve lines give 272, which clamps
    // to 215.
    const int needed = int(lines.size() + 1) * QFontMetrics(font).lineSpacing() + 12;
    // On the 217-pixel room panel the message is 108 high, centred two thirds down the window,
    // while on the save panel it is centred one third down.
    const int h = change ? panel->height() / 2 : std::clamp(needed, 100, messageHeightSave);
    const int centreY = change ? height() * 2 / 3 : height() / 3;
    PMess->setGeometry(panel->x() + 10, centreY - h / 2, w, h);
    MMess->setGeometry(1, 1, w - 2, h - 2);
    MMess->setFont(font);
    PMess->show();
    PMess->raise();
    // The one-pixel edit takes the focus, so the next key puts the message away.
    EMessFing->setFocus(Qt::OtherFocusReason);
    // The boxes out of sight turn at once; the one in sight shows its turn.
    QPointer<TFFil> self(this);
    for (TMediaBox *box : {MBox1, MBox2, MBox3}) {
        if (!self || box->switching())
            continue;
        // A box at a negative x is still parked off the window, so its picture flips between 1 and
        // 2 without animating.
        if (box->isVisible() && box->x() >= 0)
            box->SwitchPicture();
        else
            box->setImageShown(box->imageShown() == 1 ? 2 : 1);
    }
}

void TFFil::CloseFileMessage()
{
    if (!messageShown())
        return;
    // Refreshing before hiding lets a player file just saved appear in the list.
    refreshLists();
    MMess->clear();
    PMess->hide();
    // After any success, putting the message away closes the whole screen; after a failure, the
    // focus returns to the box for the mode.
    if (m_playerSaved || m_playerFetched || m_roomChanged) {
        closeScreen();
        return;
    }
    if (m_mode == 'B')
        ERum->setFocus(Qt::OtherFocusReason);
    else if (m_mode == 'S' || m_mode == 'H')
        ENamn->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

} // namespace files
