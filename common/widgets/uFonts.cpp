#include "uFonts.h"

namespace kt {

QStringList SansSerifFamilies() {
    return {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Segoe UI")};
}

QFont SansSerifFont(QFont base) {
    base.setFamilies(SansSerifFamilies());
    base.setStyleHint(QFont::SansSerif);
    return base;
}

QFont FixedPitchFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Consolas")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace kt
