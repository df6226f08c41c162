#include "uHexView.h"

#include "uFonts.h"
#include "uHexDialogs.h"
#include "uHexSearch.h"
#include "uWindows1252.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kalvor {

std::span<const std::uint8_t> TStreamByteSource::Read(std::uint64_t offset,
                                                      std::size_t count) const {
    return stream_.BytesAt(offset, count);
}

std::size_t THexByteSource::Copy(std::uint64_t offset, std::uint8_t* buffer,
                                 std::size_t count) const {
    std::size_t copied = 0;
    while (copied < count) {
        const auto bytes = Read(offset + copied, count - copied);
        if (bytes.empty())
            break;
        std::memcpy(buffer + copied, bytes.data(), bytes.size());
        copied += bytes.size();
    }
    return copied;
}

std::size_t TStreamByteSource::Copy(std::uint64_t offset, std::uint8_t* buffer,
                                    std::size_t count) const {
    return stream_.CopyAt(offset, buffer, count);
}

// --- Geometry ---------------------------------------------------------------------------------

std::uint64_t THexGeometry::RowCount() const {
    return size_ / BytesPerRow + (size_ % BytesPerRow != 0 ? 1 : 0);
}

std::uint64_t THexGeometry::MaxTopRow() const {
    const std::uint64_t rows = RowCount();
    const auto visible = static_cast<std::uint64_t>(visibleRows_);
    return rows > visible ? rows - visible : 0;
}

int THexGeometry::OffsetDigits() const {
    const std::uint64_t rows = RowCount();
    std::uint64_t largest = rows == 0 ? 0 : (rows - 1) * BytesPerRow;
    int digits = 1;
    while (largest >= 16) {
        largest /= 16;
        ++digits;
    }
    return digits;
}

QString THexGeometry::OffsetText(std::uint64_t offset) const {
    return QStringLiteral("%1").arg(offset, OffsetDigits(), 16, QLatin1Char('0')).toUpper();
}

std::uint64_t THexGeometry::RowsPerScrollStep() const {
    const std::uint64_t maxTop = MaxTopRow();
    return maxTop <= static_cast<std::uint64_t>(ScrollLimit) ? 1 : maxTop / ScrollLimit + 1;
}

int THexGeometry::ScrollMaximum() const {
    const std::uint64_t maxTop = MaxTopRow();
    const std::uint64_t step = RowsPerScrollStep();
    // Rounded up, so that the last value reaches the last rows.
    return static_cast<int>(maxTop / step + (maxTop % step != 0 ? 1 : 0));
}

int THexGeometry::ScrollValueForRow(std::uint64_t topRow) const {
    const std::uint64_t maxTop = MaxTopRow();
    if (topRow >= maxTop)
        return ScrollMaximum();
    return static_cast<int>(topRow / RowsPerScrollStep());
}

std::uint64_t THexGeometry::RowForScrollValue(int value) const {
    if (value <= 0)
        return 0;
    if (value >= ScrollMaximum())
        return MaxTopRow();
    return static_cast<std::uint64_t>(value) * RowsPerScrollStep();
}

QChar HexViewCharacter(std::uint8_t byte) {
    if (byte < 0x20 || byte == 0x7F || kt::Windows1252Undefined(byte))
        return QLatin1Char('.');
    return QChar(kt::Windows1252Character(byte));
}

// --- Widget -----------------------------------------------------------------------------------

namespace {

// Classic values of the system colours the view is drawn in.
const QColor Navy(0x00, 0x00, 0x80);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Aqua(0x00, 0xFF, 0xFF);

constexpr int Padding = 4;

constexpr char HexDigits[] = "0123456789ABCDEF";

QString HexPair(std::uint8_t byte) {
    const QChar pair[] = {QLatin1Char(HexDigits[byte >> 4]), QLatin1Char(HexDigits[byte & 15])};
    return QString(pair, 2);
}

} // namespace

THexView::THexView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFont(kt::FixedPitchFont(12));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    UpdateScrollBars();
}

void THexView::LoadFromStream(TMemoryStream& stream) {
    stream.Seek(0, TMemoryStream::Origin::Beginning);
    if (stream.Size() == 0)
        Clear();
    else
        SetSource(std::make_unique<TStreamByteSource>(stream));
}

