#pragma once

// A command handler ends at its first error, which the user reads in the application's error box.
//
// The error is caught here, at the handler's edge, rather than in the application object: an
// exception that unwound through the toolkit's own event handling would skip its clean-up there.

#include <functional>

namespace tavlo {

// Runs command; an error it raises is shown in the application's error box, and the program goes
// on.
void RunCommand(const std::function<void()>& command);

// A slot that runs receiver's handler as a command.
template <class Receiver, class Handler>
auto Command(Receiver* receiver, Handler handler) {
    return [receiver, handler] { RunCommand([&] { (receiver->*handler)(); }); };
}

} // namespace tavlo
