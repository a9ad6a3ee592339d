#pragma once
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

    // Full screen in play; tests give the stage a fixed size instead.
    void showStage();
    void setStageSize(int w, int h);

    void setMainForm(Form *form);
    Form *mainForm() const;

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Stage();
    void checkMainFormActive();

    QPointer<Form> m_mainForm;
    QList<QPointer<Form>> m_modal;
    bool m_activationQueued = false;
};

} // namespace platform
