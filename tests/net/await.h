// Tests wait for a coroutine of the connection or the table by running the event loop of
// their own thread until it is done (or a generous limit passes).
#pragma once

#include "ai/task.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <functional>

namespace orvane::testing {

// Runs this thread's events until `done` holds; false when `limitMs` passed first.
inline bool runUntil(const std::function<bool()>& done, int limitMs = 60'000)
{
    const QDeadlineTimer deadline(limitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// The task's result once it is done: what it returned, or what it threw.
template <class T>
T await(Task<T>&& task)
{
    runUntil([&task] { return task.done(); });
    return task.result();
}

} // namespace orvane::testing
