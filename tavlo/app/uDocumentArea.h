#pragma once

// The place of a text in a window: the editor for a text below EditableDocumentBytes, and the
// read-only pages otherwise, in the same place and at the same size.

#include "uDocumentEditor.h"
#include "uDocumentPages.h"
#include "uSharedText.h"

#include <QStackedWidget>

namespace tavlo {

// A text ready to be shown: for one that goes to the pages, whether it is UTF-8, which takes a
// pass over all of it and so is found off the window thread.
struct TShownText {
    TSharedText text;
    bool utf8 = true;
};
TShownText PrepareText(TSharedText text);

class TDocumentArea : public QStackedWidget {
    Q_OBJECT

public:
    // Takes both widgets as its own.
    TDocumentArea(TDocumentEditor* editor, TDocumentPages* pages, QWidget* parent);

    void SetText(const TShownText& shown);
    void Clear();
    bool IsPaged() const { return currentWidget() == pages_; }
    // The text shown: the pages' text, or the editor's bytes (as edited).
    TSharedText Text() const;
    // Commands that the context menu offers over either widget.
    void SetContextActions(const QList<QAction*>& actions);

private:
    TDocumentEditor* editor_;
    TDocumentPages* pages_;
};

} // namespace tavlo
