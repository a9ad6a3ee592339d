#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

namespace platform {

// Windows-1252, the character set of the game's text files, settings file and
// player files. Qt 6 has no codec for it. Bytes 0x00..0x7F and 0xA0..0xFF are
// Latin-1; 0x80..0x9F carry the typographic characters (euro sign, dashes,
// curly quotes, Š, Ž, Œ ...). The five bytes Windows leaves undefined there
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control code points of the same
// value, as Windows does, so every byte reads and writes back unchanged.
QString fromCp1252(QByteArrayView bytes);

// Characters that Windows-1252 cannot hold become '?'; *ok (when given) says
// whether every character could be held.
QByteArray toCp1252(const QString &text, bool *ok = nullptr);

bool cp1252CanHold(QChar c);

} // namespace platform
