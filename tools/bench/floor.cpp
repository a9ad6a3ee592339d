// The floor the game's start is measured against: the bare Qt Widgets program that
// opens a 640x480 window with a label. scripts/bench-game.sh builds and runs it beside
// the game; it prints when it first painted, in the game's own timing words
// ("timing first-paint <ms>", from ZP_BENCH_T0), and then stays until it is ended.
#include <QApplication>
#include <QDateTime>
#include <QLabel>

#include <cstdio>
#include <cstdlib>

namespace {
class FloorLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!m_told) {
            m_told = true;
            const char *t0 = std::getenv("ZP_BENCH_T0");
            const double start = t0 ? double(std::strtoll(t0, nullptr, 10)) : 0.0;
            const double now = double(QDateTime::currentMSecsSinceEpoch()) * 1e6;
            std::fprintf(stderr, "timing first-paint %.1f\n", (now - start) / 1e6);
            std::fflush(stderr);
        }
        QLabel::paintEvent(event);
    }

private:
    bool m_told = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    FloorLabel label(QStringLiteral("floor"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(640, 480);
    label.show();
    return QApplication::exec();
}
