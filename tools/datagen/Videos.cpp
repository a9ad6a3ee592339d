/*
 * Draws film frames with QPainter, saves them as numbered PNGs in a job's scratch folder and has
 * ffmpeg encode them, optionally with a sound track. Two films are made here: the logo, and a
 * brazier fire whose crackle track is synthesised sample by sample and wrapped by sox. Other films
 * register through VideoGroup from their own files. addVideoJobs turns all of them into builder
 * jobs that share one recipe prefix, and each job's make runs later, writing only to its scratch
 * and output paths.
 */
#include "Videos.h"

#include "Builder.h"
#include "Fonts.h"
#include "Logo.h"
#include "Paint.h"
#include "Sounds.h"
#include "Tools.h"

#include <QCoreApplication>

#include <cmath>

namespace datagen {

void encodeVideo(int frames, int fps, const std::function<QImage(int)> &frame, const QString &scratch,
                 const QString &out, const QString &soundTrack)
{
    for (int i = 0; i < frames; ++i) {
        // Names run frame0000.png, frame0001.png and so on, matching the %04d input pattern given
        // to ffmpeg below.
        const QString file = scratch + QStringLiteral("/frame%1.png").arg(i, 4, 10, QLatin1Char('0'));
        if (!frame(i).save(file, "png"))
            throw BuildError(file + QStringLiteral(": cannot write a frame"));
    }
    const QString tmp = scratch + QStringLiteral("/film.avi");
    // -nostdin keeps ffmpeg off the terminal, -y lets it overwrite a film left in scratch, and
    // -loglevel error limits stderr, which runTool puts in its failure message.
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                     QStringLiteral("-y"), QStringLiteral("-framerate"), QString::number(fps), QStringLiteral("-i"),
                     scratch + QStringLiteral("/frame%04d.png")};
    if (!soundTrack.isEmpty())
        args << QStringLiteral("-i") << soundTrack;
    args << QStringLiteral("-c:v") << QStringLiteral("mjpeg") << QStringLiteral("-q:v") << QStringLiteral("3")
         << QStringLiteral("-pix_fmt") << QStringLiteral("yuvj420p");
    if (soundTrack.isEmpty())
        args << QStringLiteral("-an");
    else
        // The picture sets the length: the track ends with the last frame.
        args << QStringLiteral("-c:a") << QStringLiteral("pcm_s16le") << QStringLiteral("-shortest");
    args << tmp;
    runTool(QStringLiteral("ffmpeg"), args);
    // ffmpeg writes only into scratch; the finished file is then copied to out.
    writeFile(out, readFile(tmp));
}

QImage logoFilmFrame(int frame, int frames)
{
    QImage img = blankImage(192, 144);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // t runs from 0 on the first frame to 1 on the last; with 45 frames, frame 22 gives t = 0.5.
    const double t = double(frame) / (frames - 1);
    drawNightSky(p, img.rect(), 7, 40);
    // The emblem builds over the first 55% of the film: at t = 0.5, build is about 0.91.
    const double build = std::clamp(t / 0.55, 0.0, 1.0);
    // The glint runs from 0 to 1 between t = 0.6 and t = 0.95, and is -1 outside that span.
    const double glint = t > 0.6 && t < 0.95 ? (t - 0.6) / 0.35 : -1;
    drawEmblem(p, QRectF(46, 4, 100, 100), build, glint);
    if (t > 0.45) {
        // The title fades in from t = 0.45 to t = 0.7; at t = 0.5 its opacity is 0.2.
        p.setOpacity(std::clamp((t - 0.45) / 0.25, 0.0, 1.0));
        drawGoldText(p, QRectF(0, 102, 192, 36), QStringLiteral("ZARETHON"),
                     gameFont(QStringLiteral("Merlin"), 26), Qt::AlignCenter, 1.2);
    }
    return img;
}

