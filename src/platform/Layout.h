#pragma once
#include "platform/Controls.h"

#include <QRect>
#include <QString>
#include <initializer_list>

namespace platform {

enum class Kind { Label, Edit, Memo, Image, Panel, CheckBox, Button, ListBox };

// One row of a screen's component table: what the control is, where it sits, and
// how its text looks. Behaviour is bound in code afterwards.
struct ControlSpec {
    const char *name;
    Kind kind;
    QRect place;
    QString text = QString();
    FontSpec font = FontSpec();
    QColor color = Qt::white;             // text colour
    QColor background = Qt::transparent;  // transparent: none
    const char *parent = nullptr;         // the name of a panel it sits on
};

// Creates the controls of a table on form, in order (a parent before its children).
void buildLayout(QWidget *form, std::initializer_list<ControlSpec> table);

// The control named name on form; a missing one is a programming error.
template <class T> T *control(QWidget *form, const char *name)
{
    T *c = form->findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(c, "platform::control", name);
    return c;
}

} // namespace platform
