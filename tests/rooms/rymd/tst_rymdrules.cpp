/*
 * Qt Test cases that check RymdRules and the shape tables of the four geometry rooms against each
 * other, without reading any built data. They check that text ids map to rooms and to their codes
 * and pictures, that the drawn plane figures and solids fit inside their pictures and match the
 * counts the answers hold, and that the cube and gold answers follow from their puzzle facts. They
 * also check how typed answers are judged and which exit and fallback room each count of right
 * answers leads to. The helpers properCrossing and footprint feed the geometric checks, and each
 * slot builds its own RymdRules, so no test depends on another's order.
 */
#include "rooms/geometry/rymd/RymdRules.h"

#include "core/AnswerWords.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QTest>

using namespace rooms;
using namespace rooms::rymd;

namespace {

// Every per-language check loops over these seven codes, so answers in a language missing here are
// not tested.
const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};
const QList<RymdRoom> allRooms = {RymdRoom::Figures, RymdRoom::Solids, RymdRoom::Cube, RymdRoom::Gold};

// True only when the two segments meet at a point lying on both, and that point is not an end of
// a; ends of b are not checked, which is enough for sides taken in order around one outline.
bool properCrossing(const QLineF &a, const QLineF &b)
{
    QPointF at;
    // BoundedIntersection means the meeting point lies within both segments; parallel sides or
    // lines meeting beyond an end give any other result and count as no crossing.
    if (a.intersects(b, &at) != QLineF::BoundedIntersection)
        return false;
    // Neighbouring sides meet in their shared corner; that is no crossing.
    for (const QPointF &p : {a.p1(), a.p2()})
        if (QLineF(p, at).length() < 1e-6)
            return false;
    return true;
}

// The picture area a solid takes: its corners, or the ellipses of its round parts.
QRectF footprint(const Solid &s)
{
    // Round solids have no corners to project, so their extent comes from the view's ellipse sizes
    // instead.
    const View &v = s.view;
    if (s.kind == SolidKind::Sphere) {
        // The sphere's outline is taken as a circle of radius scale times size.x around the centre
        // of level 0, so its box is that circle's square.
        const double r = v.scale * s.size.x;
        return QRectF(v.levelCentre(0) - QPointF(r, r), QSizeF(2 * r, 2 * r));
    }
    if (s.kind == SolidKind::Cylinder || s.kind == SolidKind::Cone) {
        const double a = v.levelHalfWidth(s.size.x);
        const double b = v.levelHalfHeight(s.size.x);
        const QPointF foot = v.levelCentre(0);
        const QPointF top = v.levelCentre(s.size.y);
        // A cylinder's top is an ellipse reaching b above the top centre, while a cone ends in its
        // apex at the top centre itself; both reach b below the foot's centre.
        return QRectF(QPointF(foot.x() - a, top.y() - (s.kind == SolidKind::Cylinder ? b : 0)),
                      QPointF(foot.x() + a, foot.y() + b));
    }
    // Polyhedra take the bounding box of their projected corners.
    QPolygonF all;
    for (const Vec3 &c : s.polyhedron().corners)
        all << v.project(c);
    return all.boundingRect();
}

} // namespace

class TestRymdRules : public QObject {
    Q_OBJECT
private slots:
    void roomsByTheirIds()
    {
        QCOMPARE(RymdRules::roomOf("RTtwodim"), std::optional(RymdRoom::Figures));
        QCOMPARE(RymdRules::roomOf("RTthreedim"), std::optional(RymdRoom::Solids));
        QCOMPARE(RymdRules::roomOf("RTkub"), std::optional(RymdRoom::Cube));
        QCOMPARE(RymdRules::roomOf("RTguld"), std::optional(RymdRoom::Gold));
        QVERIFY(!RymdRules::roomOf("RTadd"));
        QVERIFY(!RymdRules::roomOf(""));
        // Columns: room, question count, answer code, picture for a right answer, picture for a
        // wrong one.
        const QList<QList<QVariant>> table = {
            {int(RymdRoom::Figures), 5, 504, "zar513", "zar513g"},
            {int(RymdRoom::Solids), 6, 524, "zar513", "zar513g"},
            {int(RymdRoom::Cube), 6, 520, "zar510", "zar510g"},
            {int(RymdRoom::Gold), 6, 525, "zar508", "zar508g"},
        };
        for (const QList<QVariant> &row : table) {
            const RymdRules rules(RymdRoom(row[0].toInt()));
            QCOMPARE(rules.questionCount(), row[1].toInt());
            QCOMPARE(rules.answerCode(), row[2].toInt());
            QCOMPARE(rules.rightPicture(), row[3].toString());
            QCOMPARE(rules.wrongPicture(), row[4].toString());
            // The text id must lead back through roomOf to the same room, so the two lookups
            // cannot drift apart.
            QCOMPARE(RymdRules::roomOf(rules.ruleTextId()), std::optional(rules.room()));
        }
    }

