#pragma once
#include "platform/Form.h"

#include <QStringList>

class TAnimate;
class TMediaBox;

namespace platform {
class Edit;
class Image;
class Label;
class Timer;
} // namespace platform

namespace shell {

// What one step of the story shows: its picture, its lines of the story text and
// its narration. Lines: an entry of "RTintro", or blank, or kept from before.
struct StoryStep {
    static constexpr int keep = -1;
    static constexpr int blank = -2;
    QString picture;   // a picture name; "%1" stands for the language
    int lines[3];      // entries for Label1..Label3
    QString narration; // a spoken sound of the language ("story1"), or none
    bool torch;        // the small animation over the dark picture
    // The lines stand at the foot of the picture, or at its top where the foot
    // shows what they tell of (the pyramid's lowest tiers).
    bool linesAtTop = false;
};

// The illustrated story before room 1: a scroll of the king's signs rolls up the
// screen, four pictures follow by themselves, then each key or click turns to the
// next picture with its lines and narration. The last one leads to room 1.
class TFIntro : public platform::Form {
    Q_OBJECT
public:
    TFIntro();

    static constexpr int lastStep = 15;
    static constexpr int timedSteps = 4;
    // Entries of "RTintro" the story reads.
    static constexpr int entryCount = 24;
    static constexpr int scrollLeft = 130;
    static constexpr int scrollTop = 470;
    static constexpr int scrollStepPixels = 3;
    static constexpr int scrollInterval = 55;
    static constexpr int firstInterval = 1000;

    // Steps 1 to 14 (step 15 closes the screen).
    static const StoryStep &storyStep(int step);
    // The picture and the narration of a step in a language ("eng\\story1").
    static QString stepPicture(int step, const QString &language);
    static QString stepNarration(int step, const QString &language);
    // The roll that scrolls up: the Swedish one, or the English one for every other language.
    static QString scrollPicture(const QString &language);

    // The lines of "RTintro" of the player's language.
    void setStoryText(const QStringList &entries) { m_entries = entries; }
    // The dark face shown first, and the first story picture waiting behind it.
    void loadFirstPictures(const QString &language);
    // Shows the next step of the story (the 15th closes the screen).
    void nextStep();

    // The scroll starts rolling from its place below the screen.
    void startScroll(const QString &picture);
    void TimerScrollTimer();
    void Timer1Timer();
    void MTryckKeyDown(int &key, platform::ShiftState shift);
    void MTryckKeyUp(int &key, platform::ShiftState shift);
    void MB1Click();

    qint8 step() const { return m_step; }
    void setStep(qint8 step) { m_step = step; }

    TMediaBox *MB1 = nullptr;
    platform::Image *IScroll = nullptr;
    TAnimate *Animated1 = nullptr;
    platform::Label *Label1 = nullptr;
    platform::Label *Label2 = nullptr;
    platform::Label *Label3 = nullptr;
    platform::Edit *MTryck = nullptr;
    platform::Timer *TimerScroll = nullptr;
    platform::Timer *Timer1 = nullptr;

protected:
    void formClose(platform::CloseAction &action) override;

private:
    void showPicture(const QString &name);
    void setLine(platform::Label *label, int entry);
    // Keys and clicks turn the pages once the pictures that run by themselves are over.
    bool turnsByHand() const { return m_step >= timedSteps && m_step < lastStep; }

    qint8 m_step = 0;
    QStringList m_entries;
    QString m_waitingPicture; // the picture loaded into the hidden face of MB1
    int m_heldKey = 0;        // a key held down repeats: it turns one page only
    qint64 m_scrollStart = 0; // game time the scroll started rolling
};

// The dispatcher's intro: creates the screen, rolls the scroll, and starts the
// story's pictures. The screen closes itself after the last one (roomNumber := 1).
void showIntro();

} // namespace shell
