#pragma once
#include "platform/MessageBox.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Game time runs this many times faster than real time in tests.
constexpr double fastSpeed = 200.0;

// Call from a test's init(): fast game time, message boxes recorded instead of
// shown, and the test fails on any "missing content:" warning.
void initTest(double speed = fastSpeed);

// The message boxes the code under test would have shown since initTest().
QList<platform::Message> &messages();

// A folder shaped like the game's data folder (pic, sound, text/<lang>, movie, system).
class DataFolder {
public:
    DataFolder();
    QString path() const; // ends in '/'
    // Writes a text file of the given language in Windows-1252 with CR LF.
    void writeText(const QString &lang, const QString &file, const QStringList &lines) const;
    void writeFile(const QString &relative, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
};

} // namespace testsupport