void THexView::SetSource(std::unique_ptr<THexByteSource> source) {
    source_ = std::move(source);
    geometry_.SetSize(DataSize());
    topRow_ = 0;
    cursor_ = 0;
    anchor_ = 0;
    hasSelection_ = false;
    UpdateScrollBars();
    viewport()->update();
}

std::uint64_t THexView::SelStart() const {
    return hasSelection_ ? std::min(anchor_, cursor_) : cursor_;
}

std::uint64_t THexView::SelCount() const {
    if (!hasSelection_ || DataSize() == 0)
        return 0;
    return std::max(anchor_, cursor_) - std::min(anchor_, cursor_) + 1;
}

QString FormatHexBytes(std::span<const std::uint8_t> bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size() * 3));
    for (const std::uint8_t byte : bytes) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QLatin1Char(HexDigits[byte >> 4]);
        text += QLatin1Char(HexDigits[byte & 15]);
    }
    return text;
}

QString THexView::SelectionAsHex() const {
    const std::uint64_t count = SelCount();
    if (count == 0 || count > MaxCopyBytes)
        return {};
    const std::uint64_t readable = source_->ReadableSize();
    if (SelStart() >= readable)
        return {};
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min(count, readable - SelStart())));
    bytes.resize(source_->Copy(SelStart(), bytes.data(), bytes.size()));
    return FormatHexBytes(bytes);
}

THexView::Metrics THexView::LayoutMetrics() const {
    const QFontMetrics fm(font());
    Metrics m{};
    m.charWidth = fm.horizontalAdvance(QLatin1Char('0'));
    m.lineHeight = fm.height() + 1;
    m.ascent = fm.ascent();
    m.offsetWidth = geometry_.OffsetDigits() * m.charWidth + 2 * Padding;
    m.hexLeft = m.offsetWidth + m.charWidth;
    m.charLeft = m.hexLeft + THexGeometry::BytesPerRow * 3 * m.charWidth + m.charWidth;
    m.contentWidth = m.charLeft + THexGeometry::BytesPerRow * m.charWidth + Padding;
    return m;
}

