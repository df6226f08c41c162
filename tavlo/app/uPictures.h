#pragma once

// The program's logos, pictures and icons, painted rather than loaded, so they need no files.

#include <QColor>
#include <QPixmap>

namespace tavlo {

enum class TPicture { Arsip, TandaTangan, Kunci, Bantuan };

// The round seal of the program: a sealed document under a key, size x size pixels.
QPixmap TavloLogo(int size);
// A second logo for the title band: the letters "RSA" on a disc.
QPixmap RsaLogo(int size);
// The 32 x 30 picture of a command group's heading band.
QPixmap GroupPicture(TPicture picture);
// The 17 x 17 icon at the left of a command label.
QPixmap CommandIcon(TPicture picture);

} // namespace tavlo
