#pragma once

// The dialogs of the hex views' Find and Go to commands. Each checks what was typed when OK is
// pressed and, for a text it cannot take, says what it accepts and stays open.

#include <QDialog>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kalvor {

class TFindForm : public QDialog {
    Q_OBJECT

public:
    // Opens with the last search's text and kind, if any.
    TFindForm(QWidget* owner, const QString& lastText, bool lastWasText);

    QLineEdit* edFind;
    QRadioButton* rbHex;
    QRadioButton* rbText;
    QPushButton* Button1; // OK
    QPushButton* Button2; // Cancel

    // After OK: the bytes to look for.
    const std::vector<std::uint8_t>& Pattern() const { return pattern_; }
    bool IsText() const;

    void accept() override;

private:
    std::vector<std::uint8_t> pattern_;
};

class TGoToForm : public QDialog {
    Q_OBJECT

public:
    // size: the bytes in the view; caret and caretByte: where the caret stands and the byte there.
    TGoToForm(QWidget* owner, std::uint64_t size, std::uint64_t caret, std::uint8_t caretByte);

    QLabel* lblCaret;
    QLineEdit* edOffset;
    QPushButton* Button1; // OK
    QPushButton* Button2; // Cancel

    // After OK: an offset within the data.
    std::uint64_t Offset() const { return offset_; }

    void accept() override;

private:
    std::uint64_t size_;
    std::uint64_t offset_ = 0;
};

} // namespace kalvor
