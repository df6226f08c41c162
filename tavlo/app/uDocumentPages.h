#pragma once

// A read-only view of a large text, shown page by page straight from its bytes.
//
// An editor takes seconds and many times a document's size to lay out tens of megabytes of text;
// this view decodes only the rows it paints. Rows are cut from the bytes: a row ends after its
// line break or once it fills Columns columns, whichever comes first, so a long line wraps. A
// character takes one column and a tab the columns up to the next multiple of TabColumns, shown
// as blanks; Columns is as many as the view's width holds, measured in fractions of a pixel. The
// text is decoded as UTF-8 when the whole of it is valid UTF-8 and as Windows-1252 otherwise, as
// the editor decides. The scroll bar holds the byte offset of the top row's start.
//
// TPageRows is the row geometry, a plain class that needs no widget.

#include "uSharedText.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QList>
#include <QString>
#include <cstddef>
#include <string_view>

namespace tavlo {

// Below this many bytes a document opens in the editor; from it on, read-only in pages. About a
// tenth of a second of the editor's layout work here, and far below what makes it slow to type in.
inline constexpr std::size_t EditableDocumentBytes = std::size_t{1} << 20;

// True when the bytes are valid UTF-8: no stray or missing continuation byte, no overlong form, no
// surrogate and nothing beyond U+10FFFF.
bool IsUtf8(std::string_view bytes);
// The same for both pieces of text, each taken on its own: a head is made of whole characters.
bool IsUtf8(const TSharedText& text);

class TPageRows {
public:
    TPageRows(const TSharedText& text, bool utf8, int columns)
        : text_(text), utf8_(utf8), columns_(columns) {}

    // The offset just past the row that starts at start: after its LF, or before the first
    // character that would start past its last column.
    std::size_t RowEnd(std::size_t start) const;
    // The start of the row that holds offset (the last row's start at the end of the text). The
    // search for the line's start goes back at most MaxLineSearch bytes: within a longer line rows
    // are counted from that point.
    std::size_t RowStart(std::size_t offset) const;
    // The row before the one that starts at start; 0 for the first.
    std::size_t PreviousRow(std::size_t start) const;
    // The characters of the row from start to end, without its line break, tabs as blanks.
    QString RowText(std::size_t start, std::size_t end) const;

    static constexpr std::size_t MaxLineSearch = std::size_t{64} << 10;
    static constexpr int TabColumns = 8;

private:
    bool StartsCharacter(std::size_t offset) const;
    // The column after character, which starts at column; never past the last column.
    int ColumnAfter(int column, char32_t character) const;

    const TSharedText& text_;
    bool utf8_;
    int columns_;
};

class TDocumentPages : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TDocumentPages(QWidget* parent = nullptr);

    // utf8: IsUtf8(text), found beforehand (off the window thread for a large text).
    void SetText(TSharedText text, bool utf8);
    const TSharedText& Text() const { return text_; }
    // A line above the pages that tells why the text is shown so; none when empty.
    void SetNotice(const QString& notice);
    QLabel* Notice() const { return notice_; }
    // The offset of the top row's start.
    std::size_t TopOffset() const;
    // The rows on the page now, as they are painted.
    QStringList VisibleRows() const;
    // The commands of the context menu.
    void SetContextActions(QList<QAction*> actions) { contextActions_ = std::move(actions); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int Columns() const;
    void LayOutNotice();
    void StepByRows(int action);
    int LineHeight() const;
    int PageRows() const;
    TPageRows Rows() const { return TPageRows(text_, utf8_, Columns()); }
    void UpdateScrollRange();

    TSharedText text_;
    bool utf8_ = true;
    QLabel* notice_;
    int wheelDelta_ = 0;
    QList<QAction*> contextActions_;
};

} // namespace tavlo
