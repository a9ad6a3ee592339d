#include "core/Version.h"

namespace core {

// Written by the build from the project's version and its sources' date.
extern const char buildVersion[];
extern const char buildDate[];

QString versionNumber() { return QString::fromLatin1(buildVersion); }

QString versionLine()
{
    return QStringLiteral("version %1  %2  Linux").arg(versionNumber(), QString::fromLatin1(buildDate));
}

} // namespace core
