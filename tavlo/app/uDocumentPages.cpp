#include "uDocumentPages.h"

#include "uDocumentFiles.h"
#include "uFonts.h"
#include "uWindows1252.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tavlo {

namespace {

// A document is held whole, at most twice its file's size once every lone line break is CR LF; the
// output window puts a signature of a few kilobytes in front of it. So the scroll bar's int holds
// every offset of a text shown here.
static_assert(2 * MaxDocumentBytes + (std::uintmax_t{1} << 20) <= std::uintmax_t{INT_MAX});

// Room around the text inside the view, in pixels.
constexpr int Margin = 4;

int ScrollValue(std::size_t offset) {
    return static_cast<int>(std::min<std::size_t>(offset, INT_MAX));
}

} // namespace

bool IsUtf8(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        // Eight ASCII bytes at a time: most of a text is ASCII.
        if (size - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, data + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence, and the range of its second byte that keeps out overlong
        // forms (E0, F0), surrogates (ED) and values beyond U+10FFFF (F4).
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (size - i < length || data[i + 1] < low || data[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((data[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

bool IsUtf8(const TSharedText& text) {
    const auto pieces = text.Pieces();
    return std::all_of(pieces.begin(), pieces.end(),
                       [](std::string_view piece) { return IsUtf8(piece); });
}

bool TPageRows::StartsCharacter(std::size_t offset) const {
    return !utf8_ || (static_cast<unsigned char>(text_.At(offset)) & 0xC0) != 0x80;
}

int TPageRows::ColumnAfter(int column, char32_t character) const {
    const int next = character == U'\t' ? (column / TabColumns + 1) * TabColumns : column + 1;
    return std::min(next, std::max(columns_, 1));
}

std::size_t TPageRows::RowEnd(std::size_t start) const {
    const std::size_t size = text_.Size();
    int column = 0;
    for (std::size_t i = start; i < size; ++i) {
        const char c = text_.At(i);
        if (c == '\n')
            return i + 1;
        // A CR is drawn as nothing and so takes no column.
        if (c == '\r' || !StartsCharacter(i))
            continue;
        // A character that starts past the last column begins the next row; a row holds at
        // least one character.
        if (column >= columns_ && i > start)
            return i;
        column = ColumnAfter(column, static_cast<char32_t>(static_cast<unsigned char>(c)));
    }
    return size;
}

std::size_t TPageRows::RowStart(std::size_t offset) const {
    const std::size_t size = text_.Size();
    if (size == 0)
        return 0;
    offset = std::min(offset, size - 1);
    const std::size_t floor = offset > MaxLineSearch ? offset - MaxLineSearch : 0;
    std::size_t start = offset;
    while (start > floor && text_.At(start - 1) != '\n')
        --start;
    while (start < offset && !StartsCharacter(start))
        ++start;
    for (std::size_t end = RowEnd(start); end <= offset; end = RowEnd(start))
        start = end;
    return start;
}

std::size_t TPageRows::PreviousRow(std::size_t start) const {
    return start == 0 ? 0 : RowStart(start - 1);
}

QString TPageRows::RowText(std::size_t start, std::size_t end) const {
    std::string bytes = text_.Slice(start, end - start);
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        bytes.pop_back();
    QString decoded;
    if (utf8_) {
        decoded = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    } else {
        decoded.resize(static_cast<qsizetype>(bytes.size()));
        for (std::size_t i = 0; i < bytes.size(); ++i)
            decoded[static_cast<qsizetype>(i)] =
                QChar(kt::Windows1252Character(static_cast<unsigned char>(bytes[i])));
    }
    if (!decoded.contains(u'\t'))
        return decoded;
    // Tabs become the blanks up to their stop, as RowEnd counted them.
    QString row;
    int column = 0;
    for (const QChar character : decoded) {
        if (character.isLowSurrogate()) {
            row += character; // the second half of a character already counted
            continue;
        }
        const int next = ColumnAfter(column, character.unicode());
        if (character == u'\t')
            row += QString(next - column, u' ');
        else
            row += character;
        column = next;
    }
    return row;
}

TDocumentPages::TDocumentPages(QWidget* parent)
    : QAbstractScrollArea(parent), notice_(new QLabel(this)) {
    setFont(kt::FixedPitchFont(12));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    notice_->setObjectName("lblHanyaBaca");
    // In the window's own letters: a font set with its families named keeps the pages' fixed
    // pitch from passing on to it.
    notice_->setFont(kt::SansSerifFont(QApplication::font()));
    notice_->setWordWrap(true);
    notice_->setMargin(6);
    notice_->setAutoFillBackground(true);
    notice_->hide();
    // Every step of the scroll bar, by its arrows, its trough or the keys, moves by whole rows.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TDocumentPages::StepByRows);
}

void TDocumentPages::StepByRows(int action) {
    const int page = std::max(1, PageRows() - 1);
    int rows = 0;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        rows = 1;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        rows = -1;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        rows = page;
        break;
    case QAbstractSlider::SliderPageStepSub:
        rows = -page;
        break;
    default:
        return;
    }
    const TPageRows pageRows = Rows();
    std::size_t top = pageRows.RowStart(TopOffset());
    for (; rows > 0; --rows) {
        const std::size_t next = pageRows.RowEnd(top);
        if (next >= text_.Size())
            break;
        top = next;
    }
    for (; rows < 0; ++rows)
        top = pageRows.PreviousRow(top);
    // Still inside the step: the scroll bar takes this position as its new value.
    verticalScrollBar()->setSliderPosition(ScrollValue(top));
}

void TDocumentPages::SetText(TSharedText text, bool utf8) {
    text_ = std::move(text);
    utf8_ = utf8;
    verticalScrollBar()->setValue(0);
    UpdateScrollRange();
    viewport()->update();
}

void TDocumentPages::SetNotice(const QString& notice) {
    notice_->setText(notice);
    notice_->setVisible(!notice.isEmpty());
    LayOutNotice();
}

std::size_t TDocumentPages::TopOffset() const {
    return static_cast<std::size_t>(verticalScrollBar()->value());
}

QStringList TDocumentPages::VisibleRows() const {
    const TPageRows rows = Rows();
    QStringList shown;
    std::size_t start = rows.RowStart(TopOffset());
    for (int row = 0; row < PageRows() && start < text_.Size(); ++row) {
        const std::size_t end = rows.RowEnd(start);
        shown.append(rows.RowText(start, end));
        start = end;
    }
    return shown;
}

// Measured in fractions of a pixel: a face whose advance is 7.2 pixels, taken as 7, would make
// rows longer than the view and cut their last characters.
int TDocumentPages::Columns() const {
    const qreal advance = QFontMetricsF(font()).horizontalAdvance(QLatin1Char('M'));
    if (advance <= 0)
        return std::max(1, viewport()->width() - 2 * Margin); // a platform without fonts
    return std::max(1, static_cast<int>((viewport()->width() - 2 * Margin) / advance));
}

// A platform without fonts measures every text as empty: rows then still take a pixel.
int TDocumentPages::LineHeight() const {
    return std::max(1, fontMetrics().lineSpacing());
}

int TDocumentPages::PageRows() const {
    return std::max(1, (viewport()->height() - Margin) / LineHeight() + 1);
}

void TDocumentPages::UpdateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, ScrollValue(text_.Size() > 0 ? text_.Size() - 1 : 0));
    bar->setSingleStep(Columns());
    bar->setPageStep(std::max(1, Columns() * PageRows()));
}

void TDocumentPages::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const int lineHeight = LineHeight();
    const int width = viewport()->width() - 2 * Margin;
    int y = Margin;
    for (const QString& row : VisibleRows()) {
        painter.drawText(QRect(Margin, y, width, lineHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, row);
        y += lineHeight;
    }
}

// The notice above the pages, as wide as the view and as high as its text needs there.
void TDocumentPages::LayOutNotice() {
    const QRect inside = contentsRect();
    const int noticeHeight =
        notice_->isVisibleTo(this) ? notice_->heightForWidth(inside.width()) : 0;
    notice_->setGeometry(inside.left(), inside.top(), inside.width(), noticeHeight);
    setViewportMargins(0, noticeHeight, 0, 0);
    UpdateScrollRange();
}

void TDocumentPages::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    LayOutNotice();
}

void TDocumentPages::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier) &&
        (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home
                                               ? QAbstractSlider::SliderToMinimum
                                               : QAbstractSlider::SliderToMaximum);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TDocumentPages::wheelEvent(QWheelEvent* event) {
    // A touch pad turns in fractions of a notch; they add up.
    wheelDelta_ += event->angleDelta().y();
    const int notches = wheelDelta_ / 120;
    wheelDelta_ -= notches * 120;
    const auto action =
        notches < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
    for (int step = 0; step < 3 * std::abs(notches); ++step)
        verticalScrollBar()->triggerAction(action);
    event->accept();
}

void TDocumentPages::contextMenuEvent(QContextMenuEvent* event) {
    if (contextActions_.isEmpty())
        return;
    QMenu menu(this);
    menu.addActions(contextActions_);
    menu.exec(event->globalPos());
}

} // namespace tavlo
