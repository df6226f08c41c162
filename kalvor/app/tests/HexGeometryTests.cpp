#include "uHexDialogs.h"
#include "uHexSearch.h"
#include "uHexView.h"
#include "uModalScript.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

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

TEST(ParseHexBytes, TakesPairsWithOrWithoutBlanks) {
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        const char* text;
        std::optional<Bytes> bytes;
    } cases[] = {
        {"45 4E 43", Bytes{0x45, 0x4E, 0x43}},
        {"454e43", Bytes{0x45, 0x4E, 0x43}},
        {"  00\tff ", Bytes{0x00, 0xFF}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"4", std::nullopt},
        {"45 4", std::nullopt},
        {"4 5", std::nullopt},
        {"0x45", std::nullopt},
        {"4G", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseHexBytes(QString::fromLatin1(c.text)), c.bytes) << c.text;
}

TEST(ParseOffset, TakesDecimalOrHexadecimalAfter0x) {
    const struct {
        const char* text;
        std::optional<std::uint64_t> offset;
    } cases[] = {
        {"4096", 4096},
        {" 0x1000 ", 4096},
        {"0XfF", 255},
        {"0", 0},
        {"18446744073709551615", std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", std::nullopt},
        {"0x", std::nullopt},
        {"-1", std::nullopt},
        {"+5", std::nullopt},
        {"1 0", std::nullopt},
        {"ff", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseOffset(QString::fromLatin1(c.text)), c.offset) << c.text;
}

class BytesSource : public THexByteSource {
public:
    explicit BytesSource(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    std::span<const std::uint8_t> Read(std::uint64_t offset, std::size_t count) const override {
        if (offset >= bytes_.size())
            return {};
        return std::span(bytes_).subspan(static_cast<std::size_t>(offset),
                                         std::min<std::size_t>(count, bytes_.size() - offset));
    }

private:
    std::vector<std::uint8_t> bytes_;
};

// Matches at the very start and end, across the search's 1 MiB chunks, and before the starting
// point (the search goes on from the start).
TEST(FindBytes, FindsTheFirstMatchFromTheOffsetOnThenFromTheStart) {
    constexpr std::size_t size = 3u << 20;
    std::vector<std::uint8_t> bytes(size, 0);
    const std::vector<std::uint8_t> pattern{0x45, 0x4E, 0x43};
    for (const std::size_t at : {std::size_t{0}, (std::size_t{1} << 20) - 1, size - 3})
        std::copy(pattern.begin(), pattern.end(), bytes.begin() + static_cast<long>(at));
    const BytesSource source(bytes);
    const struct {
        std::uint64_t from;
        std::optional<std::uint64_t> found;
    } cases[] = {
        {0, 0},        {1, (1u << 20) - 1}, {1u << 20, size - 3}, {size - 3, size - 3},
        {size - 2, 0}, {size + 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindBytes(source, pattern, c.from), c.found) << c.from;

    const std::vector<std::uint8_t> absent{0x45, 0x4E, 0x44};
    EXPECT_EQ(FindBytes(source, absent, 0), std::nullopt);
    EXPECT_EQ(FindBytes(source, {}, 0), std::nullopt);
    const std::vector<std::uint8_t> longer(size + 1, 0);
    EXPECT_EQ(FindBytes(source, longer, 0), std::nullopt);
}

// Ctrl+F, F3 and Ctrl+G drive the real dialogs; a match is selected with the cursor on its first
// byte, in the field of its kind.
TEST(HexView, FindsBytesAndTextAndGoesToAnOffset) {
    std::vector<std::uint8_t> bytes(300, '.');
    for (const std::size_t at : {40u, 200u})
        std::memcpy(bytes.data() + at, "ENC", 3);
    THexView view;
    view.resize(600, 200);
    view.show();
    view.SetSource(std::make_unique<BytesSource>(bytes));
    view.setFocus();
    kt::TModalScript script;
    // Ctrl+F, the text typed, Enter; then the message box, if one is expected.
    const auto find = [&](const char* text, bool asText, kt::TModalScript::Step message = {}) {
        script.Then("FindForm", [text, asText](QWidget* w) {
            auto* form = qobject_cast<TFindForm*>(w);
            (asText ? form->rbText : form->rbHex)->setChecked(true);
            form->edFind->setText(text);
            QTest::keyClick(form->edFind, Qt::Key_Return);
        });
        if (message)
            script.Then("QMessageBox", message);
        QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    };

    find("45 4e 43", false);
    EXPECT_EQ(view.CursorOffset(), 40u);
    EXPECT_EQ(view.SelStart(), 40u);
    EXPECT_EQ(view.SelCount(), 3u);
    EXPECT_EQ(view.ActiveField(), THexView::Field::Hex);
    QTest::keyClick(&view, Qt::Key_F3);
    EXPECT_EQ(view.CursorOffset(), 200u);
    QTest::keyClick(&view, Qt::Key_F3);
    EXPECT_EQ(view.CursorOffset(), 40u);

    find("NC", true);
    EXPECT_EQ(view.CursorOffset(), 41u);
    EXPECT_EQ(view.SelCount(), 2u);
    EXPECT_EQ(view.ActiveField(), THexView::Field::Characters);

    // A text found nowhere is told; a hex text that is no bytes is refused in the dialog.
    QString told;
    const auto readMessage = [&told](QWidget* w) {
        told = qobject_cast<QMessageBox*>(w)->text();
        qobject_cast<QMessageBox*>(w)->accept();
    };
    find("ENCE", true, readMessage);
    EXPECT_EQ(told, "The text \"ENCE\" is nowhere in the file.");
    EXPECT_EQ(view.CursorOffset(), 41u);
    script.Then("FindForm", [&](QWidget* w) {
        auto* form = qobject_cast<TFindForm*>(w);
        form->rbHex->setChecked(true);
        form->edFind->setText("4E4");
        script.Then("QMessageBox", [&told, form](QWidget* box) {
            told = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->accept();
            EXPECT_TRUE(form->isVisible());
            form->reject();
        });
        form->Button1->click();
    });
    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(told.startsWith("Type the bytes as pairs")) << told.toStdString();
    EXPECT_EQ(view.CursorOffset(), 41u);

    // Go to shows the caret and the byte under it; an offset past the end is refused.
    QString caret;
    script.Then("GoToForm", [&](QWidget* w) {
        auto* form = qobject_cast<TGoToForm*>(w);
        caret = form->lblCaret->text();
        form->edOffset->setText("300");
        script.Then("QMessageBox", [&told, form](QWidget* box) {
            told = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->accept();
            form->edOffset->setText("0x12B");
            form->Button1->click();
        });
        form->Button1->click();
    });
    QTest::keyClick(&view, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(caret, "The caret is at offset 41 (0x29): 4E hex, 78 decimal, character N.");
    EXPECT_EQ(told, "Offset 300 lies past the end: the file holds 300 bytes, at offsets 0 to 299.");
    EXPECT_EQ(view.CursorOffset(), 299u);
    EXPECT_EQ(view.SelCount(), 0u);
    EXPECT_TRUE(script.Done());
}

TEST(HexView, ContextMenuOffersTheCommandsWithTheirKeys) {
    THexView view;
    view.resize(600, 200);
    view.show();
    view.SetSource(std::make_unique<CountingSource>(100));
    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action->text() + " " + action->shortcut().toString() + " " +
                               (action->isEnabled() ? "on" : "off");
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                            view.viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(view.viewport(), &event);
    EXPECT_EQ(entries, QStringList({"&Copy Ctrl+C off", "&Find... Ctrl+F on", "Find &Next F3 on",
                                    "&Go to Offset... Ctrl+G on"}));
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
