// Renders every custom control of the game in its typical states, one PNG per
// control, into the folder given on the command line.
#include "Pictures.h"
#include "Sheet.h"

#include "controls/Anim32.h"
#include "controls/CClock.h"
#include "controls/CRunner.h"
#include "controls/Hemibtn.h"
#include "controls/LblEffct.h"
#include "controls/Mbox.h"
#include "controls/Transition.h"
#include "controls/VexorGraph.h"
#include "controls/unWeb.h"
#include "platform/IniFile.h"
#include "platform/Time.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <cstdio>

using namespace gallery;
using namespace gallery::palette;

namespace {

// Builds a font with a pixel size, so sizes on the saved pictures do not depend on screen DPI.
QFont font(const QString &family, int px, bool bold = false)
{
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// A picture shown as it is, for the strips and transition stills.
QLabel *pictureLabel(const QImage &img)
{
    // Parentless here; Sheet::add reparents it, so the sheet owns it.
    auto *l = new QLabel;
    l->setPixmap(QPixmap::fromImage(img));
    // The label takes the image's size because add places by the top-left corner and puts the
    // caption under w->height().
    l->resize(img.size());
    return l;
}

// The sheet lives on the stack, and every control added to it is its child, so all are freed when
// the function returns.
void animate(const QString &dir)
{
    Sheet s(QStringLiteral("TAnimate - frame-strip animation"), QSize(820, 560));
    s.addHeading(QStringLiteral("The strip: eight frames of 90 x 90 side by side"), 52);
    const QImage sun = sunDiscStrip(8, 90);
    // 8 frames of 90 make a 720 pixel strip, which fits the 820 pixel sheet from x 40.
    s.add(pictureLabel(sun), QPoint(40, 74));
    // A control showing one frame of a strip of cells of `cell` side by side.
    auto frameOf = [](const QImage &strip, QSize cell, int deltaX, int frame) {
        // Frame, bitmap, cell width and delta are set on a fresh control for every picture, so no
        // control's state carries into another.
        auto *a = new TAnimate;
        a->resize(cell);
        a->setBitmap(strip);
        a->setDeltaX(deltaX);
        a->setFrame(frame);
        return a;
    };
    s.addHeading(QStringLiteral("The control (90 x 90, DeltaX 90) at frames 0, 2, 4 and 7; LastFrame = 7"), 190);
    int x = 40;
    for (int f : {0, 2, 4, 7}) {
        s.add(frameOf(sun, QSize(90, 90), 90, f), QPoint(x, 214), QStringLiteral("Frame %1").arg(f));
        x += 120;
    }
    // After the loop x is 40 + 4*120 = 520, so this sits at 540 and the next one at 690.
    s.add(frameOf(sun, QSize(90, 90), -90, 0), QPoint(x + 20, 214), QStringLiteral("DeltaX -90: frame 0 is the last cell"));
    auto *see = frameOf(sun, QSize(90, 90), 90, 3);
    see->setColor(lapis);
    see->setTransparentColor(Qt::black);
    s.add(see, QPoint(x + 170, 214), QStringLiteral("TransparentColor black, Color lapis"));

    s.addHeading(QStringLiteral("A walking scarab (six frames of 130 x 90), frames 0, 1, 3 and 5"), 356);
    const QImage scarab = scarabStrip(6, QSize(130, 90));
    // Reset for the second row; 130 pixel cells at a pitch of 160 leave a 30 pixel gap.
    x = 40;
    for (int f : {0, 1, 3, 5}) {
        s.add(frameOf(scarab, QSize(130, 90), 130, f), QPoint(x, 380), QStringLiteral("Frame %1").arg(f));
        x += 160;
    }
    auto *empty = new TAnimate;
    // Never given a bitmap, and placed 12 pixels lower than the scarab row.
    s.add(empty, QPoint(x + 30, 392), QStringLiteral("Empty strip: nothing drawn"));
    s.save(dir + QStringLiteral("/anim32.png"));
}

void effectLabel(const QString &dir)
{
    Sheet s(QStringLiteral("TLabelEffect - effect label"), QSize(900, 700));
    // Pairs of enum value and the name written on the sheet, so captions follow the values used.
    const QList<QPair<TEffectStyle, QString>> styles = {
        {esNone, QStringLiteral("esNone")}, {esRaised, QStringLiteral("esRaised")}, {esSunken, QStringLiteral("esSunken")},
        {esShadow, QStringLiteral("esShadow")}, {esFlying, QStringLiteral("esFlying")}};
    const QList<QPair<TColourScheme, QString>> schemes = {
        {csText, QStringLiteral("csText")}, {csWindows, QStringLiteral("csWindows")}, {csEmbossed, QStringLiteral("csEmbossed")},
        {csGold, QStringLiteral("csGold")}, {csSteel, QStringLiteral("csSteel")}};
    s.addHeading(QStringLiteral("EffectStyle (across) by ColourScheme (down), Times New Roman 30 px, on a sand tablet"), 50);
    for (int c = 0; c < styles.size(); ++c)
        s.addCaption(styles[c].second, QRect(150 + c * 148, 72, 140, 16), gold);
    for (int r = 0; r < schemes.size(); ++r) {
        // Row r's label sits at 92 + r*56; its name sits 12 pixels lower, beside the label; for r
        // = 2 that is y 204 and 216.
        s.addCaption(schemes[r].second, QRect(10, 104 + r * 56, 130, 16), gold);
        for (int c = 0; c < styles.size(); ++c) {
            auto *l = new TLabelEffect;
            l->resize(140, 46);
            l->setFont(font(QStringLiteral("Times New Roman"), 30, true));
            l->setCaption(QStringLiteral("Sphinx"));
            l->setAlignment(Qt::AlignCenter);
            // Opaque with a darkSand colour, which the heading calls a sand tablet behind every
            // cell.
            l->setTransparent(false);
            l->setColor(darkSand);
            l->setColourScheme(schemes[r].first);
            l->setEffectStyle(styles[c].first);
            s.add(l, QPoint(150 + c * 148, 92 + r * 56));
        }
    }
    s.addHeading(QStringLiteral("Copy styles, depths and faces (on black)"), 386);
    // Each look pairs its caption with a setter that runs after the shared setup, so it only
    // changes what differs.
    struct Look {
        QString caption;
        std::function<void(TLabelEffect *)> set;
    };
    const QList<Look> looks = {
        {QStringLiteral("eoExtrude, shadow depth 6"), [](TLabelEffect *l) {
             l->setColourScheme(csGold); l->setEffectStyle(esCustom); l->setDirectionShadow(edDownRight);
             l->setDepthShadow(6); l->setStyleShadow(eoExtrude); l->setColourShadow(deepRed); }},
        {QStringLiteral("eoGraduated, depth 8"), [](TLabelEffect *l) {
             l->setColourScheme(csCustom); l->setFontColor(gold); l->setColourShadow(lapis); l->setEffectStyle(esCustom);
             l->setDirectionShadow(edDownLeft); l->setDepthShadow(8); l->setStyleShadow(eoGraduated); l->setDepthHighlight(0); }},
        {QStringLiteral("eoReal (soft) shadow, depth 4"), [](TLabelEffect *l) {
             l->setColourScheme(csCustom); l->setFontColor(sand); l->setColourShadow(QColor(0x60, 0x60, 0x60));
             l->setEffectStyle(esShadow); l->setDepthShadow(4); l->setStyleShadow(eoReal); }},
        {QStringLiteral("GraduateFace goVertical from lapis"), [](TLabelEffect *l) {
             l->setColourScheme(csGold); l->setFontColor(gold); l->setGraduateFrom(QColor(0x60, 0x90, 0xff)); l->setGraduateFace(goVertical); }},
        {QStringLiteral("Angle 20"), [](TLabelEffect *l) {
             l->setColourScheme(csCustom); l->setFontColor(deepRed.lighter(160)); l->setColourHighlight(gold);
             l->setEffectStyle(esRaised); l->setAngle(20); }},
        {QStringLiteral("Angle 20, KeepLettersVertical"), [](TLabelEffect *l) {
             l->setColourScheme(csCustom); l->setFontColor(deepRed.lighter(160)); l->setColourHighlight(gold);
             l->setEffectStyle(esRaised); l->setAngle(20); l->setKeepLettersVertical(true); }},
    };
    for (int i = 0; i < looks.size(); ++i) {
        auto *l = new TLabelEffect;
        l->resize(270, 80);
        l->setFont(font(QStringLiteral("DejaVu Serif"), 34, true));
        l->setCaption(QStringLiteral("PYRAMID"));
        l->setAlignment(Qt::AlignCenter);
        looks[i].set(l);
        // Three looks to a row: i = 4 gives column 1, row 1, so x 310, y 544.
        s.add(l, QPoint(20 + (i % 3) * 290, 414 + (i / 3) * 130), looks[i].caption);
    }
    s.save(dir + QStringLiteral("/lbleffct.png"));
}

void runLabel(const QString &dir)
{
    Sheet s(QStringLiteral("TRunLabel - running label"), QSize(700, 600));
    const QString text = QStringLiteral("The Sphinx guards the way to the next room");
    // setup is generic so each call can pass its own lambda; it runs after the shared defaults so
    // it can override them.
    auto make = [&](int y, const QString &caption, auto setup) {
        auto *l = new TRunLabel;
        l->resize(640, 40);
        l->setFont(font(QStringLiteral("DejaVu Serif"), 22, true));
        l->setFontColor(sand);
        l->setCaption(text);
        l->setTransparent(false);
        l->setColor(QColor(0x1a, 0x14, 0x0c));
        // The running rows reach their positions only through the step() loops in their setups, so
        // each picture shows a fixed number of steps.
        l->setActive(false);
        setup(l);
        // Rows are 70 pixels apart: a 40 pixel label plus its caption.
        s.add(l, QPoint(30, y), caption);
    };
    make(56, QStringLiteral("rmLabel, Alignment centre: standing still"), [](TRunLabel *l) {
        l->setRunMode(rmLabel); l->setAlignment(Qt::AlignHCenter); });
    make(126, QStringLiteral("rdRightToLeft, 300 steps in: entering from the right"), [](TRunLabel *l) {
        for (int i = 0; i < 300; ++i) l->step(); });
    make(196, QStringLiteral("rdLeftToRight, 500 steps in, lsRaised in gold"), [](TRunLabel *l) {
        l->setDirection(rdLeftToRight);
        l->effects()->setLabelStyle(lsRaised); l->effects()->setColorHighlight(gold); l->effects()->setColorShadow(deepRed);
        for (int i = 0; i < 500; ++i) l->step(); });
    make(266, QStringLiteral("lsFlying: the shadow far below the letters"), [](TRunLabel *l) {
        l->setRunMode(rmLabel);
        l->effects()->setLabelStyle(lsFlying); l->effects()->setColorShadow(QColor(0x50, 0x40, 0x30)); l->effects()->setShadowDepth(5); });
    make(336, QStringLiteral("lsCustom: extruded lapis shadow, graduated face (gsVertical, 6 steps)"), [](TRunLabel *l) {
        l->setRunMode(rmLabel);
        l->setFontColor(gold);
        l->effects()->setLabelStyle(lsCustom); l->effects()->setShadowDepth(4); l->effects()->setShadowEffect(esExtrude);
        l->effects()->setColorShadow(lapis); l->effects()->setDirectionShadow(edDownRight);
        l->effects()->setGraduateStyle(gsVertical); l->effects()->setGraduateSteps(6); l->effects()->setColorGraduate(deepRed.lighter(150)); });
    make(406, QStringLiteral("A picture beside the text (GlyphShow, glLeft), StretchRatioX 80"), [](TRunLabel *l) {
        l->setRunMode(rmLabel);
        l->setGlyph(eyeGlyph(34)); l->setGlyphShow(true);
        l->effects()->setStretchMode(smVariable); l->effects()->setStretchRatioX(80); });
    make(476, QStringLiteral("rdBottomToTop, rmBounce, 30 steps in, Alignment centre"), [](TRunLabel *l) {
        l->setDirection(rdBottomToTop); l->setRunMode(rmBounce); l->setAlignment(Qt::AlignHCenter);
        for (int i = 0; i < 30; ++i) l->step(); });
    s.save(dir + QStringLiteral("/crunner.png"));
}

void hemisphere(const QString &dir)
{
    Sheet s(QStringLiteral("THemisphereButton - hemisphere button"), QSize(780, 470));
    // The font is set before setup so a look can still change it; the button is returned though no
    // caller uses it.
    auto make = [&](QPoint at, QSize size, const QString &caption, auto setup) {
        auto *b = new THemisphereButton;
        b->resize(size);
        b->setFont(font(QStringLiteral("DejaVu Sans"), 13, true));
        setup(b);
        s.add(b, at, caption);
        return b;
    };
    make(QPoint(40, 70), QSize(90, 90), QStringLiteral("START, gold, shaded"), [](THemisphereButton *b) {
        b->setCaption(QStringLiteral("START")); b->setFaceColor(gold); b->setFontColor(deepRed.darker(150)); });
    make(QPoint(180, 70), QSize(90, 90), QStringLiteral("STOP, deep red"), [](THemisphereButton *b) {
        b->setCaption(QStringLiteral("STOP")); b->setFaceColor(deepRed); b->setFontColor(sand); });
    make(QPoint(320, 70), QSize(90, 90), QStringLiteral("Down (in group 1)"), [](THemisphereButton *b) {
        b->setCaption(QStringLiteral("START")); b->setFaceColor(gold); b->setFontColor(deepRed.darker(150));
        b->setGroupIndex(1); b->setDown(true); });
    make(QPoint(460, 70), QSize(90, 90), QStringLiteral("Disabled"), [](THemisphereButton *b) {
        b->setCaption(QStringLiteral("STOP")); b->setFaceColor(deepRed); b->setEnabled(false); });
    make(QPoint(600, 70), QSize(90, 90), QStringLiteral("Flat face"), [](THemisphereButton *b) {
        b->setCaption(QStringLiteral("OK")); b->setFaceColor(turquoise); b->setFaceShaded(false); b->setFontColor(Qt::white); });

    make(QPoint(40, 220), QSize(90, 90), QStringLiteral("Glyph: eye of Horus"), [](THemisphereButton *b) {
        b->setFaceColor(sand); b->setGlyph(eyeGlyph(44)); });
    make(QPoint(180, 220), QSize(90, 90), QStringLiteral("GlyphShaded"), [](THemisphereButton *b) {
        b->setFaceColor(sand); b->setGlyph(eyeGlyph(44)); b->setGlyphShaded(true); });
    make(QPoint(320, 220), QSize(90, 90), QStringLiteral("GlyphMapped, ankh 2 of 2"), [](THemisphereButton *b) {
        b->setFaceColor(gold); b->setGlyph(ankhGlyphStrip(48)); b->setNumGlyphs(2); b->setGlyphIndex(2); b->setGlyphMapped(true); });
    make(QPoint(460, 220), QSize(90, 90), QStringLiteral("Bevels raised + lowered, 5 px"), [](THemisphereButton *b) {
        b->setFaceColor(lapis); b->setBevelOuter(hbRaised); b->setBevelInner(hbLowered); b->setBevelWidth(5);
        b->setCaption(QStringLiteral("GO")); b->setFontColor(gold); });
    make(QPoint(600, 220), QSize(90, 90), QStringLiteral("FaceTransparent"), [](THemisphereButton *b) {
        b->setFaceTransparent(true); b->setFaceColor(gold); b->setBevelWidth(6); b->setCaption(QStringLiteral("RING"));
        b->setFontColor(gold); });

    make(QPoint(40, 360), QSize(150, 64), QStringLiteral("An ellipse, 150 x 64"), [](THemisphereButton *b) {
        b->setCaption(QStringLiteral("NEXT ROOM")); b->setFaceColor(QColor(0xc8, 0x90, 0x40)); b->setFontColor(deepRed.darker(170)); });
    make(QPoint(240, 360), QSize(70, 70), QStringLiteral("AttenControl 3"), [](THemisphereButton *b) {
        b->setFaceColor(gold); b->setAttenControl(3.0); });
    make(QPoint(360, 360), QSize(70, 70), QStringLiteral("AttenControl 0.4"), [](THemisphereButton *b) {
        b->setFaceColor(gold); b->setAttenControl(0.4); });
    // A 46 pixel button is placed 10 pixels lower than the 70 pixel ones beside it, so it sits
    // closer to their level.
    make(QPoint(480, 370), QSize(46, 46), QStringLiteral("Small"), [](THemisphereButton *b) { b->setFaceColor(deepRed); });
    s.save(dir + QStringLiteral("/hemibtn.png"));
}

void clockFace(const QString &dir)
{
    Sheet s(QStringLiteral("TClock - clock face"), QSize(760, 420));
    // The current time comes from the game's time source, so offsets are counted from the same
    // clock the controls use.
    const QTime now = platform::TimeSource::fromDays(platform::TimeSource::instance().now()).time();
    auto offsetTo = [&](TClock *c, QTime t) {
        // Minutes from now to t, wrapped into 0..1439; adding a day first keeps the value
        // non-negative. For now 14:30 and t 10:10: secsTo = -15600, /60 = -260, +1440 = 1180, so
        // the offset is 19 h 40 min and 14:30 + 19:40 gives 10:10. Seconds are dropped, hence
        // "about" in the captions.
        const int minutes = (now.secsTo(t) / 60 + 24 * 60) % (24 * 60);
        c->setDifHour(minutes / 60);
        c->setDifMinute(minutes % 60);
    };
    auto *room = new TClock;
    room->resize(272, 272);
    room->setClkFaceColor(sand);
    room->setClkArrowColor(QColor(0x2a, 0x18, 0x08));
    offsetTo(room, QTime(10, 10));
    s.add(room, QPoint(30, 60), QStringLiteral("272 x 272 as in the clock room; offsets set to about ten past ten"));
    auto *mid = new TClock;
    mid->resize(150, 150);
    mid->setClkFaceColor(QColor(0xe8, 0xdc, 0xc0));
    mid->setClkArrowColor(lapis);
    offsetTo(mid, QTime(3, 0));
    s.add(mid, QPoint(340, 80), QStringLiteral("150 px, about three o'clock"));
    auto *plain = new TClock;
    // Not resized, so this clock keeps its default size.
    plain->setSecArrow(false);
    plain->setClkFaceColor(gold);
    offsetTo(plain, QTime(7, 45));
    s.add(plain, QPoint(540, 80), QStringLiteral("Default 66 x 66, SecArrow off"));
    auto *dflt = new TClock;
    // No offsets set, so it shows the time source's time.
    s.add(dflt, QPoint(540, 240), QStringLiteral("Defaults, game time now"));
    s.save(dir + QStringLiteral("/cclock.png"));
}

void mediaBox(const QString &dir)
{
    Sheet s(QStringLiteral("TMediaBox - media box and its transitions"), QSize(1000, 1420));
    const QSize area(160, 110);
    const QImage day = pyramidByDay(area), night = pyramidByNight(area);
    auto *one = new TMediaBox;
    // 8 pixels wider and taller than the pictures: the 4 pixel bevel on each side.
    one->resize(area.width() + 8, area.height() + 8);
    one->setBevelWidth(4);
    one->setBevTopCol(gold);
    one->setBevBotCol(darkSand.darker(150));
    one->setPicture1(day);
    one->setPicture2(night);
    s.add(one, QPoint(30, 60), QStringLiteral("ImageShown 1, bevel 4 in gold"));
    auto *two = new TMediaBox;
    two->resize(area.width() + 8, area.height() + 8);
    two->setBevelWidth(4);
    two->setBevTopCol(gold);
    two->setBevBotCol(darkSand.darker(150));
    two->setBorderStyle(bsSingle);
    two->setPicture1(day);
    two->setPicture2(night);
    two->setImageShown(2);
    s.add(two, QPoint(230, 60), QStringLiteral("ImageShown 2, with BorderStyle single"));
    auto *hover = new TMediaBox;
    hover->resize(70, 30);
    hover->setBevelWidth(0);
    // The two faces are the same size as the box, with no bevel, so each picture fills it exactly.
    hover->setPicture1(buttonFace(QSize(70, 30), false));
    hover->setPicture2(buttonFace(QSize(70, 30), true));
    s.add(hover, QPoint(470, 80), QStringLiteral("Hover box face 1"));
    auto *hover2 = new TMediaBox;
    hover2->resize(70, 30);
    hover2->setBevelWidth(0);
    hover2->setPicture1(buttonFace(QSize(70, 30), false));
    hover2->setPicture2(buttonFace(QSize(70, 30), true));
    hover2->setImageShown(2);
    s.add(hover2, QPoint(600, 80), QStringLiteral("Hover box face 2"));

    // Stills of the transitions the screens use, a quarter of the way apart.
    auto still = [&](TTransType type, int size, const QImage &from, const QImage &to, double part) {
        // The transition is built for the picture size with size as its pattern size; it is made
        // anew for every still.
        const controls::Transition t(type, from.size(), size);
        // Both pictures are converted to ARGB32 before the transition works on them.
        QImage a = from.convertToFormat(QImage::Format_ARGB32), b = to.convertToFormat(QImage::Format_ARGB32);
        // The canvas starts as the first picture and advance moves it from step 0 to the chosen
        // step towards b; if stepCount() is 40, part 0.25 gives step 10.
        QImage canvas = a;
        t.advance(canvas, a, b, 0, static_cast<int>(std::lround(t.stepCount() * part)));
        return canvas;
    };
    s.addHeading(QStringLiteral("The screens' transitions at 0, 25, 50, 75 and 100 per cent"), 214);
    const QList<std::tuple<TTransType, int, QString>> used = {
        {ttWipeLeft, 4, QStringLiteral("ttWipeLeft (default)")},
        {ttHorzFrCenter, 4, QStringLiteral("ttHorzFrCenter (hover boxes)")},
        {ttflash, 4, QStringLiteral("ttflash (side panel button)")},
        {ttFade, 4, QStringLiteral("ttFade (cinema, speed 60-80)")},
        {ttHorzBlinds, 16, QStringLiteral("ttHorzBlinds, Size 16")},
    };
    int y = 240;
    // Each row has its name on the left and five stills at 0, 25, 50, 75 and 100 per cent, 166
    // pixels apart (160 wide plus 6), rows 122 pixels apart.
    for (const auto &[type, size, caption] : used) {
        s.addCaption(caption, QRect(10, y + 44, 150, 30), gold);
        for (int i = 0; i <= 4; ++i)
            s.add(pictureLabel(still(type, size, day, night, i / 4.0)), QPoint(170 + i * 166, y));
        y += 122;
    }
    // y now lies below the last transition row, so the heading and grid follow it wherever that
    // row ends.
    s.addHeading(QStringLiteral("All forty patterns, 40 per cent of the way from day to night (Size 4)"), y + 4);
    y += 28;
    const QSize thumb(110, 76);
    // Smaller pictures so the grid of all types fits the 1000 pixel sheet.
    const QImage dayT = pyramidByDay(thumb), nightT = pyramidByNight(thumb);
    for (int i = 0; i < transTypeCount; ++i) {
        // Eight to a row at a pitch of 122 by 104; i = 13 gives column 5, row 1.
        const int col = i % 8, row = i / 8;
        s.add(pictureLabel(still(TTransType(i), 4, dayT, nightT, 0.4)), QPoint(20 + col * 122, y + row * 104),
              QString::fromLatin1(controls::transTypeName(TTransType(i))));
    }
    s.save(dir + QStringLiteral("/mbox.png"));
}

void webLink(const QString &dir)
{
    Sheet s(QStringLiteral("TURLLabel - web-link label"), QSize(560, 260));
    auto *panel = new QWidget;
    panel->resize(424, 115);
    // Without autoFillBackground the palette's Window colour would not be painted behind the
    // labels.
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, QColor(0x20, 0x1a, 0x10));
    panel->setPalette(pal);
    auto *caption = new QLabel(QStringLiteral("Internet:"), panel);
    caption->setFont(font(QStringLiteral("DejaVu Sans"), 14));
    caption->setStyleSheet(QStringLiteral("color: #48b4e1"));
    caption->move(12, 88);
    // Puts the link on panel at 94, 88, on the same line as the "Internet:" caption at 12, 88.
    ShowLink(QString::fromLatin1(makerUrl), 94, 88, panel);
    s.add(panel, QPoint(40, 60), QStringLiteral("ShowLink on the information screen's panel at 94, 88"));
    auto *l = new TURLLabel;
    l->setFont(font(QStringLiteral("DejaVu Sans"), 16));
    l->setURL(QStringLiteral("https://zarethon-pyramid.example.org/help"));
    l->setURLAsHint(true);
    // Run after the URL and font are set so the label's size fits its final text.
    l->adjustSize();
    s.add(l, QPoint(40, 210), QStringLiteral("A caption that follows its URL (URLAsHint on)"));
    s.save(dir + QStringLiteral("/unweb.png"));
}

void graph(const QString &dir)
{
    Sheet s(QStringLiteral("TVexorGraph - graph control"), QSize(1040, 420));
    // Settings, column names and colours are all applied before the values are written and the
    // graph painted.
    auto make = [&](int x, int type, const QList<double> &values, const QString &header, const QString &caption) {
        auto *g = new TVexorGraph;
        g->resize(312, 312);
        g->setDefaultYLegends(10);
        g->setAutoUpdateGraph(true);
        g->setMouseInfo(false);
        g->setLegendFontSize(12);
        g->setThickLineWidth(2);
        g->setAxisLineWidth(6);
        g->clear();
        g->setHeader(header);
        g->setLegendWidth(60);
        for (int i = 1; i <= values.size(); ++i) {
            if (type == TVexorGraph::Pie) {
                // The sum is recomputed for every column; it does not change inside the loop.
                double sum = 0;
                for (double v : values)
                    sum += v;
                // Pie columns are named by their share of the total; for 150, 320, 210, 280 the
                // sum is 960, giving 16%, 33%, 22% and 29% after rounding.
                g->setColumnName(i, QStringLiteral("%1%").arg(std::lround(100 * values[i - 1] / sum)));
            } else {
                g->setColumnName(i, QString::number(i));
            }
        }
        if (type == TVexorGraph::Pie) {
            // Four colours, one for each of the four pie values passed below.
            g->setSeriesColor(1, 1, Qt::yellow);
            g->setSeriesColor(1, 2, Qt::blue);
            g->setSeriesColor(1, 3, Qt::red);
            g->setSeriesColor(1, 4, Qt::green);
        } else if (type == TVexorGraph::Lines) {
            g->setLegendWidth(1);
            g->setSeriesColor(1, 1, Qt::red);
        } else {
            g->setLegendWidth(10);
        }
        g->setShowLegend(true);
        // transpose comes before the values are set, and each value goes to row i, column 1,
        // indices counted from 1.
        g->transpose();
        for (int i = 1; i <= values.size(); ++i)
            g->setValue(i, 1, values[i - 1]);
        g->setGraphType(type);
        // Painted explicitly once every value and the type are set.
        g->paintGraph();
        s.add(g, QPoint(x, 60), caption);
    };
    make(20, TVexorGraph::Bars, {12, 27, 8, 19}, QStringLiteral("Eggs laid"), QStringLiteral("Bars (type 1), as the bar room draws them"));
    make(360, TVexorGraph::Pie, {150, 320, 210, 280}, QStringLiteral("Market stalls"), QStringLiteral("Pie (type 6) with colour set 1"));
    make(700, TVexorGraph::Lines, {240, 610, 380, 520}, QStringLiteral("Nile water"), QStringLiteral("Lines (type 3), series 1 red"));
    s.save(dir + QStringLiteral("/vexorgraph.png"));
}

} // namespace

int main(int argc, char **argv)
{
    // Without a display the offscreen platform is used; a platform already chosen in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication must exist before any widget or pixmap, so it is made before the argument
    // check.
    QApplication app(argc, argv);
    // Colour sets and caches of the gallery stay apart from a player's.
    QStandardPaths::setTestModeEnabled(true);
    // Done after test mode is switched on, so the removal falls under the separation the comment
    // above describes.
    QFile::remove(platform::IniFile(QStringLiteral("ORBITAL.INI")).fileName()); // the default colours
    if (argc < 2) {
        std::fprintf(stderr, "usage: zp-gallery <output folder>\n");
        // Exit code 2 for a missing argument, 1 when the folder cannot be made.
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 1;
    }
    // Each function builds and saves one sheet, eight in all, which is the count printed below.
    animate(dir);
    effectLabel(dir);
    runLabel(dir);
    hemisphere(dir);
    clockFace(dir);
    mediaBox(dir);
    webLink(dir);
    graph(dir);
    std::printf("8 pictures written to %s\n", argv[1]);
    return 0;
}
