#pragma once

// A read-only hex view: 16 bytes a row, the row's offset in hexadecimal at the left, the bytes as
// two hexadecimal digits each, then the same bytes as Windows-1252 characters, under a ruler.
//
// The view never changes a byte and never holds the data: it reads through a THexByteSource at
// 64-bit offsets and copies only what it needs at the moment, the rows it paints (one copy a
// paint) and a selection that Ctrl+C copies (at most MaxCopyBytes). A source over a stream reads
// the stream's memory and size each time it paints, so a stream closed or reopened under the view
// shows as empty or as the new file and never as freed memory; the window reloads the view after
// every Open and Close all the same, to reset the cursor, the selection and the scroll range.
//
// The row geometry (row count, offset width, scroll bar scaling) is THexGeometry, a plain class.

#include "uFileMappingStream.h"

#include <QAbstractScrollArea>
#include <QChar>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kalvor {

// The bytes a hex view shows.
class THexByteSource {
public:
    virtual ~THexByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // How many bytes from the start can be read now; less than Size() when the file under the
    // source was cut short by another program. Asked once before each batch of reads.
    virtual std::uint64_t ReadableSize() const { return Size(); }
    // Up to count bytes from offset, in place; empty at or past the end. Valid until the source
    // changes, so a reader uses it at once and keeps no pointer.
    virtual std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t count) const = 0;
    // Copies up to count bytes from offset into buffer; returns how many it copied: 0 at or past
    // the end, and 0 when the bytes could not be read after all (a file cut short between
    // ReadableSize() and the copy). The view reads its data only this way, one copy a batch.
    virtual std::size_t Copy(std::uint64_t offset, std::uint8_t* buffer, std::size_t count) const;
};

// The bytes of a memory stream, read live: after the stream closes, the source is empty.
class TStreamByteSource : public THexByteSource {
public:
    explicit TStreamByteSource(const TMemoryStream& stream) : stream_(stream) {}
    std::uint64_t Size() const override { return stream_.Size(); }
    std::uint64_t ReadableSize() const override { return stream_.ReadableSize(); }
    std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t count) const override;
    // The stream's own copy: over a mapped file, one that a file cut short cannot crash.
    std::size_t Copy(std::uint64_t offset, std::uint8_t* buffer, std::size_t count) const override;

private:
    const TMemoryStream& stream_;
};

// Rows of 16 bytes over data of Size() bytes, seen through a window of VisibleRows() rows.
//
// The top row runs from 0 to MaxTopRow(). A scroll bar holds an int, while a file of 2^40 bytes
// has 2^36 rows: when MaxTopRow() exceeds ScrollLimit, one scroll step stands for
// RowsPerScrollStep() rows. The last scroll value always maps to MaxTopRow(), so the end of the
// data can be reached with the bar.
class THexGeometry {
public:
    static constexpr int BytesPerRow = 16;
    static constexpr int ScrollLimit = 1 << 30;

    void SetSize(std::uint64_t size) { size_ = size; }
    void SetVisibleRows(int rows) { visibleRows_ = rows < 1 ? 1 : rows; }
    std::uint64_t Size() const { return size_; }
    int VisibleRows() const { return visibleRows_; }

    std::uint64_t RowCount() const;
    std::uint64_t MaxTopRow() const;
    // Hexadecimal digits of the largest row offset; at least 1.
    int OffsetDigits() const;
    // offset as OffsetDigits() upper-case hexadecimal digits, without prefix or suffix.
    QString OffsetText(std::uint64_t offset) const;

    std::uint64_t RowsPerScrollStep() const;
    int ScrollMaximum() const;
    int ScrollValueForRow(std::uint64_t topRow) const;
    std::uint64_t RowForScrollValue(int value) const;

private:
    std::uint64_t size_ = 0;
    int visibleRows_ = 1;
};

// The character the view shows for a byte: its Windows-1252 character, or "." for a control code
// or a byte that Windows-1252 leaves undefined.
QChar HexViewCharacter(std::uint8_t byte);

// Bytes as upper-case hexadecimal pairs separated by blanks: "45 4E 43".
QString FormatHexBytes(std::span<const std::uint8_t> bytes);

