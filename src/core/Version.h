#pragma once
#include <QString>

namespace core {

// The version line the start and information screens show:
// "version 2.1  <date of the sources, YYMMDD>  Linux".
QString versionLine();
// The version number alone ("2.1"), from the build.
QString versionNumber();

} // namespace core
