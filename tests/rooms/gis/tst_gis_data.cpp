#include "GameFixture.h"
#include "TestSupport.h"
#include "core/GameState.h"
#include "platform/Controls.h"
#include "platform/Fonts.h"
#include "rooms/number/gis/Ungis.h"

#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace rooms;
using core::gameState;

namespace {

// Whether a label's text fits it as the label lays it out (wrapped where it wraps).
bool fits(const QLabel *label, const QString &text)
{
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(label->font()).boundingRect(QRect(QPoint(0, 0), label->size()), flags, text);
    return !text.isEmpty() && needed.width() <= label->width() && needed.height() <= label->height();
}

// The seven known quantities, what each is worth and a word that names it in each
// language (swe dan nor eng ger fre isl): a line out of its place names another quantity.
struct Quantity {
    int value;
    QStringList words;
};
const QList<Quantity> quantities = {
    {340, {"ljud", "lyd", "lyd", "sound", "Schall", "son", "hljóð"}},
    {100, {"°C", "°C", "°C", "°C", "°C", "°C", "°C"}},
    {212, {"°F", "°F", "°F", "°F", "°F", "°F", "°F"}},
    {146, {"pyramid", "pyramid", "pyramid", "pyramid", "Pyramide", "pyramide", "pýramída"}},
    {1000, {"kilometer", "kilometer", "kilometer", "kilometre", "Kilometer", "kilomètre", "kílómetra"}},
    {100, {"centimeter", "centimeter", "centimeter", "centimetres", "Zentimeter", "centimètres", "sentimetra"}},
    {57, {"radian", "radian", "radian", "radian", "Radiant", "radian", "radíani"}},
};
const QStringList languages = {"swe", "dan", "nor", "eng", "ger", "fre", "isl"};

} // namespace

// The number-guessing room on the built data, in every language: its lines are there,
// every clue it can write fits its row, and the known quantities are the ones named.
class TestGisData : public QObject {
    Q_OBJECT
    QString game;
    platform::Fonts fonts;
    testsupport::GameFixture fixture;

private slots:
    void initTestCase()
    {
        game = qEnvironmentVariable("ZP_GAME_DIR");
        if (game.isEmpty() || !QFileInfo::exists(game + QStringLiteral("/text")))
            QSKIP("the game data folder has not been built");
        game += QLatin1Char('/');
        fonts.install(game);
    }
    void init()
    {
        testsupport::initTest();
        fixture.reset();
        gameState().dataPath = game;
        gameState().clockRunning = 1;
    }

    void linesFit_data()
    {
        QTest::addColumn<QString>("lang");
        for (const QString &lang : languages)
            QTest::newRow(qPrintable(lang)) << lang;
    }
    void linesFit()
    {
        QFETCH(QString, lang);
        core::systemSettings().language = lang;
        QPointer<TFGis> room = OpenGisRoom(QStringLiteral("RTgis"), 1000);
        QVERIFY(room);
        auto label = [&](const char *name) { return room->findChild<platform::Label *>(QString::fromLatin1(name)); };
        for (const char *name : {"LLeave", "LGiss", "LStorlek"})
            QVERIFY2(fits(label(name), label(name)->text()), qPrintable(QString("%1: %2").arg(name, label(name)->text())));
        const GisWords &w = room->words();
        for (const QString &line : {w.below, w.above, w.square, w.cube, w.root})
            QVERIFY(!line.isEmpty());
        // Every clue the room can write, with the widest numbers it can draw.
        QStringList expressions = w.quantities;
        expressions << w.square + " 33" << w.cube + " 11" << w.root + " 40000" << "999 + 999 - 999" << "pi x 333"
                    << "12 x 100";
        platform::Label *clue = room->clueLabel(12);
        for (const QString &start : {w.below, w.above}) {
            for (const QString &e : expressions) {
                const QString text = start + ' ' + e;
                QVERIFY2(fits(clue, text), qPrintable(text));
            }
        }
        // The quantities, each in its place.
        const int l = int(languages.indexOf(lang));
        QCOMPARE(w.quantities.size(), int(quantities.size()));
        for (int j = 1; j <= GisRules::knownQuantities; ++j) {
            const Quantity &q = quantities[j - 1];
            QCOMPARE(GisRules::knownQuantity(j), q.value);
            QVERIFY2(w.quantities[j - 1].contains(q.words[l], Qt::CaseInsensitive),
                     qPrintable(QString("%1: \"%2\" is not %3").arg(j).arg(w.quantities[j - 1], q.words[l])));
        }
        // The verdicts, as the room writes them in its last seconds.
        QString lost;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, this, [&] {
            if (room && room->finished() && lost.isEmpty()) {
                lost = label("LLeave")->text();
                QVERIFY2(fits(label("LLeave"), lost), qPrintable(lost));
            }
        });
        probe.start();
        room->rules().start(998);
        for (int i = 0; i < GisRules::maxGuesses && room && !room->finished(); ++i) {
            QWidget *box = room->edit(i + 1);
            QTest::keyClicks(box, QStringLiteral("999"));
            QTest::keyClick(box, Qt::Key_Return);
        }
        QTRY_VERIFY(room.isNull());
        QVERIFY(lost.endsWith(QStringLiteral("X = 998")));
    }
};

QTEST_MAIN(TestGisData)
#include "tst_gis_data.moc"