class THexView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The field the keys act in: the hexadecimal pairs or the characters. Tab switches.
    enum class Field { Hex, Characters };

    explicit THexView(QWidget* parent = nullptr);

    // Shows the stream's bytes from its start (the stream is positioned there); a closed, empty
    // stream empties the view.
    void LoadFromStream(TMemoryStream& stream);
    // Shows source, or nothing when it is null; resets the cursor, the selection and the scroll.
    void SetSource(std::unique_ptr<THexByteSource> source);
    void Clear() { SetSource(nullptr); }

    std::uint64_t DataSize() const { return source_ ? source_->Size() : 0; }
    const THexGeometry& Geometry() const { return geometry_; }
    std::uint64_t TopRow() const { return topRow_; }
    std::uint64_t CursorOffset() const { return cursor_; }
    Field ActiveField() const { return field_; }
    // The selected bytes [SelStart, SelStart + SelCount); SelCount 0 when nothing is selected.
    std::uint64_t SelStart() const;
    std::uint64_t SelCount() const;
    // The selection as upper-case hexadecimal pairs separated by blanks ("45 4E 43"); empty when
    // nothing is selected or the selection is larger than MaxCopyBytes.
    QString SelectionAsHex() const;
    static constexpr std::uint64_t MaxCopyBytes = 4 << 20;

    // Moves the cursor to offset (clamped to the data), scrolling it into sight; extend keeps the
    // selection's anchor, otherwise the selection collapses onto the cursor.
    void MoveCursor(std::uint64_t offset, bool extend);

    // The commands of Ctrl+F, F3 and Ctrl+G, also in the view's context menu. Find asks for hex
    // bytes or a text and selects the first match after the cursor, going on from the start;
    // Find Next looks for the same bytes again after the cursor (and asks, as Find does, when
    // nothing was looked for yet); Go to asks for an offset and moves the cursor there. A match is
    // selected with the cursor on its first byte, in the field of its kind; a search that finds
    // nothing says so in a message box. With no data they do nothing.
    void FindCommand();
    void FindNextCommand();
    void GoToCommand();
    // Commands that the context menu offers after the view's own.
    void SetContextActions(QList<QAction*> actions) { contextActions_ = std::move(actions); }

protected:
    // Tab and Backtab switch the field, so they must not move the focus to the next widget.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // Three rows a notch, also where one scroll bar step stands for many rows.
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Metrics {
        int charWidth;
        int lineHeight;
        int ascent;
        int offsetWidth;
        int hexLeft;
        int charLeft;
        int contentWidth;
    };
    Metrics LayoutMetrics() const;
    void UpdateScrollBars();
    void ScrollToRow(std::uint64_t row);
    // The byte under a viewport point, and the field it lies in; false outside both fields.
    bool HitTest(const QPoint& point, std::uint64_t& offset, Field& field) const;
    // Looks for the last pattern from offset on and selects the match, or says it found none.
    void FindFrom(std::uint64_t offset);
    void CopySelection();

    std::unique_ptr<THexByteSource> source_;
    QList<QAction*> contextActions_;
    THexGeometry geometry_;
    std::uint64_t topRow_ = 0;
    std::uint64_t cursor_ = 0;
    std::uint64_t anchor_ = 0;
    bool hasSelection_ = false;
    Field field_ = Field::Hex;
    int wheelDelta_ = 0; // what a high-resolution wheel turned short of a notch
    // The last search: the text as typed, its kind, and its bytes (empty before the first).
    QString findText_;
    bool findWasText_ = false;
    std::vector<std::uint8_t> findPattern_;
    bool movingBar_ = false; // the view itself moves the scroll bar, to the top row it has set
    // Sets movingBar_ for its scope.
    struct TOwnScroll {
        explicit TOwnScroll(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
        ~TOwnScroll() { flag_ = was_; }
        TOwnScroll(const TOwnScroll&) = delete;
        TOwnScroll& operator=(const TOwnScroll&) = delete;
        bool& flag_;
        bool was_;
    };
};

} // namespace kalvor
