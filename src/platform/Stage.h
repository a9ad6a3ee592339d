#pragma once
#include "platform/StageView.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace platform {

class Form;

// The one top-level window of the game: full screen and black. Every screen is a
// child of it, placed in stage coordinates; the 640x480 play area sits in its centre.
class Stage : public QWidget {
    Q_OBJECT
public:
    static Stage &instance();
    static bool exists();

    // Width and height of "the screen" the forms are placed on.
    int screenWidth() const { return width(); }
    int screenHeight() const { return height(); }
    // Top-left corner of the centred 640x480 play area.
    QPoint playOrigin() const;

    // In play the stage is the 640x480 play area, seen through a view that scales it
    // to fill the screen (full screen, or a window the player can resize). Tests give
    // the stage a fixed size instead, shown as it is.
    void showStage(bool fullScreen = true);
    void setStageSize(int w, int h);
    // The scaling view, once showStage() made it; nullptr otherwise.
    StageView *view() const { return m_view; }
    // Paints what changed at once, on the screen (a slide shows each of its steps).
    void paintNow();
    // Brings the game's window to the front (a second copy asked for it).
    void bringToFront();

    void setMainForm(Form *form);
    Form *mainForm() const;

    // The program's event loop, until the game ends it. The game's end leaves this loop
    // without asking the windows (they would ask the player whether to end the game), and
    // does nothing to the loop of a program that never entered it, such as a test that
    // plays two games in turn.
    static int runUntilTheEnd();
    static void endTheRun(int status = 0);

    // Forms call these; screens do not need them.
    void formShown(Form *form);
    void formHidden(Form *form, bool wasModal);
    void pushModal(Form *form);
    void popModal(Form *form);
    Form *modalForm() const;
    void restack();
    // The visible forms, bottom first.
    QList<Form *> visibleForms() const;

signals:
    // A second copy of the game asked us to come to the front, or similar.
    void raiseRequested();
    // The close button of the stage's own window (shown without a view, as tests
    // show it). While something listens, the window stays: the listener decides.
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Stage();
    void checkMainFormActive();

    // Whether a key's release may go to widget: only to the screen that took its
    // press. A box closed by a key press must not hand the release to the screen
    // that comes up next (which may act on releases, as the logo does).
    bool releaseBelongsTo(int key, QWidget *widget) const;

    QPointer<Form> m_mainForm;
    QPointer<StageView> m_view;
    QList<QPointer<Form>> m_modal;
    // The widget that had the keys when each modal form came up: it gets them back.
    QHash<Form *, QPointer<QWidget>> m_focusBeforeModal;
    // The screen that took the press of each key (Qt key code).
    QHash<int, QPointer<Form>> m_keyOwners;
    bool m_activationQueued = false;
};

} // namespace platform
