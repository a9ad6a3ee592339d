/*
 * Builds a screen's controls from a table of rows. buildLayout walks the rows in order and looks
 * up each row's parent panel by object name, falling back to the form. For each repetition it
 * calls create, which picks the built-in class for the kind or asks the row's Into to make a
 * custom one. Each control then gets its name, its place from Rows::place and its font, is shown,
 * and is handed to the row's Into. Because parents are found by name, a panel's row must come
 * before the rows that sit on it.
 */
#include "platform/Layout.h"

#include <algorithm>

namespace platform {

namespace {
QWidget *create(Kind kind, QWidget *parent, const ControlRow &s)
{
    // A background with zero alpha (the default transparent) counts as none: a label then keeps
    // its own, edits, memos and list boxes fall back to white, and panels to black.
    const bool opaque = s.background.alpha() > 0;
    switch (kind) {
    case Kind::Label: {
        auto *l = new Label(parent);
        l->setCaption(s.text);
        l->setColor(s.color);
        if (opaque)
            l->setBackground(s.background);
        return l;
    }
    case Kind::Edit: {
        auto *e = new Edit(parent);
        e->setText(s.text);
        e->setColors(s.color, opaque ? s.background : QColor(Qt::white));
        return e;
    }
    case Kind::Memo: {
        auto *m = new Memo(parent);
        m->setPlainText(s.text);
        m->setColors(s.color, opaque ? s.background : QColor(Qt::white));
        return m;
    }
    case Kind::Image:
        return new Image(parent);
    case Kind::Panel: {
        auto *p = new Panel(parent);
        p->setCaption(s.text);
        p->setCaptionColor(s.color);
        p->setColor(opaque ? s.background : QColor(Qt::black));
        return p;
    }
    case Kind::CheckBox: {
        auto *c = new CheckBox(parent);
        c->setText(s.text);
        c->setColor(s.color);
        return c;
    }
    case Kind::Button: {
        auto *b = new Button(parent);
        b->setText(s.text);
        return b;
    }
    case Kind::ListBox: {
        auto *l = new ListBox(parent);
        l->setColors(s.color, opaque ? s.background : QColor(Qt::white));
        return l;
    }
    case Kind::Custom:
        // Custom controls are made by the row's Into. An unbound Into, or a class not
        // constructible from a parent, gives nullptr, which buildLayout asserts on and then skips.
        return s.into.make(parent);
    }
    return nullptr;
}
} // namespace

QRect Rows::place(const QRect &firstPlace, int i) const
{
    // Example: with perColumn 3, control 4 is column 1, row 1, so it moves by one column step plus
    // one row step. With perColumn 0 all controls follow one line of (dx, dy) steps.
    const int column = perColumn > 0 ? i / perColumn : 0;
    const int row = perColumn > 0 ? i % perColumn : i;
    return firstPlace.translated(column * columnDx + row * dx, column * columnDy + row * dy);
}

void buildLayout(QWidget *form, std::initializer_list<ControlRow> table)
{
    for (const ControlRow &s : table) {
        QWidget *parent = form;
        if (s.parent) {
            // findChild searches all descendants of the form, not only its direct children.
            parent = form->findChild<QWidget *>(QString::fromLatin1(s.parent));
            Q_ASSERT_X(parent, "platform::buildLayout", s.parent);
            if (!parent)
                parent = form;
        }
        // A count of zero or less still makes one control.
        const int count = std::max(1, s.rows.count);
        for (int i = 0; i < count; ++i) {
            QWidget *w = create(s.kind, parent, s);
            Q_ASSERT_X(w, "platform::buildLayout", s.name);
            if (!w)
                continue;
            QString name = QString::fromLatin1(s.name);
            // Only repeated rows get numbered names: count 3 with first 1 gives name1, name2 and
            // name3. A single control keeps the plain name that control() looks up.
            if (s.rows.count > 1)
                name += QString::number(s.rows.first + i);
            w->setObjectName(name);
            w->setGeometry(s.rows.place(s.place, i));
            w->setFont(makeFont(s.font));
            w->show();
            // The index passed on is 0-based, whatever number the name carries.
            s.into.store(w, i);
        }
    }
}

} // namespace platform
