#pragma once
#include <QObject>
#include <QString>

class QWidget;

namespace core {

// The operations one screen asks of another. The screens implement them, the app
// wires the real ones at start-up, and tests put fakes in their place. Until a
// screen exists its operations do nothing: no command ever opens a stand-in.
class ScreenDirectory {
public:
    virtual ~ScreenDirectory() = default;

    // Help and rules for a rule-text id; rules opened by a room or by a key.
    virtual void showHelp(const QString &key) { (void)key; }
    virtual void showRules(const QString &key, bool openedByRoom) { (void)key; (void)openedByRoom; }
    virtual void showReport() {}
    // A room awards a new report (a joker): the report screen announces it, modally.
    virtual void awardReport() {}
    virtual void showMap() {}
    // 'S' save, 'H' fetch, 'B' change player, 'E' exit.
    virtual void showPlayerFile(char mode) { (void)mode; }
    virtual void showInformation() {}
    virtual void showAbout() {}
    // A clip of the movie folder with its heading title, a sound played beside it and
    // the size option of the video screen.
    virtual void playMovie(const QString &name, const QString &title, const QString &sound, int size)
    {
        (void)name; (void)title; (void)sound; (void)size;
    }

    // The screens the dispatcher opens between rooms.
    virtual void showStart() {}
    virtual void showIntro() {}
    virtual void openCorridor(const QString &corridorId) { (void)corridorId; }
    // Prepares the result screen: applies the outcome to roomNumber and, below room
    // 65, shows the screen modally. Without a result screen the outcome is still applied.
    virtual void showResult();

    // The clock panel: started before the first room, its label cleared.
    virtual void startClock();
    // The room-number panel's two labels.
    virtual void setRoomNumberCaption(const QString &caption) { (void)caption; }

    // The clock panel out of sight and back (a room that times the pupil hides the play
    // time, which would give the seconds away).
    virtual void setClockShown(bool shown) { (void)shown; }

    // The clock panel's hourglass.
    virtual void startHourglass() {}
    virtual void stopHourglass() {}

    // The side panel: its media box state for Alt+Z (1 or 2), whether it is shown,
    // and re-placing it after the screens have slid.
    virtual void setSidePanelMedia(int state) { (void)state; }
    virtual bool sidePanelShown() const { return false; }
    // Steps the side panel's highlight once (as the map does when it closes).
    virtual void stepSidePanelHighlight() {}
    virtual void placeSidePanel() {}
    // Moves the side panel's sliding highlight bar to top, out of sight (the mouse is
    // over a room, not over the panel).
    virtual void hideSidePanelBar(int top) { (void)top; }

    // The endings: the final chamber, and the mummy scene when the time is up.
    virtual void startFinal() {}
    virtual void startMummy() {}
    // Ends the program the way the main form does (fonts removed).
    virtual void endProgram();
    // The player chose to end the game: the closing of the endings, then the
    // program ends. Without a final screen it ends at once.
    virtual void endGame() { endProgram(); }
};

// What the whole-run screens tell the screen in front. The clock's hourglass ticks
// (1..15) while a timed room runs; the room decides what moves with it.
class GameEvents : public QObject {
    Q_OBJECT
public:
    static GameEvents &instance();
signals:
    void hourglassTick(int tick);
};

// The corridor screen takes no global commands but the test-mode keys; it marks itself.
void markCorridor(QWidget *screen);
bool isCorridor(const QWidget *screen);

// The directory in use (a do-nothing one until the app or a test sets another).
ScreenDirectory &screens();
void setScreens(ScreenDirectory *directory);

} // namespace core
