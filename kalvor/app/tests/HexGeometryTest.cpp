#include "uHexView.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <limits>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace kalvor {
namespace {

struct LayoutCase {
    std::uint64_t size;
    std::uint64_t rows;
    int offsetDigits;
    const char* lastRowOffset;
};

constexpr std::uint64_t GiB = std::uint64_t{1} << 30;
constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();

const LayoutCase LayoutCases[] = {
    {0, 0, 1, "0"},
    {1, 1, 1, "0"},
    {16, 1, 1, "0"},
    {17, 2, 2, "10"},
    {256, 16, 2, "F0"},
    {257, 17, 3, "100"},
    {4 * GiB, 4 * GiB / 16, 8, "FFFFFFF0"},
    {4 * GiB + 1, 4 * GiB / 16 + 1, 9, "100000000"},
    {1024 * GiB, 1024 * GiB / 16, 10, "FFFFFFFFF0"},
    {(std::uint64_t{1} << 63) + 5, (std::uint64_t{1} << 59) + 1, 16, "8000000000000000"},
    {Max, Max / 16 + 1, 16, "FFFFFFFFFFFFFFF0"},
};

TEST(HexGeometry, RowsAndOffsetWidthFollowTheSize) {
    for (const LayoutCase& c : LayoutCases) {
        SCOPED_TRACE(c.size);
        THexGeometry geometry;
        geometry.SetSize(c.size);
        EXPECT_EQ(geometry.RowCount(), c.rows);
        EXPECT_EQ(geometry.OffsetDigits(), c.offsetDigits);
        const std::uint64_t lastRow = c.rows == 0 ? 0 : c.rows - 1;
        EXPECT_EQ(geometry.OffsetText(lastRow * 16), c.lastRowOffset);
        EXPECT_EQ(geometry.OffsetText(0), QString(c.offsetDigits, QLatin1Char('0')));
    }
}

TEST(HexGeometry, ScrollValuesCoverEveryTopRowWithinAnInt) {
    for (const LayoutCase& c : LayoutCases) {
        SCOPED_TRACE(c.size);
        THexGeometry geometry;
        geometry.SetSize(c.size);
        geometry.SetVisibleRows(25);
        const int maximum = geometry.ScrollMaximum();
        EXPECT_LE(maximum, THexGeometry::ScrollLimit);
        EXPECT_EQ(geometry.RowForScrollValue(0), 0u);
        EXPECT_EQ(geometry.RowForScrollValue(maximum), geometry.MaxTopRow());
        EXPECT_EQ(geometry.ScrollValueForRow(geometry.MaxTopRow()), maximum);
        EXPECT_EQ(geometry.MaxTopRow(), c.rows > 25 ? c.rows - 25 : 0);
        // Values and rows map onto each other in order, each step one scale unit.
        std::uint64_t previous = 0;
        for (const int value : {1, 2, maximum / 3, maximum / 2, maximum - 1}) {
            if (value <= 0 || value >= maximum)
                continue;
            const std::uint64_t row = geometry.RowForScrollValue(value);
            EXPECT_GE(row, previous);
            EXPECT_EQ(geometry.ScrollValueForRow(row), value);
            previous = row;
        }
    }
}

TEST(HexGeometry, SmallFilesScrollRowByRow) {
    THexGeometry geometry;
    geometry.SetSize(100 * 16);
    geometry.SetVisibleRows(10);
    EXPECT_EQ(geometry.RowsPerScrollStep(), 1u);
    EXPECT_EQ(geometry.ScrollMaximum(), 90);
    EXPECT_EQ(geometry.RowForScrollValue(37), 37u);
}

TEST(HexViewCharacter, ShowsWindows1252AndDotsForControlCodes) {
    const std::pair<std::uint8_t, char16_t> cases[] = {
        {0x00, u'.'},   {0x09, u'.'},   {0x1F, u'.'},   {0x20, u' '},   {0x41, u'A'},
        {0x7E, u'~'},   {0x7F, u'.'},   {0x80, 0x20AC}, {0x81, u'.'},   {0x8D, u'.'},
        {0x8F, u'.'},   {0x90, u'.'},   {0x9D, u'.'},   {0x9F, 0x0178}, {0x96, 0x2013},
        {0xA9, 0x00A9}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const auto& [byte, shown] : cases)
        EXPECT_EQ(HexViewCharacter(byte), QChar(shown)) << int(byte);
}

// A file of any size whose byte at offset o is the low byte of o, made up on demand.
class CountingSource : public THexByteSource {
public:
    explicit CountingSource(std::uint64_t size) : size_(size) {}
    std::uint64_t Size() const override { return size_; }
    std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t count) const override {
        if (offset >= size_)
            return {};
        count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
        for (std::size_t i = 0; i < count && i < row_.size(); ++i)
            row_[i] = static_cast<std::uint8_t>(offset + i);
        return {row_.data(), std::min(count, row_.size())};
    }

private:
    std::uint64_t size_;
    mutable std::array<std::uint8_t, 64> row_{};
};

