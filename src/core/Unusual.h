#pragma once
#include "core/TextStore.h"
#include "platform/Form.h"
#include "platform/VirtualKeys.h"

#include <QPointer>
#include <QString>
#include <memory>

class TPlayerWave;

namespace core {


// The services every screen shares: texts by key, picture and sound paths, the
// three sound services behind the side panel's switches, showing and hiding the
// side panels, the walking slide, and the global keys. A form that is never shown.
class TFUsual : public platform::Form {
    Q_OBJECT
public:
    TFUsual();
    ~TFUsual() override;

    // The one instance (FUsual); created at start-up, or on first use in tests.
    static TFUsual &instance();

    QString picturePath(const QString &name) const;
    QString soundPath(const QString &name) const;
    QString moviePath(const QString &name) const;
    QString textPath(const QString &fileName) const;

    // Reads fileName of the current language into the line store and moves the
    // cursor to the line after key. False when the file could not be read (the
    // player has been told which file); a missing key leaves the cursor as it was.
    bool loadText(const QString &fileName, const QString &key);
    bool loadText2(const QString &fileName, const QString &key);
    QString textLine(int k) const;
    QString textLine2(int k) const;
    // The same with a screen's own line store and cursor, for screens that keep
    // their texts apart from the two shared loaders.
    bool loadInto(TextStore &store, const QString &fileName, const QString &key, int &cursor);
    // Tells the player why the text file at path (as the screen named it) could
    // not be read: missing or unreadable, or damaged.
    static void reportTextFailure(const QString &path, const TextStore::LoadStatus &status);

    // Sound effects follow the sound switch, music the music switch; playSound always plays.
    void playEffect(const QString &name);
    void playMusic(const QString &name);
    void playSound(const QString &name);
    bool soundSwitch() const { return m_sound; }
    bool musicSwitch() const { return m_music; }
    void setSoundSwitch(bool on);
    void setMusicSwitch(bool on);

    // The panels that live beside the play area; any of them may be missing.
    void setPanels(platform::Form *clock, platform::Form *roomNumber, platform::Form *sidePanel,
                   platform::Form *sideButton);
    platform::Form *clockPanel() const { return m_clock; }
    platform::Form *roomNumberPanel() const { return m_roomNumber; }
    platform::Form *sidePanel() const { return m_sidePanel; }
    platform::Form *sideButton() const { return m_sideButton; }
    void showPanels();
    void hidePanels();
    void slideScreens(platform::Form *form, const QString &direction);

    static void swallowEnterEscape(QChar &key);
    // Every screen's key-down handler passes each key here first.
    void globalKey(int &key, platform::ShiftState shift);

    TPlayerWave &player() { return *m_player; }

signals:
    void switchesChanged();

private:
    void play(const QString &name);

    std::unique_ptr<TextStore> MFing;
    std::unique_ptr<TextStore> MText;
    std::unique_ptr<TPlayerWave> m_player;
    bool m_sound = true;
    bool m_music = true;
    QPointer<platform::Form> m_clock, m_roomNumber, m_sidePanel, m_sideButton;
};

// FUsual, as the screens call it.
inline TFUsual &usual() { return TFUsual::instance(); }

} // namespace core