void THexView::UpdateScrollBars() {
    const Metrics m = LayoutMetrics();
    const int dataHeight = viewport()->height() - m.lineHeight; // below the ruler
    geometry_.SetVisibleRows(std::max(1, dataHeight / m.lineHeight));
    topRow_ = std::min(topRow_, geometry_.MaxTopRow());

    // The bar's signals stay on: the scroll area shows or hides the bar when its range changes.
    QScrollBar* vertical = verticalScrollBar();
    const TOwnScroll own(movingBar_);
    vertical->setRange(0, geometry_.ScrollMaximum());
    vertical->setPageStep(geometry_.RowsPerScrollStep() == 1 ? geometry_.VisibleRows() : 1);
    vertical->setSingleStep(1);
    vertical->setValue(geometry_.ScrollValueForRow(topRow_));

    horizontalScrollBar()->setRange(0, std::max(0, m.contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(m.charWidth);
}

void THexView::ScrollToRow(std::uint64_t row) {
    topRow_ = std::min(row, geometry_.MaxTopRow());
    const TOwnScroll own(movingBar_);
    verticalScrollBar()->setValue(geometry_.ScrollValueForRow(topRow_));
    viewport()->update();
}

void THexView::scrollContentsBy(int, int dy) {
    // The view's own moves have set the top row already.
    if (dy != 0 && !movingBar_)
        topRow_ = geometry_.RowForScrollValue(verticalScrollBar()->value());
    viewport()->update();
}

void THexView::wheelEvent(QWheelEvent* event) {
    wheelDelta_ += event->angleDelta().y();
    const int notches = wheelDelta_ / QWheelEvent::DefaultDeltasPerStep;
    wheelDelta_ -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0)
        return;
    const auto rows = static_cast<std::uint64_t>(3 * std::abs(notches));
    if (notches > 0)
        ScrollToRow(topRow_ > rows ? topRow_ - rows : 0);
    else
        ScrollToRow(topRow_ + rows); // clamped to the last top row
}

void THexView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void THexView::MoveCursor(std::uint64_t offset, bool extend) {
    const std::uint64_t size = DataSize();
    if (size == 0)
        return;
    offset = std::min(offset, size - 1);
    if (extend) {
        if (!hasSelection_)
            anchor_ = cursor_;
        hasSelection_ = true;
    } else {
        hasSelection_ = false;
        anchor_ = offset;
    }
    cursor_ = offset;
    const std::uint64_t row = offset / THexGeometry::BytesPerRow;
    const auto visible = static_cast<std::uint64_t>(geometry_.VisibleRows());
    if (row < topRow_)
        ScrollToRow(row);
    else if (row >= topRow_ + visible)
        ScrollToRow(row - visible + 1);
    viewport()->update();
}

void THexView::FindCommand() {
    if (DataSize() == 0)
        return;
    TFindForm FindForm(this, findText_, findWasText_);
    if (FindForm.exec() != QDialog::Accepted)
        return;
    findText_ = FindForm.edFind->text();
    findWasText_ = FindForm.IsText();
    findPattern_ = FindForm.Pattern();
    FindFrom(SelCount() > 0 ? SelStart() : cursor_);
}

void THexView::FindNextCommand() {
    if (DataSize() == 0)
        return;
    if (findPattern_.empty()) {
        FindCommand();
        return;
    }
    FindFrom(cursor_ + 1);
}

void THexView::FindFrom(std::uint64_t offset) {
    std::optional<std::uint64_t> found;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const struct Restore {
            ~Restore() { QGuiApplication::restoreOverrideCursor(); }
        } restore;
        found = FindBytes(*source_, findPattern_, offset);
    }
    if (!found) {
        const QString text =
            findWasText_ ? QStringLiteral("The text \"%1\" is nowhere in the file.").arg(findText_)
                         : QStringLiteral("The bytes %1 are nowhere in the file.")
                               .arg(FormatHexBytes(findPattern_));
        QMessageBox(QMessageBox::Information, QStringLiteral("Find"), text, QMessageBox::Ok, this)
            .exec();
        return;
    }
    field_ = findWasText_ ? Field::Characters : Field::Hex;
    MoveCursor(*found + findPattern_.size() - 1, false);
    MoveCursor(*found, true);
}

void THexView::GoToCommand() {
    if (DataSize() == 0)
        return;
    std::uint8_t caretByte = 0;
    source_->Copy(cursor_, &caretByte, 1);
    TGoToForm GoToForm(this, DataSize(), cursor_, caretByte);
    if (GoToForm.exec() == QDialog::Accepted)
        MoveCursor(GoToForm.Offset(), false);
}

void THexView::CopySelection() {
    const QString text = SelectionAsHex();
    // Bytes are selected but none can be copied: the selection is larger than MaxCopyBytes, or
    // the file under the view was cut short and the selected bytes no longer exist.
    if (text.isEmpty() && SelCount() > 0)
        QApplication::beep();
    else if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void THexView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("HexViewMenu"));
    const bool hasData = DataSize() > 0;
    const auto add = [&](const QString& caption, const QKeySequence& keys, void (THexView::*run)(),
                         bool enabled) {
        QAction* action = menu.addAction(caption);
        action->setShortcut(keys);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
    };
    add(QStringLiteral("&Copy"), QKeySequence::Copy, &THexView::CopySelection, SelCount() > 0);
    menu.addSeparator();
    add(QStringLiteral("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F), &THexView::FindCommand,
        hasData);
    add(QStringLiteral("Find &Next"), QKeySequence(Qt::Key_F3), &THexView::FindNextCommand,
        hasData);
    add(QStringLiteral("&Go to Offset..."), QKeySequence(Qt::CTRL | Qt::Key_G),
        &THexView::GoToCommand, hasData);
    if (!contextActions_.isEmpty()) {
        menu.addSeparator();
        menu.addActions(contextActions_);
    }
    menu.exec(event->globalPos());
}

bool THexView::focusNextPrevChild(bool) {
    return false;
}