TEST(HexView, BrowsesAHugeSourceToItsEnd) {
    THexView view;
    view.resize(600, 300);
    view.show();
    const std::uint64_t size = 1024 * GiB + 3;
    view.SetSource(std::make_unique<CountingSource>(size));
    view.setFocus();
    EXPECT_EQ(view.Geometry().RowCount(), size / 16 + 1);
    EXPECT_EQ(view.Geometry().OffsetDigits(), 11);
    EXPECT_LE(view.verticalScrollBar()->maximum(), THexGeometry::ScrollLimit);

    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.CursorOffset(), size - 1);
    EXPECT_EQ(view.TopRow(), view.Geometry().MaxTopRow());
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    EXPECT_FALSE(view.grab().isNull());

    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(view.CursorOffset(), size - 17);
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(view.CursorOffset(), size - 19);
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.CursorOffset(), size - 1);

    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() / 2);
    EXPECT_EQ(view.TopRow(), view.Geometry().RowForScrollValue(view.verticalScrollBar()->value()));

    // The wheel moves three rows a notch, however coarse the scroll bar's steps are.
    const std::uint64_t top = view.TopRow();
    for (const int turn : {-120, 120 * 2}) {
        QWheelEvent wheel(QPointF(50, 50), view.viewport()->mapToGlobal(QPointF(50, 50)), {},
                          QPoint(0, turn), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
    }
    EXPECT_EQ(view.TopRow(), top - 3);

    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.CursorOffset(), 0u);
    EXPECT_EQ(view.TopRow(), 0u);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST(HexView, SelectsWithShiftAndCopiesAsHex) {
    THexView view;
    view.resize(600, 300);
    view.show();
    view.SetSource(std::make_unique<CountingSource>(40));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(view.SelStart(), 1u);
    EXPECT_EQ(view.SelCount(), 3u);
    QTest::keySequence(&view, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), "01 02 03");

    // Down past the last full row stays put; End stops at the last byte.
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.CursorOffset(), 35u);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.CursorOffset(), 35u);
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(view.CursorOffset(), 39u);
    EXPECT_EQ(view.SelCount(), 0u);
}

TEST(HexView, ClickPlacesTheCursorOnTheByteUnderIt) {
    THexView view;
    view.resize(600, 300);
    view.show();
    view.SetSource(std::make_unique<CountingSource>(100));
    // Right of the middle, second data row: a byte of the second row.
    const QFontMetrics metrics(view.font());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      QPoint(view.viewport()->width() / 2, metrics.height() * 2 + 6));
    EXPECT_GE(view.CursorOffset(), 16u);
    EXPECT_LT(view.CursorOffset(), 32u);
}

#ifndef _WIN32
// A mapped file whose size check always passes, as if another program cut the file short right
// after the view checked it.
class StaleSizeStream : public TFileMappingStream {
public:
    std::uint64_t ReadableSize() const override { return Size(); }
};

TEST(HexView, AFileCutShortAfterTheSizeCheckIsNeitherPaintedNorCopied) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("source.bin");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(256 * 1024, 'x'));
    }
    StaleSizeStream stream;
    ASSERT_TRUE(stream.Open(path.toStdString()));
    THexView view;
    view.resize(600, 300);
    view.show();
    view.LoadFromStream(stream);
    view.MoveCursor(0, false);
    view.MoveCursor(200 * 1024, true); // the rows in sight lie past the file's new end
    ASSERT_EQ(::truncate(path.toLocal8Bit().constData(), 100), 0);

    EXPECT_FALSE(view.grab().isNull());
    EXPECT_TRUE(view.SelectionAsHex().isEmpty());
}
#endif

} // namespace
} // namespace kalvor
