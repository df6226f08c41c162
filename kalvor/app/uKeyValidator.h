#pragma once

// Lets into a key box only the characters that have a Windows-1252 code, so the key typed gives
// the same bytes as on Windows (one byte a character). Typing or pasting any other character is
// refused as a whole: the box keeps what it held.

#include <QValidator>

namespace kalvor {

class TKeyValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace kalvor
