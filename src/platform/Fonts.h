#pragma once
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// The game's own fonts, registered for this run only, and the family names the
// screens ask for mapped to fonts that exist here.
class Fonts {
public:
    // The three font files of the data folder and the family each stands for.
    struct GameFont {
        const char *file;   // below the data folder
        const char *family; // the name the screens use
    };
    static const QList<GameFont> &gameFonts();

    Fonts() = default;
    Fonts(const Fonts &) = delete;
    Fonts &operator=(const Fonts &) = delete;
    ~Fonts();

    // Adds the three fonts below dataPath, says which could not be added, and
    // maps the screens' family names (also the common Windows ones).
    void install(const QString &dataPath);
    // Adds one font file for the run. When the system already has a font named
    // like the file (its name up to the first full stop), that one is used and
    // the message says so; a file that is no font gives the load message.
    // Returns the family to draw with, or an empty text.
    QString add(const QString &path);
    // Removes every font that add() registered; a failure is said per file.
    void removeAll();

    // Paths of the fonts registered by add() and not yet removed.
    QStringList added() const;

    // The family that family is drawn with, after the game's substitutions.
    static QString resolvedFamily(const QString &family);
    // Maps the Windows families the screens name to free fonts with the same
    // metrics (done once; install() does it too).
    static void mapWindowsFamilies();

    // The texts of the three messages, followed by a line break and the path.
    static QString globalMessage(const QString &path);
    static QString loadMessage(const QString &path);
    static QString releaseMessage(const QString &path);

private:
    struct Added {
        QString path;
        int id;
        QStringList families;
    };
    QList<Added> m_added;
};

// A font for a screen: family as the screens name it, size in pixels.
QFont font(const QString &family, int pixelSize, bool bold = false);

} // namespace platform
