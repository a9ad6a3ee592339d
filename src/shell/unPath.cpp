/*
 * Builds a modal dialog shown when the data files cannot be found at failingPath, where the player
 * picks a drive and folder or types a path. Choosing a drive or folder copies that folder into the
 * edit. Start, or Enter in the edit, adds a trailing slash if needed and accepts the folder only
 * if it holds a pic subfolder; it then passes the folder to the store callback and closes with
 * result 1. Exit clears the path and closes with result 2.
 */
#include "shell/unPath.h"

#include "platform/Choosers.h"
#include "platform/DataFiles.h"
#include "platform/Layout.h"

namespace shell {

using namespace platform;

namespace {
const QColor sand(0xd8, 0xc8, 0xa0);
const QColor lapis(0x1c, 0x2c, 0x6c);
const QColor deepRed(0x8c, 0x14, 0x14);
} // namespace

TFPath::TFPath(const QString &failingPath, std::function<bool(const QString &)> store)
    : Form(QStringLiteral("TFPath")), m_store(std::move(store))
{
    setCaption(QStringLiteral("Error  !!!"));
    setBounds(0, 0, 395, 454);
    setColor(sand);
    setStayOnTop(true);
    const QString sans = QStringLiteral("Arial");
    buildLayout(this, {
        {"PTitle", Kind::Panel, QRect(0, 0, 395, 24), caption(), {sans, 14, true}, Qt::white, lapis},
        {"PSpara", Kind::Panel, QRect(0, 24, 395, 430), QString(), {sans, 13}, Qt::black, sand},
        {"Label4", Kind::Label, QRect(14, 10, 367, 52),
         QStringLiteral("Zarethon Pyramid cannot find its data files on this path:"), {sans, 19, true}, deepRed,
         Qt::transparent, "PSpara"},
        {"LOldPath", Kind::Label, QRect(14, 66, 367, 22), failingPath, {sans, 14}, Qt::black, Qt::transparent, "PSpara"},
        {"Label3", Kind::Label, QRect(14, 96, 367, 22), QStringLiteral("Please search for your cdrom-drive!"),
         {sans, 15, true}, lapis, Qt::transparent, "PSpara"},
        {"Label5", Kind::Label, QRect(14, 340, 80, 22), QStringLiteral("New path: "), {sans, 14}, Qt::black,
         Qt::transparent, "PSpara"},
        {"ENewPath", Kind::Edit, QRect(94, 337, 287, 26), QString(), {sans, 14}, Qt::black, Qt::white, "PSpara"},
        {"BTest", Kind::Button, QRect(60, 380, 120, 34), QStringLiteral("Start"), {sans, 15, true}, Qt::black,
         Qt::transparent, "PSpara"},
        {"BStop", Kind::Button, QRect(215, 380, 120, 34), QStringLiteral("Exit"), {sans, 15, true}, Qt::black,
         Qt::transparent, "PSpara"},
    });
    control<Label>(this, "Label4")->setWordWrap(true);
    LOldPath = control<Label>(this, "LOldPath");
    ENewPath = control<Edit>(this, "ENewPath");

    QWidget *panel = control<Panel>(this, "PSpara");
    DriveComboBox1 = new DriveComboBox(panel);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(14, 126, 367, 26);
    DirBox1 = new DirectoryListBox(panel);
    DirBox1->setObjectName(QStringLiteral("DirBox1"));
    DirBox1->setGeometry(14, 158, 367, 170);
    // The directory box takes the combo's first drive, and the edit is filled, before the signals
    // are connected, so this setup does not pass through the connected handlers.
    DirBox1->setDrive(DriveComboBox1->drive());
    DriveComboBox1Change();

    connect(DriveComboBox1, &DriveComboBox::driveChanged, this, [this](const QString &root) {
        DirBox1->setDrive(root);
        DriveComboBox1Change();
    });
    connect(DirBox1, &DirectoryListBox::folderChanged, this, &TFPath::DriveComboBox1Change);
    auto *test = control<Button>(this, "BTest");
    connect(test->events(), &InputEvents::mouseDown, this, &TFPath::BTestMouseDown);
    connect(test->events(), &InputEvents::mouseUp, this, &TFPath::BTestMouseUp);
    connect(control<Button>(this, "BStop")->events(), &InputEvents::mouseDown, this, &TFPath::BStopMouseDown);
    // Enter (key 13) is swallowed by zeroing key and then runs a full Start press, down and then
    // up.
    connect(ENewPath->events(), &InputEvents::keyDown, this, [this](int &key, ShiftState) {
        if (key == 13) {
            key = 0;
            BTestMouseDown();
            BTestMouseUp();
        }
    });
    centre();
}

void TFPath::DriveComboBox1Change() { ENewPath->setText(DirBox1->folder()); }

// A press clears m_confirmed; only a release that accepts the folder sets it again.
void TFPath::BTestMouseDown() { m_confirmed = false; }

void TFPath::BTestMouseUp()
{
    QString text = ENewPath->text().trimmed();
    // An empty edit does nothing, and the dialog stays open.
    if (text.isEmpty())
        return;
    const QString normal = DataFiles::normalise(text);
    // The check uses the normalised form, but the slash goes onto the text as typed: "D:/game"
    // becomes "D:/game/", so the test below reads "D:/game/pic".
    if (!normal.endsWith(QLatin1Char('/'))) {
        text += QLatin1Char('/');
        ENewPath->setText(text);
    }
    const QString folder = DataFiles::normalise(text);
    // A folder without pic shows the entered text in LOldPath, and the dialog stays open for
    // another try.
    if (!DataFiles::isDir(folder + QStringLiteral("pic"))) {
        LOldPath->setCaption(text);
        return;
    }
    // A settings file that cannot be written is reported by store(); the folder is
    // right all the same, so play goes on with it.
    if (m_store)
        m_store(folder);
    m_path = folder;
    m_confirmed = true;
    // Result 1 means the folder was accepted; BStopMouseDown uses 2 for exit.
    setModalResult(1);
    close();
}

void TFPath::BStopMouseDown()
{
    // Exit leaves m_path empty and m_confirmed false, whatever an earlier press set.
    m_confirmed = false;
    m_path.clear();
    setModalResult(2);
    close();
}

} // namespace shell