namespace {

// One flickering tongue of the fire: its height and sway follow a few slow waves
// of its own plus a quick jitter, so that no two frames nor two tongues repeat.
double flicker(double t, double phase, Dice &dice)
{
    // The waves add at most ±0.19 and the jitter ±0.05, so the factor always lies between 0.54 and
    // 1.02.
    return 0.78 + 0.12 * std::sin(t * 7.1 + phase) + 0.07 * std::sin(t * 12.7 + phase * 2.3) + dice.real(-0.05, 0.05);
}

void drawBrazier(QPainter &p, QPointF rim)
{
    // Saved and restored so that the pen, brush and hint set here do not leak into the flames
    // drawn afterwards.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // three legs
    p.setPen(QPen(pal::goldDark.darker(130), 5, Qt::SolidLine, Qt::RoundCap));
    // Every coordinate is an offset from the rim, so moving rim moves the whole brazier.
    p.drawLine(rim + QPointF(-34, 18), rim + QPointF(-52, 78));
    p.drawLine(rim + QPointF(34, 18), rim + QPointF(52, 78));
    p.drawLine(rim + QPointF(0, 22), rim + QPointF(0, 82));
    p.setPen(QPen(pal::goldDark, 3));
    p.drawLine(rim + QPointF(-44, 50), rim + QPointF(44, 50));
    // the bronze bowl
    QPainterPath bowl;
    bowl.moveTo(rim + QPointF(-58, 0));
    // The curve dips below the rim line and is closed back along it, giving a bowl 116 px wide.
    bowl.cubicTo(rim + QPointF(-54, 30), rim + QPointF(54, 30), rim + QPointF(58, 0));
    bowl.closeSubpath();
    QLinearGradient g(rim + QPointF(-58, 0), rim + QPointF(58, 0));
    g.setColorAt(0, pal::goldDark.darker(160));
    g.setColorAt(0.4, pal::gold);
    g.setColorAt(1, pal::goldDark.darker(180));
    p.setPen(QPen(QColor(60, 36, 10), 1.5));
    p.setBrush(g);
    p.drawPath(bowl);
    p.setBrush(pal::goldLight);
    // The lip is drawn after the bowl so it covers the bowl's top edge.
    p.drawRoundedRect(QRectF(rim.x() - 62, rim.y() - 4, 124, 7), 3, 3);
    p.restore();
}

} // namespace

