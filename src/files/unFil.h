#pragma once
#include "files/PlayerFiles.h"
#include "platform/Form.h"
#include "core/TextStore.h"

#include <QPointer>
#include <QStringList>

class TLabelEffect;
class TMediaBox;

namespace platform {
class DirectoryListBox;
class DriveComboBox;
class Edit;
class Label;
class ListBox;
class Memo;
class Panel;
} // namespace platform

namespace files {

// The player file screen: saves the journey under a name and a code, fetches a
// saved journey, goes back to a lower room, or ends the game. A small black
// window over the room, shown modally and freed when it closes; the side panel
// and the global keys open it with a mode letter.
class TFFil : public platform::Form {
    Q_OBJECT
public:
    // 'S' save, 'H' fetch, 'B' change room, 'E' end the game.
    explicit TFFil(char mode);

    // Opens the screen in a mode, modally, and frees it. A fetched journey or a
    // changed room then ends the room in front, and the main form opens the new
    // room; "yes" in mode 'E' ends the game.
    static void OpenFileScreen(char mode);

    char mode() const { return m_mode; }
    bool playerSaved() const { return m_playerSaved; }
    bool playerFetched() const { return m_playerFetched; }
    bool roomChanged() const { return m_roomChanged; }
    bool quitChosen() const { return m_quit; }
    // The folder where player files are listed, read and written.
    QString folder() const { return m_folder; }
    bool messageShown() const;
    // The message's lines as shown (the first, empty line included).
    QStringList messageLines() const;

    // The three operations and the messages.
    void spara();
    void hemta();
    void byta();
    void ShowFileMessage(const QString &key, const QStringList &more = {});
    void CloseFileMessage();

    // Handlers, named after the events they serve.
    void ENamnKeyDown(int &key, platform::ShiftState shift);
    void ENamnKeyUp(int &key, platform::ShiftState shift);
    void EKodKeyDown(int &key, platform::ShiftState shift);
    void EKodKeyUp(int &key, platform::ShiftState shift);
    void EKodExit();
    void ERumKeyDown(int &key, platform::ShiftState shift);
    void ERumExit();
    void EditKeyPress(platform::Edit *box, QChar &key);
    void EMessFingKeyDown(int &key, platform::ShiftState shift);
    void MMessMouseDown();
    void DriveComboBox1KeyDown(int &key, platform::ShiftState shift);
    void DriveComboBox1Change();
    void DirBox1Change();
    void DirBox1MouseUp();
    void ListBox1Click();
    void ListBox1MouseUp();
    void BoxEnter();
    void CommandMouseMove(TLabelEffect *command);
    void PanelMouseMove(platform::Panel *panel);
    void MBoxMouseUp(TMediaBox *box);
    void FormKeyDown(int &key, platform::ShiftState shift);

    // Controls, as the tests reach them.
    platform::Panel *PSpara = nullptr;
    TLabelEffect *LRubSpara = nullptr;
    platform::Label *Lenhet = nullptr;
    platform::DriveComboBox *DriveComboBox1 = nullptr;
    platform::Label *LKat = nullptr;
    platform::DirectoryListBox *DirBox1 = nullptr;
    platform::ListBox *ListBox1 = nullptr;
    platform::Label *LNamn = nullptr;
    platform::Edit *ENamn = nullptr;
    platform::Label *LKod = nullptr;
    platform::Edit *EKod = nullptr;
    TLabelEffect *BSpara = nullptr;
    TLabelEffect *BHemta = nullptr;
    TLabelEffect *BClose = nullptr;
    TMediaBox *MBox1 = nullptr;
    TLabelEffect *LMBox1 = nullptr;

    platform::Panel *PByta = nullptr;
    TLabelEffect *LRubByta = nullptr;
    platform::Label *LPlan = nullptr;
    platform::Edit *ERum = nullptr;
    TLabelEffect *BByta = nullptr;
    TLabelEffect *BSteng = nullptr;
    TMediaBox *MBox2 = nullptr;
    TLabelEffect *LMBox2 = nullptr;

    platform::Panel *PAvsluta = nullptr;
    TLabelEffect *LAv1 = nullptr;
    TLabelEffect *LAv2 = nullptr;
    TLabelEffect *BJa = nullptr;
    TLabelEffect *BNej = nullptr;
    TMediaBox *MBox3 = nullptr;
    TLabelEffect *LMBox3 = nullptr;

    platform::Panel *PMess = nullptr;
    platform::Memo *MMess = nullptr;
    platform::Edit *EMessFing = nullptr;

protected:
    void formShow() override;
    void formActivate() override;
    void formClose(platform::CloseAction &action) override;

private:
    void buildSavePanel();
    void buildChangePanel();
    void buildEndPanel();
    void buildMessagePanel();
    void wire();
    // Reads file into the screen's texts (messages false) or the message texts,
    // and moves that loader's index to the line after key.
    void LoadFileTexts(const QString &file, const QString &key, bool messages);
    QString screenText(int offset) const { return m_screenTexts.line(m_screenCursor + offset); }
    void setFolder(const QString &folder);
    void refreshLists();
    void closeScreen();
    void placeHoverBox(TMediaBox *box, TLabelEffect *label, TLabelEffect *command);
    void runCommand(TLabelEffect *command);
    // The name and code boxes checked before a save or a fetch; false after a message.
    bool checkNameAndCode();
    QString playerPath() const;
    void StripSpaces(platform::Edit *box);

    char m_mode;
    bool m_playerSaved = false;
    bool m_playerFetched = false;
    bool m_roomChanged = false;
    bool m_quit = false;
    bool m_activated = false;
    QString m_folder;
    PlayerFolders::Choice m_choice;
    bool m_updatingChoosers = false;
    // An Enter released in a box acts only when it was also pressed there: the
    // Enter that closed a message must not act again in the box it returns to.
    QPointer<QWidget> m_enterPressedIn;
    // The command under each hover box.
    QPointer<TLabelEffect> m_command1, m_command2, m_command3;
    core::TextStore m_screenTexts;
    core::TextStore m_messageTexts;
    int m_screenCursor = 0;
    int m_messageCursor = 0;
};

} // namespace files
