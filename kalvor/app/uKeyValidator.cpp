#include "uKeyValidator.h"

#include "uFileCommands.h"

namespace kalvor {

QValidator::State TKeyValidator::validate(QString& input, int&) const {
    return KeyBytesFromText(input.toStdU16String()) ? Acceptable : Invalid;
}

} // namespace kalvor
