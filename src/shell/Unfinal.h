#pragma once
#include "platform/Form.h"

#include <QList>
#include <QStringList>

class TLabelEffect;
class TMediaBox;

namespace platform {
class Image;
class Timer;
} // namespace platform

namespace shell {

// The two endings of the game, both unattended shows that end the program: the
// final chamber after room 64 and its corridor, and the mummy scene when the play
// time is up. The screen covers the whole stage and hides the mouse pointer; the
// show itself runs in the 640x480 play area.
class TFFinal : public platform::Form {
    Q_OBJECT
public:
    TFFinal();

    // The final chamber (room 65): the show runs step by step from Timer1.
    static TFFinal *finalChamber();
    // The mummy scene: runs to the end of the program before it returns. Gives
    // the screen back when it is still there (the game has ended by then).
    static TFFinal *mummyScene();
    // The player ends the game: only the closing, then the program ends.
    static TFFinal *farewell();

    // The final chamber's steps 1..10; 10 is the closing.
    static constexpr int lastStep = 10;
    int step() const { return m_step; }
    bool closing() const { return m_closing; }
    // The name of the picture MB1 shows, as the screens name pictures.
    QString pictureShown() const { return m_pictureShown; }
    // The captions of Label1..Label6; an empty text for a hidden label.
    QStringList linesShown() const;

    // Handlers, named after the events they serve.
    void Timer1Timer();
    void TimerScrollTimer();
    void FormMouseDown();
    void MB1MouseDown();

    QWidget *playArea = nullptr;
    TMediaBox *MB1 = nullptr;
    platform::Image *IScroll = nullptr;
    QList<TLabelEffect *> labels; // Label1..Label6
    platform::Timer *Timer1 = nullptr;
    platform::Timer *TimerScroll = nullptr;

private:
    enum class Lines { Middle, Floor };
    // Runs step n of the final chamber; gives the wait before the next step, or 0.
    int runStep(int n);
    void runMummyScene();
    void readLines(const QString &key, int count);
    void showPicture(const QString &name);
    void setPace(int msPerFrame);
    void showGroup(int group, Lines where);
    void showMummyLines(int first);
    void hideLines();
    void startScroll();
    void stopScroll();
    void closeShow();

    QStringList m_texts;
    QString m_pictureShown;
    int m_step = 0;
    bool m_closing = false;
};

} // namespace shell