QImage fireFilmFrame(int frame, int fps)
{
    const int w = 320;
    const int h = 240;
    // Time in seconds: at 15 fps, frame 30 is t = 2.0.
    const double t = double(frame) / fps;
    // Seeding from the frame number makes each frame identical on every run while neighbouring
    // frames still differ.
    Dice dice(9100 + unsigned(frame));
    // glow stays between 0.70 and 1.00, since the product of the two sines never leaves ±1.
    const double glow = 0.85 + 0.15 * std::sin(t * 9.3) * std::sin(t * 3.1 + 1);
    QImage img = blankImage(w, h);
    drawStoneWall(img, QRect(0, 0, w, 190), pal::sand.darker(260), 48, 24, 9101);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    fillVertical(p, QRectF(0, 190, w, 50), pal::stoneDark.darker(140), QColor(8, 6, 4));
    const QPointF rim(160, 150);
    // The fire lights the wall and the floor; the light breathes with the flames.
    QRadialGradient light(rim - QPointF(0, 40), 190);
    light.setColorAt(0, QColor(255, 150, 50, int(150 * glow)));
    light.setColorAt(0.5, QColor(200, 80, 20, int(60 * glow)));
    light.setColorAt(1, QColor(0, 0, 0, 0));
    // With glow = 1 the light's centre alpha is 150; at 0.7 it drops to 105.
    p.fillRect(img.rect(), light);
    // the dark beyond the light
    QRadialGradient dark(rim - QPointF(0, 40), 260);
    // Transparent within 55% of the 260 px radius, darkening to alpha 200 at the edge.
    dark.setColorAt(0.55, QColor(0, 0, 0, 0));
    dark.setColorAt(1, QColor(0, 0, 0, 200));
    p.fillRect(img.rect(), dark);
    drawBrazier(p, rim);
    // Five tongues of flame, the middle ones tallest.
    const double offsets[] = {-36, -18, 0, 18, 36};
    const double heights[] = {58, 86, 112, 90, 60};
    for (int i = 0; i < 5; ++i) {
        // Each tongue gets its own phase, 1.7 apart, and draws from the frame-seeded dice in the
        // same order on every run.
        const double k = flicker(t, i * 1.7, dice);
        // The base sways ±3 px. With k = 0.78 the middle tongue is about 87 px tall.
        drawFlame(p, rim + QPointF(offsets[i] + std::sin(t * 5 + i) * 3, 2), heights[i] * k, frame + i * 3, 11 + i);
    }
    // the hot core
    QRadialGradient core(rim - QPointF(0, 10), 34);
    core.setColorAt(0, QColor(255, 250, 200, 220));
    core.setColorAt(1, QColor(255, 200, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    // The core pulses with glow, from radii 34 by 22 down to about 24 by 15.
    p.drawEllipse(rim - QPointF(0, 10), 34 * glow, 22 * glow);
    // Sparks rise, drift and fade; each returns to the fire after its flight.
    for (int s = 0; s < 14; ++s) {
        // Lifetimes cycle through 1.2, 1.45, 1.7, 1.95 and 2.2 s, and each spark is offset 0.37 s
        // from the one before. For s = 3 at t = 1.0: life is 1.95, age = fmod(2.11, 1.95) / 1.95 ≈
        // 0.08, so the spark is about 12 px up, at y ≈ 98.
        const double life = 1.2 + (s % 5) * 0.25;
        const double age = std::fmod(t + s * 0.37, life) / life;
        const double x = rim.x() + (s % 7 - 3) * 9 + std::sin(age * 6 + s) * 14 * age;
        const double y = rim.y() - 40 - age * 150;
        // As age goes from 0 to 1, the spark fades from opaque to transparent and shifts from
        // yellow toward red.
        p.setBrush(QColor(255, 200 - int(age * 120), 60, int(255 * (1 - age))));
        p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    }
    return img;
}

void writeCrackle(double seconds, const QString &scratch, const QString &out)
{
    // Mono 16-bit samples; the 6 s fire film needs 6 × sampleRate of them.
    const int n = int(seconds * sampleRate);
    QByteArray raw(n * 2, '\0');
    // A fixed seed makes the crackle identical on every build.
    Dice dice(9200);
    std::vector<double> s(size_t(n), 0.0);
    // The roar: noise through a low one-pole filter, swelling slowly.
    double low = 0;
    for (int i = 0; i < n; ++i) {
        // A one-pole low-pass with coefficient 0.02 keeps only the slow part of the noise.
        low += (dice.real(-1, 1) - low) * 0.02;
        // A 0.6 Hz swell scales the roar between 0.4 and 1.0.
        const double swell = 0.7 + 0.3 * std::sin(i * 2 * M_PI * 0.6 / sampleRate);
        s[size_t(i)] = low * 2.2 * swell;
    }
    // The crackle: short bursts of noise, a dozen a second, now and then a louder pop.
    for (int i = 0; i < n;) {
        const int length = dice.integer(40, 330);
        const double amp = dice.integer(0, 9) == 0 ? dice.real(0.6, 0.9) : dice.real(0.12, 0.4);
        for (int k = 0; k < length && i + k < n; ++k)
            s[size_t(i + k)] += amp * dice.real(-1, 1) * std::exp(-5.0 * k / length);
        // The next burst starts 1/40 to 1/6 of a second later, regardless of this burst's length,
        // so bursts may overlap and add.
        i += dice.integer(sampleRate / 40, sampleRate / 6);
    }
    for (int i = 0; i < n; ++i) {
        // Clipped to ±1 and scaled by 30000, inside the 16-bit range, then stored low byte first.
        const qint16 v = qint16(std::clamp(s[size_t(i)], -1.0, 1.0) * 30000);
        raw[2 * i] = char(v & 0xff);
        raw[2 * i + 1] = char((v >> 8) & 0xff);
    }
    const QString rawFile = scratch + QStringLiteral("/crackle.raw");
    const QString wav = scratch + QStringLiteral("/crackle.wav");
    writeFile(rawFile, raw);
    // The rate, encoding, width and channel count given to sox must match how raw was filled
    // above.
    runTool(QStringLiteral("sox"), {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
                                    QString::number(sampleRate), QStringLiteral("-e"), QStringLiteral("signed-integer"),
                                    QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-c"), QStringLiteral("1"),
                                    rawFile, wav});
    // Under the call that the room plays with the clip, so quieter than the effects.
    finishSound(wav, out, effectLevelDb() - 6, {QStringLiteral("highpass"), QStringLiteral("60")});
}

namespace {
QList<QList<FilmRecipe> (*)()> &videoGroups()
{
    // A function-local static, so VideoGroup objects built during static initialisation of other
    // files find the list ready, whatever order those files initialise in.
    static QList<QList<FilmRecipe> (*)()> g;
    return g;
}
} // namespace

// Only stores the function; its films are made each time registered() is called.
VideoGroup::VideoGroup(QList<FilmRecipe> (*make)()) { videoGroups().append(make); }

QList<FilmRecipe> VideoGroup::registered()
{
    QList<FilmRecipe> all;
    // Calls every registered function anew, in registration order.
    for (auto make : videoGroups())
        all += make();
    return all;
}

void addVideoJobs(Builder &builder, const QString &)
{
    // The hash of this tool's own executable is part of every video recipe, so rebuilding the tool
    // remakes all films. A change of fonts or of ffmpeg's version does the same.
    const QByteArray common = "video 2\n" + hashBytes(readFile(QCoreApplication::applicationFilePath())) + '\n'
        + fontsHash() + '\n' + toolVersion(QStringLiteral("ffmpeg"), {QStringLiteral("-version")});
    Job logo;
    logo.output = QStringLiteral("movie/alogo.avi");
    logo.recipe = common;
    logo.make = [](const QString &out, const QString &scratch) {
        const int frames = 45;
        // 45 frames at 15 fps make a three-second film.
        encodeVideo(frames, 15, [](int i) { return logoFilmFrame(i, 45); }, scratch, out);
    };
    builder.add(std::move(logo));

    Job fire;
    fire.output = QStringLiteral("movie/fires.avi");
    // The fire's recipe also carries the sound recipe version, because of its crackle track.
    fire.recipe = common + "\nfires\n" + soundRecipeVersion();
    fire.make = [](const QString &out, const QString &scratch) {
        const int fps = 15;
        const int frames = 6 * fps;
        const QString track = scratch + QStringLiteral("/track.wav");
        // The track is exactly as long as the film, 90 / 15 = 6 s, and is written into scratch
        // before encoding.
        writeCrackle(double(frames) / fps, scratch, track);
        encodeVideo(frames, fps, [](int i) { return fireFilmFrame(i, fps); }, scratch, out, track);
    };
    builder.add(std::move(fire));

    for (const FilmRecipe &film : VideoGroup::registered()) {
        Job job;
        job.output = QStringLiteral("movie/%1.avi").arg(film.name);
        // A registered film's recipe adds its name and its version text to the common prefix.
        job.recipe = common + '\n' + film.name.toUtf8() + '\n' + film.version + '\n' + soundRecipeVersion();
        job.make = film.make;
        builder.add(std::move(job));
    }
}

} // namespace datagen
