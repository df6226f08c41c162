#pragma once

// What the window tests check of a window's texts in a language: every text a user sees in it,
// which of them belong to the other language, and which controls cut their text.

#include "uLanguage.h"

#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QWidget;

namespace kt::testing {

struct TShownText {
    QString where; // the control's objectName (or class) and what of it shows the text
    QString text;
};

// The texts of window and of its visible controls: the window's title, labels and links, buttons,
// group titles, placeholders and menu items. An empty one is listed too, unless the control
// shows a picture instead.
QList<TShownText> ShownTexts(const QWidget& window);

// "where: text" for each text that is not in language: empty, or a text of the catalogues in the
// other language (a source text that has a different translation into language, or a
// translation out of language).
QStringList ForeignTexts(const QList<TShownText>& texts, Language language);

// "where: text" for each visible control of window whose text needs more room than it has: a
// label, link, radio button or check box whose size hint exceeds its size, a push button or a
// group box whose caption is wider than the room inside its frame.
QStringList CutControls(const QWidget& window);

// A test's expectation that window speaks language: no foreign text and (where the platform has
// fonts to measure with: not under wine) no cut control.
void ExpectSpeaks(const QWidget& window, Language language);

// Runs check on the next popup menu that opens, then closes it.
void OnNextPopup(std::function<void(QMenu&)> check);

// The context menu of widget, as the menu key opens it.
void OpenContextMenu(QWidget& widget);

} // namespace kt::testing