void THexView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    const QKeyCombination keys = event->keyCombination();
    if (keys == QKeyCombination(Qt::ControlModifier, Qt::Key_F)) {
        FindCommand();
        return;
    }
    if (keys == QKeyCombination(Qt::NoModifier, Qt::Key_F3)) {
        FindNextCommand();
        return;
    }
    if (keys == QKeyCombination(Qt::ControlModifier, Qt::Key_G)) {
        GoToCommand();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        if (DataSize() > 0) {
            MoveCursor(0, false);
            MoveCursor(DataSize() - 1, true);
        }
        return;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        field_ = field_ == Field::Hex ? Field::Characters : Field::Hex;
        viewport()->update();
        return;
    }
    const std::uint64_t size = DataSize();
    if (size == 0) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const bool extend = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    constexpr std::uint64_t row = THexGeometry::BytesPerRow;
    const std::uint64_t page = static_cast<std::uint64_t>(geometry_.VisibleRows()) * row;
    const std::uint64_t at = cursor_;
    switch (event->key()) {
    case Qt::Key_Left:
        MoveCursor(at == 0 ? 0 : at - 1, extend);
        break;
    case Qt::Key_Right:
        MoveCursor(at + 1, extend);
        break;
    case Qt::Key_Up:
        MoveCursor(at >= row ? at - row : at, extend);
        break;
    case Qt::Key_Down:
        MoveCursor(size - 1 - at >= row ? at + row : at, extend);
        break;
    case Qt::Key_PageUp:
        MoveCursor(at >= page ? at - page : at % row, extend);
        break;
    case Qt::Key_PageDown:
        MoveCursor(size - 1 - at >= page ? at + page : size - 1, extend);
        break;
    case Qt::Key_Home:
        MoveCursor(control ? 0 : at - at % row, extend);
        break;
    case Qt::Key_End:
        MoveCursor(control ? size - 1 : at - at % row + (row - 1), extend);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

bool THexView::HitTest(const QPoint& point, std::uint64_t& offset, Field& field) const {
    const Metrics m = LayoutMetrics();
    const int x = point.x() + horizontalScrollBar()->value();
    const int y = point.y() - m.lineHeight;
    int column = -1;
    if (x >= m.hexLeft && x < m.hexLeft + THexGeometry::BytesPerRow * 3 * m.charWidth) {
        column = (x - m.hexLeft) / (3 * m.charWidth);
        field = Field::Hex;
    } else if (x >= m.charLeft && x < m.charLeft + THexGeometry::BytesPerRow * m.charWidth) {
        column = (x - m.charLeft) / m.charWidth;
        field = Field::Characters;
    }
    if (column < 0 || DataSize() == 0)
        return false;
    const std::uint64_t row = topRow_ + static_cast<std::uint64_t>(std::max(0, y) / m.lineHeight);
    const std::uint64_t maxRow = geometry_.RowCount() - 1;
    offset = std::min(row, maxRow) * THexGeometry::BytesPerRow + static_cast<std::uint64_t>(column);
    offset = std::min(offset, DataSize() - 1);
    return true;
}

void THexView::mousePressEvent(QMouseEvent* event) {
    std::uint64_t offset = 0;
    Field field = field_;
    if (event->button() == Qt::LeftButton && HitTest(event->position().toPoint(), offset, field)) {
        field_ = field;
        MoveCursor(offset, event->modifiers().testFlag(Qt::ShiftModifier));
    }
}

void THexView::mouseMoveEvent(QMouseEvent* event) {
    std::uint64_t offset = 0;
    Field field = field_;
    if (event->buttons().testFlag(Qt::LeftButton) &&
        HitTest(event->position().toPoint(), offset, field))
        MoveCursor(offset, true);
}

void THexView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void THexView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void THexView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const Metrics m = LayoutMetrics();
    const QPalette& pal = palette();
    const int width = viewport()->width();
    const int height = viewport()->height();
    painter.translate(-horizontalScrollBar()->value(), 0);
    const int right = width + horizontalScrollBar()->value();

    // The offset column and the ruler: black on the button face.
    painter.fillRect(0, 0, m.offsetWidth, height, pal.color(QPalette::Button));
    painter.fillRect(0, 0, right, m.lineHeight, pal.color(QPalette::Button));
    painter.setPen(Qt::black);
    for (int column = 0; column < THexGeometry::BytesPerRow; ++column) {
        painter.drawText(m.hexLeft + column * 3 * m.charWidth, m.ascent, HexPair(column));
        painter.drawText(m.charLeft + column * m.charWidth, m.ascent,
                         QString(QLatin1Char("0123456789ABCDEF"[column])));
    }

    // The rows end at the file's current end: a file cut short under its mapping shows only
    // what it still holds, as the bytes past its end cannot be read.
    const std::uint64_t size = source_ ? source_->ReadableSize() : 0;
    const bool focused = hasFocus();
    const std::uint64_t selFirst = SelStart();
    const std::uint64_t selCount = SelCount();
    const std::uint64_t cursorRow = cursor_ / THexGeometry::BytesPerRow;
    const int visibleRows = height / m.lineHeight + 1;
    // The rows in sight, copied in one guarded read: the file may still be cut short after the
    // size above was taken, and then nothing is shown rather than the program ending.
    const std::uint64_t first = topRow_ * THexGeometry::BytesPerRow;
    std::vector<std::uint8_t> shown;
    if (first < size) {
        shown.resize(static_cast<std::size_t>(std::min<std::uint64_t>(
            static_cast<std::uint64_t>(visibleRows) * THexGeometry::BytesPerRow, size - first)));
        shown.resize(source_->Copy(first, shown.data(), shown.size()));
    }
    for (int line = 0; line < visibleRows; ++line) {
        const std::uint64_t row = topRow_ + static_cast<std::uint64_t>(line);
        const std::uint64_t offset = row * THexGeometry::BytesPerRow;
        const auto start = static_cast<std::size_t>(offset - first);
        if (row >= geometry_.RowCount() || start >= shown.size())
            break;
        const auto bytes = std::span<const std::uint8_t>(shown).subspan(
            start, std::min<std::size_t>(THexGeometry::BytesPerRow, shown.size() - start));
        const int top = m.lineHeight * (line + 1);
        const int baseline = top + m.ascent;

        if (row == cursorRow) {
            painter.fillRect(0, top, m.offsetWidth, m.lineHeight, pal.color(QPalette::Dark));
            painter.setPen(pal.color(QPalette::Light));
        } else {
            painter.setPen(Qt::black);
        }
        painter.drawText(Padding, baseline, geometry_.OffsetText(offset));

        for (std::size_t column = 0; column < bytes.size(); ++column) {
            const std::uint64_t at = offset + column;
            const int hexX = m.hexLeft + static_cast<int>(column) * 3 * m.charWidth;
            const int charX = m.charLeft + static_cast<int>(column) * m.charWidth;
            const bool selected = selCount > 0 && at >= selFirst && at - selFirst < selCount;
            if (selected) {
                painter.fillRect(hexX, top, 2 * m.charWidth, m.lineHeight,
                                 pal.color(QPalette::Highlight));
                painter.fillRect(charX, top, m.charWidth, m.lineHeight,
                                 pal.color(QPalette::Highlight));
                painter.setPen(pal.color(QPalette::HighlightedText));
            } else {
                painter.setPen(column % 2 == 0 ? Navy : Blue);
            }
            painter.drawText(hexX, baseline, HexPair(bytes[column]));
            painter.drawText(charX, baseline, QString(HexViewCharacter(bytes[column])));

            if (at == cursor_) {
                // A solid frame in the field that takes the keys, a dotted one in the other.
                const QRect hexRect(hexX - 1, top, 2 * m.charWidth + 1, m.lineHeight - 1);
                const QRect charRect(charX - 1, top, m.charWidth + 1, m.lineHeight - 1);
                QPen framePen(focused ? Navy : Aqua);
                painter.setPen(framePen);
                painter.drawRect(field_ == Field::Hex ? hexRect : charRect);
                framePen.setStyle(Qt::DotLine);
                painter.setPen(framePen);
                painter.drawRect(field_ == Field::Hex ? charRect : hexRect);
            }
        }
    }
}

} // namespace kalvor
