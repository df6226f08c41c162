#pragma once

// The colours and the few recurring pieces of the program's look.

#include "uFileDialog.h"
#include "uLinkLabel.h"
#include "uRoadWindow.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>
#include <QWidget>

namespace tavlo {

inline const QColor clNavyBand(0x00, 0x37, 0x6F); // top and bottom bands, window frames
inline const QColor clSurface(0x7B, 0x8B, 0xF9);  // the light blue ground
inline const QColor clGroup(0xB7, 0xBA, 0xFF);    // a command group
inline const QColor clGroupHeading(0xE1, 0xE3, 0xFD);
inline const QColor clTitleBand(0x42, 0x42, 0xFF); // title bands with white bold text
inline const QColor clCommand(0x00, 0x00, 0x80);   // navy links and captions
inline const QColor clKeyLink(0x00, 0x00, 0x9B);   // the key window's links
inline const QColor clWorkArea(0xEC, 0xF9, 0xFF);  // the key window's working area

// Fills widget's background with colour.
void Paint(QWidget* widget, const QColor& colour);
// A band of height pixels in the title band blue, its text white and bold.
QLabel* TitleBand(const QString& text, int height, QWidget* parent);
// The make-up of the key windows: window's navy frame, frame pixels wide on each side, around the
// light blue body; band on top of the body; below it, margin pixels in on every side, the working
// area, which is returned to hold the window's controls.
QWidget* FramedWorkArea(QWidget* window, const QMargins& frame, QLabel* band, int margin);
// The windows' sans serif face (uFonts.h: Tahoma where the system has it) at points points.
QFont WindowFont(int points);
// The navy caption in front of a box of the key windows.
QLabel* Caption(const QString& text, QWidget* parent);
// An underlined link of the key windows, named name, in colour.
kt::TLinkLabel* Link(const char* name, const QString& caption, const QColor& colour,
                     QWidget* parent);
// A file dialog of the program, named name, that asks in Indonesian before it replaces a file.
kt::TFileDialog* FileDialog(kt::TFileDialog::Kind kind, const char* name, QObject* parent);
// The road window's texts.
kt::TRoadWindowTexts JalanTexts();

} // namespace tavlo