    // The plane figures the room draws: inside the sheet, as many corners as their
    // names say, and the count of question 5 is the answer the table holds.
    void planeFiguresFitTheirAnswers()
    {
        const QRect sheet(QPoint(0, 0), boxSize);
        for (const PlaneQuestion &q : planeQuestions())
            for (const PlaneFigure &f : q.figures) {
                // Polygons are bounded by their corners; ellipses and sectors by their box.
                const QRect bounds = f.kind == PlaneKind::Polygon ? QPolygon(f.corners).boundingRect() : f.box;
                // The 3 px pen stays on the sheet.
                QVERIFY2(sheet.adjusted(2, 2, -2, -2).contains(bounds),
                         qPrintable(QString("question %1").arg(q.question)));
            }
        const QList<PlaneQuestion> &qs = planeQuestions();
        QCOMPARE(qs.size(), 5);
        // Question 1 is the rectangle; value(0) returns a default figure when the list is empty,
        // so the count fails instead of the index crashing.
        QCOMPARE(qs[0].figures.value(0).cornerCount(), 4);
        // The rectangle's sides meet at right angles.
        const QList<QPoint> r = qs[0].figures[0].corners;
        // Each corner pair gives two consecutive side vectors whose dot product must be zero; for
        // i = 3 the sides are r3 to r0 and r0 to r1, wrapping by modulo 4.
        for (int i = 0; i < 4; ++i) {
            const QPoint a = r[(i + 1) % 4] - r[i];
            const QPoint b = r[(i + 2) % 4] - r[(i + 1) % 4];
            QCOMPARE(a.x() * b.x() + a.y() * b.y(), 0);
        }
        QCOMPARE(qs[1].figures.value(0).kind, PlaneKind::Ellipse);
        // Unequal width and height keep question 2's ellipse from being a circle.
        QVERIFY(qs[1].figures[0].box.width() != qs[1].figures[0].box.height());
        // The sector lies in its circle, and the circle is round.
        QCOMPARE(qs[2].figures.size(), 2);
        QCOMPARE(qs[2].figures[1].kind, PlaneKind::Sector);
        // The sector shares its circle's box, and the box being square makes that circle round.
        QCOMPARE(qs[2].figures[1].box, qs[2].figures[0].box);
        QCOMPARE(qs[2].figures[0].box.width(), qs[2].figures[0].box.height());
        // The span is kept strictly between 0 and 180 degrees.
        QVERIFY(qs[2].figures[1].spanDegrees > 0 && qs[2].figures[1].spanDegrees < 180);
        // Seven corners, and a simple outline: no side crosses another.
        const QList<QPoint> seven = qs[3].figures.value(0).corners;
        QCOMPARE(qs[3].figures[0].cornerCount(), 7);
        // Every pair of the seven sides is tried, neighbours included; neighbours meet only in
        // their shared corner, which properCrossing does not count.
        for (int i = 0; i < 7; ++i)
            for (int j = i + 1; j < 7; ++j) {
                const QLineF a(seven[i], seven[(i + 1) % 7]);
                const QLineF b(seven[j], seven[(j + 1) % 7]);
                QVERIFY2(!properCrossing(a, b), qPrintable(QString("sides %1 and %2 cross").arg(i).arg(j)));
            }
        // Four figures apart from each other, two of them with corners.
        QCOMPARE(qs[4].figures.size(), 4);
        QCOMPARE(qs[4].figuresWithCorners(), 2);
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 4; ++j) {
                // Polygons become their outline; every other kind is taken as the full ellipse of
                // its box, so a sector is checked as its whole circle.
                const auto path = [](const PlaneFigure &f) {
                    QPainterPath p;
                    if (f.kind == PlaneKind::Polygon)
                        p.addPolygon(QPolygonF(QPolygon(f.corners)));
                    else
                        p.addEllipse(f.box);
                    return p;
                };
                // QPainterPath::intersects compares the filled areas, so one figure lying wholly
                // inside another also fails.
                QVERIFY2(!path(qs[4].figures[i]).intersects(path(qs[4].figures[j])),
                         qPrintable(QString("figures %1 and %2 overlap").arg(i).arg(j)));
            }
        const RymdRules rules(RymdRoom::Figures);
        for (const QString &lang : languages) {
            // Question 5's accepted words must include the count of the figures that have corners,
            // in every language.
            QVERIFY(rules.accepted(5, lang).contains(QString::number(qs[4].figuresWithCorners())));
            // Every language's words for question 4 that carry a number name seven.
            for (const QString &word : rules.accepted(4, lang))
                if (word.front().isDigit())
                    QVERIFY2(word.startsWith(QString::number(qs[3].figures[0].cornerCount())), qPrintable(word));
        }
    }

    // The solids: whole bodies with V - E + F = 2, the edges hidden from the view where
    // a pupil expects them, each inside its picture, and three of the shelf's six roll.
    void solidsFitTheirAnswers()
    {
        // Expected counts per kind; for the pyramid 5 - 8 + 5 = 2, and three edges of each kind
        // are hidden from its view.
        const QList<QList<int>> counts = {
            // kind, corners, edges, faces, hidden edges
            {int(SolidKind::Cuboid), 8, 12, 6, 3},
            {int(SolidKind::Cube), 8, 12, 6, 3},
            {int(SolidKind::Pyramid), 5, 8, 5, 3},
        };
        for (const SolidPicture &picture : solidPictures()) {
            for (const Solid &s : picture.solids) {
                // Each solid's footprint must keep 6 px clear of every edge of its picture.
                const QRectF inside = QRectF(QPointF(0, 0), picture.size).adjusted(6, 6, -6, -6);
                QVERIFY2(inside.contains(footprint(s)), qPrintable(picture.name));
                // Only kinds listed in the table get the polyhedron checks; spheres, cylinders and
                // cones are checked by footprint alone.
                for (const QList<int> &row : counts) {
                    if (int(s.kind) != row[0])
                        continue;
                    const Polyhedron p = s.polyhedron();
                    const auto edges = p.edges();
                    QCOMPARE(p.corners.size(), row[1]);
                    QCOMPARE(edges.size(), row[2]);
                    QCOMPARE(p.faces.size(), row[3]);
                    QCOMPARE(p.corners.size() - edges.size() + p.faces.size(), 2);
                    int hidden = 0;
                    for (const auto &e : edges)
                        hidden += p.edgeSeen(e, s.view) ? 0 : 1;
                    QVERIFY2(hidden == row[4], qPrintable(QString("%1: %2 hidden edges").arg(picture.name).arg(hidden)));
                    // Outward faces: the foot faces down, so it is not seen from above.
                    QVERIFY(!p.faceSeen(0, s.view));
                    // The face index seen from above is 1 for the pyramid and 2 for the box-shaped
                    // kinds, as their face orders differ.
                    QVERIFY(p.faceSeen(s.kind == SolidKind::Pyramid ? 1 : 2, s.view));
                }
            }
        }
        // The pictures of questions 1 to 5 show one solid each, of the kind its name says.
        const RymdRules rules(RymdRoom::Solids);
        // Kinds in the order of questions 1 to 5, so kinds[q - 1] is the solid question q must
        // show.
        const QList<SolidKind> kinds = {SolidKind::Cuboid, SolidKind::Sphere, SolidKind::Cylinder, SolidKind::Pyramid,
                                        SolidKind::Cone};
        for (int q = 1; q <= 5; ++q) {
            const SolidPicture *p = findSolidPicture(rules.question(q).picture);
            QVERIFY(p);
            QCOMPARE(p->solids.size(), 1);
            QCOMPARE(p->solids[0].kind, kinds[q - 1]);
        }
        // Question 6's picture is the shelf, and its answer is the count of curved solids on it,
        // compared with the first accepted word.
        const SolidPicture *shelf = findSolidPicture(rules.question(6).picture);
        QVERIFY(shelf);
        QCOMPARE(shelf->solids.size(), 6);
        int curved = 0;
        for (const Solid &s : shelf->solids)
            curved += s.curved() ? 1 : 0;
        for (const QString &lang : languages)
            QCOMPARE(rules.accepted(6, lang).value(0), QString::number(curved));
    }

    // The cube puzzle's counts are its answers, and the ones the room has always had.
    void cubeCountsAreItsAnswers()
    {
        const CubePuzzle &c = cubePuzzle();
        // With a 3 cm edge: 3 × 3 × 3 = 27 small cubes and 27 cm3, and 6 faces of 9 squares give
        // 54.
        QCOMPARE(c.faces(), 6);
        QCOMPARE(c.smallCubes(), 27);
        QCOMPARE(c.squares(), 54);
        QCOMPARE(c.volumeCm3(), 27);
        QCOMPARE(c.lengthText(), QString("3 cm"));
        const RymdRules rules(RymdRoom::Cube);
        const QStringList fixed = {"6", "27", "54", "27"};
        for (const QString &lang : languages) {
            // Questions 2 to 5 accept exactly one word each, fixed[q - 2], the same in every
            // language.
            for (int q = 2; q <= 5; ++q)
                QCOMPARE(rules.accepted(q, lang), QStringList{fixed[q - 2]});
            // Questions 1 and 6 are only required to accept something.
            QVERIFY(!rules.accepted(1, lang).isEmpty());
            QVERIFY(!rules.accepted(6, lang).isEmpty());
        }
        QVERIFY(rules.question(5).lengthLabels);
        QVERIFY(rules.question(6).clickForHelp);
        // The cube stands inside its picture with room for the labels below it and at its left.
        QPolygonF corners;
        for (int i = 0; i < 8; ++i)
            corners << c.corner(i);
        const QRectF r = corners.boundingRect();
        // Inset 50 px at the left and 30 px below for the labels, 10 px at the top and right.
        QVERIFY(QRectF(0, 0, cubePictureSize.width(), cubePictureSize.height()).adjusted(50, 10, -10, -30).contains(r));
    }

    // The gold's answers are worked out from the facts the box states.
    void goldAnswersFollowFromTheFacts()
    {
        const GoldFacts &g = goldFacts();
        const RymdRules rules(RymdRoom::Gold);
        for (const QString &lang : languages) {
            QCOMPARE(rules.accepted(1, lang), QStringList{"600"});
            QCOMPARE(rules.accepted(2, lang), QStringList{"800"});
            // Both 16 and 15 are accepted for question 3, the count needed for every kilogram and
            // the count of whole loads.
            QCOMPARE(rules.accepted(3, lang), (QStringList{"16", "15"}));
            QCOMPARE(rules.accepted(4, lang), QStringList{QString::number(g.worth(lang))});
            QStringList carats;
            for (int c : g.carats)
                carats << QString::number(c);
            QCOMPARE(rules.accepted(5, lang), carats);
        }
        // The worth depends on the language, so questions 4's answers are checked per language
        // against worth.
        QCOMPARE(g.worth("ger"), 320000);
        QCOMPARE(g.worth("swe"), 1600000);
        // 800 kg in loads of 52 kg: 15 whole loads, 16 donkeys for every kilogram.
        QVERIFY(g.totalKg() % g.donkeyKg != 0);
        // Questions 1 to 5 take digits only; question 6 takes any answer.
        for (int q = 1; q <= 5; ++q)
            QVERIFY(rules.question(q).digitsOnly);
        QVERIFY(!rules.question(6).digitsOnly);
        QVERIFY(rules.question(6).anyAnswer);
    }

    // Every question in every language: a pupil can type an accepted answer that is
    // judged right, every stored answer counts when typed, and a wrong one does not.
    void everyAnswerInEveryLanguage()
    {
        for (RymdRoom room : allRooms) {
            const RymdRules rules(room);
            for (int q = 1; q <= rules.questionCount(); ++q)
                for (const QString &lang : languages) {
                    const QString where = QString("%1 question %2 %3").arg(rules.ruleTextId()).arg(q).arg(lang);
                    const QStringList accepted = rules.accepted(q, lang);
                    // Each question needs at least one accepted word in every language, or no
                    // pupil could pass it.
                    QVERIFY2(!accepted.isEmpty(), qPrintable(where));
                    const bool any = rules.question(q).anyAnswer;
                    for (const QString &a : accepted) {
                        QVERIFY2(a.size() <= RymdRules::answerLength, qPrintable(where + " " + a));
                        QVERIFY2(RymdRules::judge(a, accepted, QString(), any).right, qPrintable(where + " " + a));
                        // Lower case must be judged the same as the stored capitals.
                        QVERIFY2(RymdRules::judge(a.toLower(), accepted, QString(), any).right, qPrintable(where));
                    }
                    const QString right = rules.answerFor(q, lang, true);
                    QVERIFY2(!right.isEmpty(), qPrintable(where));
                    // A right answer offered for a digits-only question must be a positive number.
                    if (rules.question(q).digitsOnly)
                        QVERIFY2(right.toInt() > 0, qPrintable(where + " " + right));
                    const QString wrong = rules.answerFor(q, lang, false);
                    QVERIFY2(!wrong.isEmpty(), qPrintable(where));
                    // A wrong answer may count only when the question takes any answer.
                    QCOMPARE(RymdRules::judge(wrong, accepted, QString(), any).right, any);
                }
        }
    }

    // Columns: what was typed, the accepted words, whether any answer counts, the expected
    // verdict, and the text judge reports back.
    void judging_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<bool>("any");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("judged");
        const QStringList sector{"CIRCLE SECTOR", "SECTOR"};
        QTest::newRow("two words whole") << "CIRCLE SECTOR" << sector << false << true << "CIRCLE SECTOR";
        QTest::newRow("two words, trailing blank") << "CIRCLE SECTOR " << sector << false << true << "CIRCLE SECTOR";
        QTest::newRow("first word alone") << "CIRCLE" << sector << false << false << "CIRCLE";
        QTest::newRow("leading blanks") << "   SECTOR" << sector << false << true << "SECTOR";
        // The judged text drops a trailing unit, and the groups of three in 1 600 000 are read as
        // one number; "16 00 000" keeps only "16 00" and fails, and a leading zero is not
        // accepted.
        QTest::newRow("a unit after the number") << "600 KG" << QStringList{"600"} << false << true << "600";
        QTest::newRow("groups of three") << "1 600 000" << QStringList{"1600000"} << false << true << "1 600 000";
        QTest::newRow("groups wrongly placed") << "16 00 000" << QStringList{"1600000"} << false << false << "16 00";
        QTest::newRow("number with a zero before") << "0600" << QStringList{"600"} << false << false << "0600";
        QTest::newRow("accent typed, stored without") << "SPHÈRE" << QStringList{"BOULE", "SPHERE"} << false << true
                                                      << "SPHÈRE";
        QTest::newRow("accent left out") << "RETTHYRNINGUR" << QStringList{"RÉTTHYRNINGUR"} << false << true
                                         << "RETTHYRNINGUR";
        // Þ is not folded to T, so TRIR is wrong while accents on É and Í are ignored.
        QTest::newRow("thorn is no accent") << "TRIR" << QStringList{"3", "ÞRÍR"} << false << false << "TRIR";
        QTest::newRow("small letters") << "kub" << QStringList{"KUB", "KUBEN"} << false << true << "kub";
        QTest::newRow("the empty mark is no answer") << "x" << QStringList{} << false << false << "x";
        QTest::newRow("the master answer") << "RAVUN4" << QStringList{"600"} << false << true << "RAVUN4";
        QTest::newRow("any answer") << "A CAMEL" << QStringList{"AH"} << true << true << "A CAMEL";
        // Blanks alone are judged wrong and give an empty text even when any answer counts.
        QTest::newRow("blanks are no answer") << "   " << QStringList{"AH"} << true << false << "";
    }
    void judging()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, accepted);
        QFETCH(bool, any);
        QFETCH(bool, right);
        QFETCH(QString, judged);
        // The master word is passed in small letters, so the "RAVUN4" row also shows it matches
        // regardless of case.
        const RymdVerdict v = RymdRules::judge(typed, accepted, "ravun4", any);
        QCOMPARE(v.right, right);
        QCOMPARE(v.judged, judged);
    }

    void exitAndFallback()
    {
        // Each row: a room, how many answers were right, the exit expected, and the fallback room
        // expected.
        struct Row {
            RymdRoom room;
            int correct;
            const char *exit;
            int fallback;
        };
        // In the Figures room 5 right leads up, 4 left, 3 down; 0 right leads down with fallback
        // 2, while Solids with 0 right falls back to 14.
        const Row rows[] = {
            {RymdRoom::Figures, 5, "up", 0},    {RymdRoom::Figures, 4, "left", 0}, {RymdRoom::Figures, 3, "down", 0},
            {RymdRoom::Figures, 0, "down", 2},  {RymdRoom::Solids, 6, "up", 0},    {RymdRoom::Solids, 5, "left", 0},
            {RymdRoom::Solids, 1, "down", 0},   {RymdRoom::Solids, 0, "down", 14}, {RymdRoom::Cube, 0, "down", 0},
            {RymdRoom::Gold, 1, "down", 0},     {RymdRoom::Gold, 6, "up", 0},
        };
        for (const Row &r : rows) {
            const RymdRules rules(r.room);
            QCOMPARE(rules.exitDirection(r.correct), QString(r.exit));
            QCOMPARE(rules.fallbackRoom(r.correct), r.fallback);
        }
    }
};

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestRymdRules)
#include "tst_rymdrules.moc"
