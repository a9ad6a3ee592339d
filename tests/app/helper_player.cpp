#include "helper_player.h"

#include "controls/LblEffct.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Stage.h"
#include "rooms/number/head/unHead.h"
#include "core/GameState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {
// The screen in front: a modal one, else the current screen of the game.
QWidget *frontScreen()
{
    if (platform::Form *modal = platform::Stage::instance().modalForm())
        return modal;
    QWidget *current = core::gameState().currentScreen;
    return current && current->isVisible() ? current : nullptr;
}

// What a pupil computes from a question such as "12 + 7 =".
QString solve(const QString &question)
{
    static const QRegularExpression sum(QStringLiteral("(-?\\d+)\\s*([-+x*:/])\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = sum.match(question);
    if (!m.hasMatch())
        return QString();
    const long a = m.captured(1).toLong(), b = m.captured(3).toLong();
    const QChar op = m.captured(2).at(0);
    if (op == QLatin1Char('+'))
        return QString::number(a + b);
    if (op == QLatin1Char('-'))
        return QString::number(a - b);
    if (op == QLatin1Char('x') || op == QLatin1Char('*'))
        return QString::number(a * b);
    return b != 0 ? QString::number(a / b) : QString();
}
} // namespace

Player::Player()
{
    m_look.setInterval(5);
    connect(&m_look, &QTimer::timeout, this, &Player::look);
}

void Player::start() { m_look.start(); }
void Player::stop() { m_look.stop(); }

void Player::look()
{
    if (m_posted)
        return;
    QWidget *front = frontScreen();
    if (!front)
        return;
    m_posted = true;
    QPointer<QWidget> target(front);
    // Posted, so that an action that opens a modal screen does not hold up the looking.
    QTimer::singleShot(0, this, [this, target] {
        m_posted = false;
        if (target && target->isVisible())
            act(target);
    });
}

void Player::act(QWidget *front)
{
    const QString name = front->objectName();
    if (name != m_last) {
        log << name;
        m_last = name;
    }
    if (name == QLatin1String("TFRules") || name == QLatin1String("TFHelp")) {
        QTest::keyClick(front, Qt::Key_Space);
    } else if (name == QLatin1String("TFResult")) {
        const auto *clock = front->findChild<TLabelEffect *>(QStringLiteral("LClock"));
        results.append({core::gameState().roomNumber, clock && clock->isVisible() ? clock->caption() : QString()});
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && front->isAncestorOf(focus) ? focus : front, Qt::Key_Return);
    } else if (name == QLatin1String("TFHead")) {
        answerRoom(front);
    } else if (other) {
        other(front);
    }
}

bool Player::answerRoom(QWidget *room)
{
    auto *head = qobject_cast<rooms::TFHead *>(room);
    if (!head)
        return false;
    const int i = head->current();
    platform::Edit *edit = head->edit(i);
    if (answers == Answers::None || head->solved(i) || !edit->isVisible() || !edit->text().isEmpty() || !edit->hasFocus())
        return false;
    const QString question = head->questionLabel(i)->text();
    QString answer = solve(question);
    if (answers == Answers::Wrong)
        answer = QString::number(answer.toLong() + 1);
    log << QStringLiteral("%1 %2 -> %3").arg(core::gameState().roomNumber).arg(question.simplified(), answer);
    QTest::keyClicks(edit, answer);
    QTest::keyClick(edit, Qt::Key_Return);
    return true;
}

GameUnderTest::GameUnderTest()
{
    const QString program = programFolder();
    QDir().mkpath(program);
    QDir().mkpath(m_dir.path() + QStringLiteral("/user"));
    const QString built = qEnvironmentVariable("ZP_GAME_DIR");
    for (const char *sub : {"pic", "text", "sound", "movie", "system"})
        QFile::link(built + QLatin1Char('/') + QLatin1String(sub), program + QLatin1String(sub));
    app::Game::Options o;
    o.programFolder = program;
    o.userFolder = m_dir.path() + QStringLiteral("/user/");
    o.fullScreen = false;
    m_game = std::make_unique<app::Game>(o);
}

GameUnderTest::~GameUnderTest() { m_game->finish(); }

bool GameUnderTest::start() { return m_game->start(); }
