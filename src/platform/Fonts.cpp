#include "platform/Fonts.h"

#include "platform/Controls.h"
#include "platform/DataFiles.h"
#include "platform/FileRead.h"
#include "platform/MessageBox.h"

#include <QFontDatabase>
#include <QHash>
#include <QFontInfo>
#include <QFileInfo>

namespace platform {

namespace {

void say(const QString &text) { MessageBox::show(text, QString(), MessageKind::Error); }

void substitute(const QString &family, const QString &by)
{
    QFont::removeSubstitutions(family);
    if (!by.isEmpty() && by.compare(family, Qt::CaseInsensitive) != 0)
        QFont::insertSubstitution(family, by);
}

// Families that this program registered itself (the font database lists them
// beside the system's own), with the number of registrations of each.
QHash<QString, int> &ownFamilies()
{
    static QHash<QString, int> families;
    return families;
}

// The system's family of that name (in the system's spelling), or an empty text.
QString systemFamily(const QString &family)
{
    if (ownFamilies().contains(family.toLower()))
        return QString();
    for (const QString &f : QFontDatabase::families()) {
        if (f.compare(family, Qt::CaseInsensitive) == 0)
            return f;
    }
    return QString();
}

bool systemHas(const QString &family) { return !systemFamily(family).isEmpty(); }

} // namespace

const QList<Fonts::GameFont> &Fonts::gameFonts()
{
    static const QList<GameFont> fonts{
        {"system/head.ttf", "Head"},
        {"system/merlinn.ttf", "Merlin"},
        {"system/tt0604M_.ttf", "DomCasual BT"},
    };
    return fonts;
}

Fonts::~Fonts() { removeAll(); }

QString Fonts::globalMessage(const QString &path) { return QStringLiteral("Fonten finns globalt: \n") + path; }
QString Fonts::loadMessage(const QString &path) { return QStringLiteral("Kunde inte ladda font: \n") + path; }
QString Fonts::releaseMessage(const QString &path)
{
    return QStringLiteral("Fel vid frigörning av font: \n") + path;
}

QString Fonts::add(const QString &path)
{
    // The font's name is its file name up to the first full stop. A system font
    // of that name is used as it is; the game's fonts come from font packages
    // that may well be installed system-wide too, under their own family names,
    // and registering those again for the run is harmless and says nothing.
    const QString name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    const QString system = name.isEmpty() ? QString() : systemFamily(name);
    if (!system.isEmpty()) {
        say(globalMessage(path));
        return system;
    }
    const FileBytes file = readWholeFile(path, readLimit::font);
    const int id = file ? QFontDatabase::addApplicationFontFromData(file.bytes) : -1;
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
        say(loadMessage(path));
        return QString();
    }
    for (const QString &f : families)
        ++ownFamilies()[f.toLower()];
    m_added.append({path, id, families});
    return families.first();
}

void Fonts::install(const QString &dataPath)
{
    QString casual;
    for (const GameFont &g : gameFonts()) {
        const QString path = DataFiles::resolve(dataPath + QString::fromLatin1(g.file));
        const QString family = add(path);
        // A font that is missing leaves the screens with Qt's default face.
        substitute(QString::fromLatin1(g.family), family);
        if (QLatin1String(g.family) == QLatin1String("DomCasual BT"))
            casual = family;
    }
    mapWindowsFamilies();
    if (!systemHas(QStringLiteral("Comic Neue")) && !casual.isEmpty())
        substitute(QStringLiteral("Comic Sans MS"), casual);
}

void Fonts::removeAll()
{
    for (const Added &a : std::as_const(m_added)) {
        if (!QFontDatabase::removeApplicationFont(a.id))
            say(releaseMessage(a.path));
        for (const QString &f : a.families) {
            if (--ownFamilies()[f.toLower()] <= 0)
                ownFamilies().remove(f.toLower());
        }
    }
    m_added.clear();
}

QStringList Fonts::added() const
{
    QStringList paths;
    for (const Added &a : m_added)
        paths << a.path;
    return paths;
}

void Fonts::mapWindowsFamilies()
{
    static const struct {
        const char *windows;
        const char *free;
    } map[] = {
        {"Times New Roman", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Comic Sans MS", "Comic Neue"},
    };
    for (const auto &m : map) {
        const QString windows = QString::fromLatin1(m.windows);
        // A machine that has the Windows font itself keeps it; a free font that
        // is not installed is no better than Qt's own choice.
        if (!systemHas(windows) && systemHas(QString::fromLatin1(m.free)))
            substitute(windows, QString::fromLatin1(m.free));
    }
}

QString Fonts::resolvedFamily(const QString &family)
{
    QFont f(family);
    return QFontInfo(f).family();
}

QFont font(const QString &family, int pixelSize, bool bold)
{
    static const bool mapped = [] {
        Fonts::mapWindowsFamilies();
        return true;
    }();
    Q_UNUSED(mapped);
    FontStyle look;
    look.family = family;
    look.pixelSize = pixelSize;
    look.bold = bold;
    return makeFont(look);
}

} // namespace platform
