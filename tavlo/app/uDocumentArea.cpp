#include "uDocumentArea.h"

namespace tavlo {

namespace {

bool Paged(const TSharedText& text) {
    return text.Size() >= EditableDocumentBytes;
}

} // namespace

TShownText PrepareText(TSharedText text) {
    const bool utf8 = Paged(text) && IsUtf8(text);
    return {std::move(text), utf8};
}

TDocumentArea::TDocumentArea(TDocumentEditor* editor, TDocumentPages* pages, QWidget* parent)
    : QStackedWidget(parent), editor_(editor), pages_(pages) {
    addWidget(editor_);
    addWidget(pages_);
    pages_->setAccessibleName(editor_->accessibleName());
}

void TDocumentArea::SetText(const TShownText& shown) {
    if (Paged(shown.text)) {
        editor_->SetDocumentBytes({});
        pages_->SetText(shown.text, shown.utf8);
        setCurrentWidget(pages_);
    } else {
        pages_->SetText({}, true);
        editor_->SetDocumentBytes(shown.text.Joined());
        setCurrentWidget(editor_);
    }
}

void TDocumentArea::Clear() {
    SetText({});
}

void TDocumentArea::SetContextActions(const QList<QAction*>& actions) {
    editor_->SetContextActions(actions);
    pages_->SetContextActions(actions);
}

TSharedText TDocumentArea::Text() const {
    return IsPaged() ? pages_->Text() : TSharedText(editor_->DocumentBytes());
}

} // namespace tavlo
