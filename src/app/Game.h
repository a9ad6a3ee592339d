#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace app {

class TFMain;

// Start-up of the game as a whole: the settings, the data folder, the screens that
// live for the whole run, the fonts, and the screen directory that joins them.
class Game {
public:
    struct Options {
        QString programFolder;      // the program's own folder
        QStringList installFolders; // data folders of a system-wide install
        QString userFolder;         // where the settings go when the program folder is read-only
        bool fullScreen = true;     // tests give the stage a fixed size instead
        QString playerFolder;       // where player files go by default; empty: the documents folder
    };

    explicit Game(Options options);
    ~Game();

    // Everything up to the first screen. False: the program ends (no data folder).
    bool start();
    // Shows the main form, whose activation opens the first screen.
    void begin();
    // At the end of the run: settings changed during it are written, the sound
    // stops, the screens still open go, and the fonts that were added are removed.
    void finish();

    TFMain *mainForm() const { return m_main; }
    static Options defaultOptions();

private:
    void showStage();
    void createWholeRunScreens();
    void showLogo();
    // The window's close button: the question whether to end the game, while one
    // is being played; otherwise the program ends.
    void closeRequested();

    Options m_options;
    TFMain *m_main = nullptr;
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace app
