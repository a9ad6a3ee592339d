#pragma once
#include "app/Game.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

// Plays the real game as a pupil would: reads the screen in front, presses keys and
// types answers. It looks every few milliseconds and posts each action on its own,
// so that a screen shown modally by one action can be answered by the next.
namespace core {
class Solvable;
struct SystemSettings;
}

class Player : public QObject {
    Q_OBJECT
public:
    enum class Answers { Right, Wrong, None };

    Player();
    void start();
    void stop();

    Answers answers = Answers::Right;
    // How the player answers on one screen (by its name), where it differs from `answers`.
    QMap<QString, Answers> answersOn;
    // What the player saw, in order: screen names and the rooms it played.
    QStringList log;
    // The room and the remaining time shown on each result screen.
    QList<QPair<int, QString>> results;
    // A screen the player does not know yet: return true when handled.
    std::function<bool(QWidget *front)> other;
    // The door the player takes where the result screen asks for one (1 or 2), and
    // before the rooms named here the door given.
    int door = 1;
    QMap<int, int> doors;
    // Doors are chosen on the door picture, as a pupil with the mouse does, not by key.
    bool doorsByPicture = false;

private:
    void look();
    void act(QWidget *front);
    bool playRoom(core::Solvable *room, Answers how);

    QTimer m_look;
    bool m_posted = false;
    QString m_last;
};

// What comes after the room under test is not played: once the first result screen has
// been read the player stops, and the next room's rules are put away, so that no screen
// waits for a pupil and the test goes on.
class AfterTheRoom : public QObject {
public:
    explicit AfterTheRoom(Player &player);

private:
    QTimer m_look;
};

// The exit the first room the game opens leaves when it closes, before anything after it
// can change it. The watch lives as long as context.
void watchExit(QObject *context, QString *exit);

// The real game on a copy of the built data folder (linked, not copied).
class GameUnderTest {
public:
    // Player files go to playerFolder, or to a folder of the game's own.
    explicit GameUnderTest(const QString &playerFolder = QString());
    ~GameUnderTest();
    bool start();
    // Before start(): the language the game starts in (written to its settings file).
    void setLanguage(const QString &language);
    // Before start(): the whole settings file.
    void setSettings(const core::SystemSettings &settings);
    app::Game &game() { return *m_game; }
    QString programFolder() const { return m_dir.path() + QStringLiteral("/program/"); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<app::Game> m_game;
};
