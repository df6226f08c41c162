#include "uDocumentEditor.h"

#include "uWindows1252.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextDocument>
#include <memory>
#include <stdexcept>

namespace tavlo {

namespace {

QString DecodeWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        const auto byte = static_cast<unsigned char>(bytes[index]);
        text[static_cast<qsizetype>(index)] = QChar(kt::Windows1252Character(byte));
    }
    return text;
}

std::optional<std::string> EncodeUtf8(const QString& text) {
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace

TDecodedDocument DecodeDocument(std::string_view bytes) {
    // A byte-order mark stays a character, so that it is written back.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                       QStringConverter::Flag::Stateless);
    QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!decoder.hasError() && EncodeUtf8(text) == std::string(bytes))
        return {std::move(text), TDocumentEncoding::Utf8};
    return {DecodeWindows1252(bytes), TDocumentEncoding::Windows1252};
}

std::optional<std::string> EncodeDocument(const QString& text, TDocumentEncoding encoding) {
    QString lines = text;
    lines.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    if (encoding == TDocumentEncoding::Utf8)
        return EncodeUtf8(lines);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(lines.size()));
    for (const QChar character : lines) {
        const auto byte = kt::Windows1252Byte(character.unicode());
        if (!byte)
            return std::nullopt;
        bytes.push_back(static_cast<char>(*byte));
    }
    return bytes;
}

TDocumentEditor::TDocumentEditor(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TDocumentEditor::SetDocumentBytes(std::string bytes) {
    TDecodedDocument decoded = DecodeDocument(bytes);
    loadedBytes_ = std::move(bytes);
    encoding_ = decoded.encoding;
    setPlainText(decoded.text);
    document()->setModified(false);
}

std::string TDocumentEditor::DocumentBytes() const {
    // Until the text is edited, the loaded bytes are the document: the editor would turn a U+2028
    // or U+2029 in a UTF-8 file into a paragraph break.
    if (!document()->isModified())
        return loadedBytes_;
    std::optional<std::string> bytes = EncodeDocument(document()->toRawText(), encoding_);
    if (!bytes)
        throw std::runtime_error("Dokumen memuat karakter yang tidak dapat disimpan.");
    return *std::move(bytes);
}

bool TDocumentEditor::CanHold(const QString& text) const {
    return !text.contains(QChar(0)) && EncodeDocument(text, encoding_).has_value();
}

void TDocumentEditor::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && event->matches(QKeySequence::InsertLineSeparator)) {
        // A line break in the document is always CR LF, never a U+2028 inside the line.
        textCursor().insertText(QStringLiteral("\n"));
        ensureCursorVisible();
        return;
    }
    if (!isReadOnly() && !event->text().isEmpty() && !CanHold(event->text())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TDocumentEditor::inputMethodEvent(QInputMethodEvent* event) {
    if (!CanHold(event->commitString())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

bool TDocumentEditor::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() && CanHold(source->text());
}

void TDocumentEditor::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText() || !CanHold(source->text())) {
        QApplication::beep();
        return;
    }
    textCursor().insertText(source->text());
    ensureCursorVisible();
}

void TDocumentEditor::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    if (!contextActions_.isEmpty()) {
        menu->addSeparator();
        menu->addActions(contextActions_);
    }
    menu->exec(event->globalPos());
}

} // namespace tavlo
