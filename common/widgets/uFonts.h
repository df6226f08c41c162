#pragma once

// The fonts of both programs' windows, named by family lists: a system without the first family
// takes the next one, a sans serif (or fixed-pitch) face, never the serif face that a missing
// family otherwise falls back to on Windows.

#include <QFont>
#include <QStringList>

namespace kt {

// Tahoma, the windows' own face, where the system has it; else DejaVu Sans (packaged for Linux)
// or Segoe UI (on every Windows since Vista).
QStringList SansSerifFamilies();
// base in the sans serif families, its size and weight kept.
QFont SansSerifFont(QFont base);
// Courier New where the system has it; else DejaVu Sans Mono or Consolas; pixelSize pixels high.
QFont FixedPitchFont(int pixelSize);

} // namespace kt
