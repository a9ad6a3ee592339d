#include "platform/Layout.h"

namespace platform {

namespace {
QWidget *create(Kind kind, QWidget *parent, const ControlSpec &s)
{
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
    }
    return nullptr;
}
} // namespace

void buildLayout(QWidget *form, std::initializer_list<ControlSpec> table)
{
    for (const ControlSpec &s : table) {
        QWidget *parent = form;
        if (s.parent) {
            parent = form->findChild<QWidget *>(QString::fromLatin1(s.parent));
            Q_ASSERT_X(parent, "platform::buildLayout", s.parent);
            if (!parent)
                parent = form;
        }
        QWidget *w = create(s.kind, parent, s);
        w->setObjectName(QString::fromLatin1(s.name));
        w->setGeometry(s.place);
        w->setFont(makeFont(s.font));
        w->show();
    }
}

} // namespace platform
