#pragma once

// The language of the running windows: Qt's translators for it, and the texts of controls that
// follow it when the user switches (the Language entry of a context menu).
//
// The catalogues are .qm files embedded as resources under :/i18n, built from the .ts files in
// i18n/: the program's own ("kalvor_id", "tavlo_en"), the texts both programs share
// ("common_id") and Qt's own texts ("qtbase_id": the standard buttons, the file dialog and the
// edit boxes' menus, which Qt ships no Indonesian for). A control whose text was set by
// SetTranslated gets it again in the new language; a window whose texts carry values (a file
// name, a count) renders them again on QEvent::LanguageChange, which Qt then sends it.

#include "uCatalogue.h"

#include <QString>

class QMenu;
class QObject;

namespace kt {

// text in the current language.
QString Translate(TText text);
QString Translate(const char* context, const char* source);

// Switches every window, and the tools' catalogue that the libraries' texts come from, to
// language.
void InstallLanguage(Language language);

// Sets property ("text", "title", "windowTitle", "placeholderText", "toolTip",
// "accessibleName") of object to text in the current language, and again after each switch.
void SetTranslated(QObject& object, const char* property, TText text);

// Adds the Language entry to a context menu: one item per language, each named in its own
// language, the current one checked; choosing one switches the program.
void AddLanguageMenu(QMenu& menu);

} // namespace kt
