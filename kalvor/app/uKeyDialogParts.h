#pragma once

// What the two key dialogs share: their look, the key box and the OK rule.

#include "uCatalogue.h"

#include <QString>
#include <initializer_list>

class QDialog;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QWidget;

namespace kalvor {

// A fixed-size dialog of the given client size, centred on the screen, in the windows' font.
void SetUpKeyDialog(QDialog& dialog, const QString& objectName, kt::TText caption,
                    int clientHeight);
// The caption "Key:" and the key box at their places: password echo "*", Windows-1252
// characters only.
QLineEdit* CreateKeyEdit(QDialog& dialog, QLabel*& label);
// OK and Cancel at the given top; OK is the default button and starts disabled.
void CreateKeyButtons(QDialog& dialog, int top, QPushButton*& ok, QPushButton*& cancel);
// Shrinks the font of radio buttons of a fixed width, one size for all, until each caption fits
// beside its indicator: the face that stands in for Tahoma may draw a caption wider, and a
// translation may be longer.
void FitRadioCaptions(std::initializer_list<QRadioButton*> buttons);

bool KeyIsLongEnough(const QLineEdit& edit);

// The sans serif families of uFonts.h (Tahoma first) at 11 pixels.
void UseWindowFont(QWidget& widget);
// Places a top-level window in the middle of its screen.
void CentreOnScreen(QWidget& window);

} // namespace kalvor
