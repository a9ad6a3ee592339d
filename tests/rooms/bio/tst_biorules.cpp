#include "platform/Random.h"
#include "rooms/number/bio/BioFilm.h"
#include "rooms/number/bio/BioRules.h"

#include <QSet>
#include <QTest>

using namespace rooms;
namespace bio = rooms::bio;

class TestBioRules : public QObject {
    Q_OBJECT

private slots:
    // The answers are what the film shows: the pupil counts camels, palms and riders in
    // it and reads the signposts; the fixed answers of the room are exactly these.
    void answersAreWhatTheFilmShows_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<int>("fromFilm");
        QTest::newRow("1 camels") << 1 << 0 << QStringList{"6"} << bio::facts.camels;
        QTest::newRow("2 palms") << 2 << 0 << QStringList{"5"} << bio::facts.palms;
        QTest::newRow("3 riders") << 3 << 0 << QStringList{"1"} << bio::facts.fallen;
        QTest::newRow("4 metres") << 4 << 0 << QStringList{"400000", "400.000"} << bio::facts.signKm * 1000;
        for (int k = BioRules::fewestDays; k <= BioRules::mostDays; ++k)
            QTest::newRow(qPrintable(QString("5 days %1").arg(k))) << 5 << k << QStringList{QString::number(20 * k)}
                                                                    << bio::facts.dayKm * k;
    }
    void answersAreWhatTheFilmShows()
    {
        QFETCH(int, question);
        QFETCH(int, days);
        QFETCH(QStringList, accepted);
        QFETCH(int, fromFilm);
        QCOMPARE(BioRules::accepted(question, days), accepted);
        QCOMPARE(accepted.first(), QString::number(fromFilm));
    }

    // What the film shows, and when: its scenes follow one another without a gap, and in
    // the caravan scene every camel, the last one too, has a moment alone in the middle
    // of the picture, so that the count can be taken.
    void theFilmShowsEveryCamelToCount()
    {
        int next = 0;
        for (const bio::Scene &s : bio::scenes) {
            QCOMPARE(s.first, next);
            QVERIFY(s.frames >= bio::filmFps * 3); // three seconds at least: long enough to see
            next = s.first + s.frames;
        }
        QCOMPARE(bio::filmFrames, next);
        const bio::Scene &caravan = bio::scene(bio::Shot::Caravan);
        const int middle = bio::filmWidth / 2;
        for (int i = 0; i < bio::facts.camels; ++i) {
            bool alone = false;
            for (int f = 0; f < caravan.frames && !alone; ++f) {
                if (std::abs(bio::caravanCamelX(i, f) - middle) > bio::walkPixels)
                    continue;
                alone = true;
                for (int j = 0; j < bio::facts.camels; ++j)
                    if (j != i && std::abs(bio::caravanCamelX(j, f) - middle) < 2 * bio::camelReach)
                        alone = false;
            }
            QVERIFY2(alone, qPrintable(QString("camel %1").arg(i + 1)));
        }
        // Before the scene the first camel has not come in; at its end the last has left.
        QVERIFY(bio::caravanCamelX(0, 0) + bio::camelReach <= 0);
        QVERIFY(bio::caravanCamelX(bio::facts.camels - 1, caravan.frames - 1) - bio::camelReach >= bio::filmWidth);
        // The days of the last question are whole days of the film's day.
        QCOMPARE(bio::scenes.front().shot, bio::Shot::Dawn);
        QCOMPARE(bio::scenes.back().shot, bio::Shot::Sunset);
    }

    void judgedText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("judged");
        QTest::newRow("plain") << "6" << "6";
        QTest::newRow("blank after") << "6 " << "6";
        QTest::newRow("blank before") << " 6" << "6";
        QTest::newRow("thousands in groups") << "400 000" << "400000";
        QTest::newRow("a million in groups") << "1 000 000" << "1000000";
        QTest::newRow("not groups of three") << "400 00" << "400";
        QTest::newRow("two numbers") << "5 6" << "5";
        QTest::newRow("cut at P") << "12P" << "12";
        QTest::newRow("only blanks") << "   " << "";
    }
    void judgedText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, judged);
        QCOMPARE(BioRules::judgedText(typed), judged);
    }

    void judging_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("accepted");
        QTest::addColumn<QString>("master");
        QTest::addColumn<bool>("right");
        const QStringList four = BioRules::accepted(4, 0);
        QTest::newRow("right") << "400000" << four << "" << true;
        QTest::newRow("grouped") << "400 000" << four << "" << true;
        QTest::newRow("kilometres are not metres") << "400" << four << "" << false;
        QTest::newRow("one more") << "7" << QStringList{"6"} << "" << false;
        QTest::newRow("master") << "9" << QStringList{"6"} << "9" << true;
        // Empty slots of the answer table are no answer that a blank could match.
        QTest::newRow("blanks and empty slots") << "  " << QStringList{"6", "", "", ""} << "" << false;
        QTest::newRow("no master") << "6" << QStringList{"6"} << "" << true;
    }
    void judging()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, accepted);
        QFETCH(QString, master);
        QFETCH(bool, right);
        QCOMPARE(BioRules::judge(typed, accepted, master), right);
    }

    // Five questions, then no more; the last draws 2..5 days, each of them in time.
    void questionsAndTheDaysOfTheLast()
    {
        QSet<int> seen;
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            platform::Random::instance().seed(seed);
            BioRules r;
            QCOMPARE(r.question(), 0);
            for (int q = 1; q <= BioRules::questionCount; ++q) {
                r.advance();
                QCOMPARE(r.question(), q);
                // the solver's answers: the right one is right, the wrong one is not
                QVERIFY(BioRules::judge(r.answerFor(true), r.accepted(), QString()));
                QVERIFY(!BioRules::judge(r.answerFor(false), r.accepted(), QString()));
            }
            QVERIFY(r.lastQuestion());
            r.advance();
            QCOMPARE(r.question(), BioRules::questionCount);
            QVERIFY(r.days() >= 2 && r.days() <= 5);
            seen.insert(r.days());
        }
        QCOMPARE(seen, (QSet<int>{2, 3, 4, 5}));
    }
};

QTEST_GUILESS_MAIN(TestBioRules)
#include "tst_biorules.moc"
