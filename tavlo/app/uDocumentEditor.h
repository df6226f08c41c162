#pragma once

// The editor that holds a document as bytes.
//
// A document is bytes, not characters. The editor shows them as UTF-8 when they are valid UTF-8
// that encodes back to the very same bytes, and otherwise as Windows-1252, one character a byte
// (the five bytes that code page leaves undefined show as the C1 controls of the same value). The
// encoding is remembered with the document, and the edited text turns back into bytes the same
// way, every line break as CR LF. Until the user changes the text, DocumentBytes() returns the
// loaded bytes themselves; so a document that is only opened, signed and saved keeps every byte.
// A typed, pasted or dropped character that the document's encoding cannot hold (and the NUL
// character, at which a document ends when it is read) is refused with a beep, so the bytes that
// are signed are always the bytes that are saved.

#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace tavlo {

enum class TDocumentEncoding { Utf8, Windows1252 };

struct TDecodedDocument {
    QString text;
    TDocumentEncoding encoding;
};

TDecodedDocument DecodeDocument(std::string_view bytes);
// The bytes of text in encoding, with U+2029 (the editor's paragraph break) written as CR LF;
// nothing when a character has no byte form in that encoding.
std::optional<std::string> EncodeDocument(const QString& text, TDocumentEncoding encoding);

class TDocumentEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TDocumentEditor(QWidget* parent = nullptr);

    void SetDocumentBytes(std::string bytes);
    // Throws std::runtime_error if the text holds a character the encoding cannot hold, which the
    // editor's input filter never lets in.
    std::string DocumentBytes() const;
    // True when the editor could take text as typed input.
    bool CanHold(const QString& text) const;
    // Commands that the context menu offers after the editor's own.
    void SetContextActions(QList<QAction*> actions) { contextActions_ = std::move(actions); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    std::string loadedBytes_;
    QList<QAction*> contextActions_;
    TDocumentEncoding encoding_ = TDocumentEncoding::Utf8;
};

} // namespace tavlo
