#pragma once
#include "platform/Controls.h"

#include <QList>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <type_traits>

namespace platform {

// The built-in kinds of control. Custom: the class of the pointer the row is bound to
// (a control of the controls layer, say), created with its parent and nothing more.
enum class Kind { Label, Edit, Memo, Image, Panel, CheckBox, Button, ListBox, Custom };

// Where the pointer of a created control goes: a member pointer of any control
// class, or an array or list of them for a repeated row (row i goes to element i).
class Into {
public:
    Into() = default;
    template <class T> Into(T *&one) // NOLINT: a table row names the member plainly
    {
        m_make = [](QWidget *parent) -> QWidget * { return makeWidget<T>(parent); };
        m_store = [&one](QWidget *w, int) {
            one = dynamic_cast<T *>(w);
            Q_ASSERT_X(one, "platform::Into", "the row makes another kind of control than its member holds");
        };
    }
    template <class T, std::size_t N> Into(std::array<T *, N> &many) // NOLINT
    {
        m_make = [](QWidget *parent) -> QWidget * { return makeWidget<T>(parent); };
        m_store = [&many](QWidget *w, int i) {
            if (i >= 0 && std::size_t(i) < N)
                many[std::size_t(i)] = dynamic_cast<T *>(w);
        };
    }
    template <class T> Into(QList<T *> &many) // NOLINT
    {
        m_make = [](QWidget *parent) -> QWidget * { return makeWidget<T>(parent); };
        m_store = [&many](QWidget *w, int i) {
            while (many.size() <= i)
                many.append(nullptr);
            many[i] = dynamic_cast<T *>(w);
        };
    }

    bool bound() const { return bool(m_store); }
    QWidget *make(QWidget *parent) const { return m_make ? m_make(parent) : nullptr; }
    void store(QWidget *w, int index) const
    {
        if (m_store)
            m_store(w, index);
    }

private:
    template <class T> static QWidget *makeWidget(QWidget *parent)
    {
        if constexpr (std::is_constructible_v<T, QWidget *> && !std::is_abstract_v<T>)
            return new T(parent);
        else
            return nullptr;
    }
    std::function<QWidget *(QWidget *)> m_make;
    std::function<void(QWidget *, int)> m_store;
};

// A row that stands for several controls: count of them, each the step (dx, dy) from
// the one before; with perColumn set, a new column starts after that many, moved by
// (columnDx, columnDy) from the first of the previous column. The controls are named
// by the row's name followed by their number, counting from first.
struct Rows {
    int count = 1;
    int dx = 0;
    int dy = 0;
    int perColumn = 0;
    int columnDx = 0;
    int columnDy = 0;
    int first = 1;

    // The place of control i (0-based) of a row whose first control stands at place.
    QRect place(const QRect &first, int i) const;
};

// One row of a screen's component table: what the control is, where it sits, and
// how its text looks. Behaviour is bound in code afterwards.
struct ControlRow {
    const char *name;
    Kind kind;
    QRect place;
    QString text = QString();
    FontStyle font = FontStyle();
    QColor color = Qt::white;             // text colour
    QColor background = Qt::transparent;  // transparent: none
    const char *parent = nullptr;         // the name of a panel it sits on
    Into into = Into();                   // the member that receives the control
    Rows rows = Rows();                   // one control, or several in rows and columns
};

// Creates the controls of a table on form, in order (a parent before its children),
// and hands each to the member its row is bound to.
void buildLayout(QWidget *form, std::initializer_list<ControlRow> table);

// The control named name on form; a missing one is a programming error.
template <class T> T *control(QWidget *form, const char *name)
{
    T *c = form->findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(c, "platform::control", name);
    return c;
}

} // namespace platform
