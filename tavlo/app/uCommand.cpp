#include "uCommand.h"

#include "uApplication.h"

#include <QString>
#include <exception>

namespace tavlo {

void RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        kt::TApplication::ShowError(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace tavlo
