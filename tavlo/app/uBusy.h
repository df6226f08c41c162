#pragma once

// Work that may outlast a glance (reading, hashing or writing a large document), run off the
// window thread while the handler that asked for it waits for its end.
//
// The handler still runs to its end inside the click: it waits in a local event loop, in which the
// windows repaint and the user's input is held back until the work has ended. Work that lasts
// longer than MinimumShownMilliseconds shows a progress dialog with the label. It has no cancel
// button: a file is written whole or not at all, and a step is done or not begun.

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

namespace tavlo {

inline constexpr int MinimumShownMilliseconds = 100;

// Runs work on a worker thread and returns once it has ended; an exception it raised is raised
// again here. work must touch no widget.
void RunBusy(QWidget* parent, const QString& label, const std::function<void()>& work);

// RunBusy for work that returns a value.
template <class Work>
auto Busy(QWidget* parent, const QString& label, Work work) {
    std::optional<decltype(work())> result;
    RunBusy(parent, label, [&] { result.emplace(work()); });
    return *std::move(result);
}

} // namespace tavlo
