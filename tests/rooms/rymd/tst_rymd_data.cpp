// The figures and solids room's content on the built data folder: the pictures draw the
// edges the shape table holds (visible ones in full lines, hidden ones dashed), and the
// gold's facts box states in every language exactly the numbers its answers come from.
#include "rooms/geometry/rymd/RymdRules.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>

using namespace rooms;
using namespace rooms::rymd;

namespace {

const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};

QImage picture(const QString &name)
{
    return QImage(qEnvironmentVariable("ZP_GAME_DIR") + "/pic/" + name + ".bmp");
}

// The entries of a section of a built text file (Windows-1252, CR LF).
QStringList section(const QString &lang, const QString &file, const QString &key)
{
    QFile f(qEnvironmentVariable("ZP_GAME_DIR") + "/text/" + lang + "/" + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decode("windows-1252");
    const QStringList lines = QString(decode(f.readAll())).split("\r\n");
    const qsizetype at = lines.indexOf(key);
    if (at < 0)
        return {};
    QStringList out;
    for (qsizetype i = at + 1; i < lines.size() && !QRegularExpression("^RT[A-Za-z0-9_]+$").match(lines[i]).hasMatch(); ++i)
        out << lines[i];
    return out;
}

// The share of points along the middle of a line that are dark ink.
double inkAlong(const QImage &img, QPointF a, QPointF b)
{
    int dark = 0;
    int n = 0;
    const double len = QLineF(a, b).length();
    const QPointF across = QPointF(-(b - a).y(), (b - a).x()) / len;
    for (double t = 0.2; t <= 0.8; t += 1.0 / len) {
        const QPointF p = a + (b - a) * t;
        // The darkest pixel across the line's width (not along it, so that a gap
        // between dashes stays a gap), so that rounding does not miss the line.
        int darkest = 255;
        for (double k : {-1.0, 0.0, 1.0}) {
            const QPointF q = p + across * k;
            darkest = std::min(darkest, qGray(img.pixel(int(std::lround(q.x())), int(std::lround(q.y())))));
        }
        dark += darkest < 100 ? 1 : 0;
        ++n;
    }
    return n ? double(dark) / n : 0;
}

// The same along an arc of a level ellipse, from one angle to another (degrees, 0 at
// the right, counting upwards).
double inkAlongArc(const QImage &img, QPointF c, double a, double b, double from, double to)
{
    int dark = 0;
    int n = 0;
    for (double d = from + (to - from) * 0.15; d <= from + (to - from) * 0.85; d += 0.5) {
        const double r = d * M_PI / 180;
        const QPointF p(c.x() + a * std::cos(r), c.y() - b * std::sin(r));
        // Across the arc: the ellipse's normal there.
        QPointF across(std::cos(r) / a, -std::sin(r) / b);
        across /= std::hypot(across.x(), across.y());
        int darkest = 255;
        for (double k : {-1.0, 0.0, 1.0}) {
            const QPointF q = p + across * k;
            darkest = std::min(darkest, qGray(img.pixel(int(std::lround(q.x())), int(std::lround(q.y())))));
        }
        dark += darkest < 100 ? 1 : 0;
        ++n;
    }
    return n ? double(dark) / n : 0;
}

} // namespace

class TestRymdData : public QObject {
    Q_OBJECT
private slots:
    void solidsShowTheirEdges()
    {
        for (const SolidPicture &sp : solidPictures()) {
            const QImage img = picture(sp.name);
            QCOMPARE(img.size(), sp.size);
            for (const Solid &s : sp.solids) {
                const QString where = sp.name;
                if (s.kind == SolidKind::Cylinder || s.kind == SolidKind::Cone || s.kind == SolidKind::Sphere) {
                    // The foot (the sphere's equator): its near half full, its far half dashed.
                    const QPointF c = s.view.levelCentre(0);
                    const double a = s.view.levelHalfWidth(s.size.x);
                    const double b = s.view.levelHalfHeight(s.size.x);
                    QVERIFY2(inkAlongArc(img, c, a, b, 200, 340) > 0.9, qPrintable(where + " near half"));
                    const double far = inkAlongArc(img, c, a, b, 60, 120);
                    QVERIFY2(far > 0.25 && far < 0.85, qPrintable(where + QString(" far half %1").arg(far)));
                    continue;
                }
                const Polyhedron p = s.polyhedron();
                for (const auto &e : p.edges()) {
                    const double ink = inkAlong(img, s.view.project(p.corners[e.first]), s.view.project(p.corners[e.second]));
                    if (p.edgeSeen(e, s.view))
                        QVERIFY2(ink > 0.9, qPrintable(where + QString(" visible edge %1").arg(ink)));
                    else
                        QVERIFY2(ink > 0.25 && ink < 0.85, qPrintable(where + QString(" hidden edge %1").arg(ink)));
                }
            }
        }
        // The cube puzzle: its visible edges drawn.
        const CubePuzzle &c = cubePuzzle();
        const QImage cube = picture("zar200");
        QCOMPARE(cube.size(), cubePictureSize);
        const Polyhedron p = c.shape.polyhedron();
        for (const auto &e : p.edges())
            if (p.edgeSeen(e, c.shape.view))
                QVERIFY(inkAlong(cube, c.corner(e.first), c.corner(e.second)) > 0.9);
    }

    // The facts box says the numbers the answers are worked out from, and no others.
    void goldFactsInEveryLanguage()
    {
        const GoldFacts &g = goldFacts();
        for (const QString &lang : languages) {
            const QStringList block = section(lang, "geom.txt", goldId);
            QVERIFY2(block.size() >= 22, qPrintable(lang));
            const QStringList facts = block.mid(9, 13);
            QSet<int> said;
            const QRegularExpression number("\\d+");
            for (const QString &line : facts) {
                QVERIFY2(!line.trimmed().isEmpty(), qPrintable(lang));
                for (auto m = number.globalMatch(line); m.hasNext();)
                    said << m.next().captured().toInt();
            }
            QSet<int> expected{g.bars, g.barKg, g.otherKg, g.donkeyKg, 1, g.worthPerKg(lang)};
            for (int c : g.carats)
                expected << c;
            QCOMPARE(said, expected);
            // The questions the room asks are there, and the line no screen reads is empty.
            for (int k : {0, 1, 2, 3, 4, 5, 6, 7})
                QVERIFY2(!block[k].trimmed().isEmpty(), qPrintable(lang));
            QVERIFY(block[8].isEmpty());
        }
    }

    void everyQuestionHasItsLines()
    {
        for (RymdRoom r : {RymdRoom::Figures, RymdRoom::Solids, RymdRoom::Cube, RymdRoom::Gold}) {
            const RymdRules rules(r);
            for (const QString &lang : languages) {
                const QStringList block = section(lang, "geom.txt", rules.ruleTextId());
                for (int q = 1; q <= rules.questionCount(); ++q) {
                    const RymdLines l = rules.question(q).lines;
                    QVERIFY2(!block.value(l.lower).trimmed().isEmpty(), qPrintable(rules.ruleTextId() + " " + lang));
                    if (l.upper >= 0)
                        QVERIFY2(!block.value(l.upper).trimmed().isEmpty(), qPrintable(rules.ruleTextId() + " " + lang));
                }
            }
        }
    }
};

QTEST_MAIN(TestRymdData)
#include "tst_rymd_data.moc"
