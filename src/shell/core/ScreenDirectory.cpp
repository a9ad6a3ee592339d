/*
 * Keeps one process-wide ScreenDirectory pointer; while none is set, or after setScreens(nullptr),
 * a default-constructed instance stands in, so screens() always has an object to return.
 */
#include "shell/core/ScreenDirectory.h"

#include <QCoreApplication>

namespace core {

namespace {
ScreenDirectory *&current()
{
    static ScreenDirectory none;
    static ScreenDirectory *c = &none;
    return c;
}
} // namespace

void ScreenDirectory::endProgram() { QCoreApplication::quit(); }

ScreenDirectory &screens() { return *current(); }

void setScreens(ScreenDirectory *directory)
{
    static ScreenDirectory none;
    current() = directory ? directory : &none;
}

} // namespace core
