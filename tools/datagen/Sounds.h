#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace datagen {

class Builder;

// Every sound of the game is 16-bit PCM, mono, at this rate.
constexpr int sampleRate = 22050;

QByteArray soundRecipeVersion();
double speechLevelDb();
double effectLevelDb();

// Applies the effects, then brings the sound to the given RMS level (a limiter
// keeps the peaks from clipping) and writes 16-bit PCM mono.
void finishSound(const QString &in, const QString &out, double rmsDb, const QStringList &effects = {});
// The RMS level of a sound in dBFS, measured by sox.
double rmsLevelDb(const QString &wav);

// One sound of data/sound/effects.txt: layers of segments made with sox (or
// spoken by espeak-ng), each layer played in sequence, the layers mixed.
struct SoundRecipe {
    struct Segment {
        enum Kind { Sox, Rest, Speak } kind = Sox;
        QStringList args;  // sox: arguments after the output file; speak: voice, pitch, speed, text
    };
    QString name;
    int line = 0;
    QList<QList<Segment>> layers;
    QStringList post;
    double level = -20.0;
    QByteArray text;  // the recipe's own lines, for the stamp
};

// Parses the recipe file; a BuildError names the file and line of a mistake.
QList<SoundRecipe> parseSoundRecipes(const QByteArray &source, const QString &fileName);
// Semitones from A4 of a note name such as "C5", "F#4", "Bb3"; false when it is none.
bool noteOffset(const QString &note, int *semitones);

void makeSound(const SoundRecipe &recipe, const QString &out, const QString &scratch);
void addSoundJobs(Builder &builder, const QString &dataDir);

} // namespace datagen
