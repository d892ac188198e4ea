// `orvane --bot expert --host | --connect ADDRESS`: one network match played by the Expert
// with no window, a line of log per hand on standard error.
#pragma once

namespace orvane {

struct CommandLine;

// Plays the match; 0 when it was played to its end, 1 with a message on standard error
// when the connection failed or the other player broke the protocol. Needs a
// QCoreApplication.
int runBotSeat(const CommandLine& options);

} // namespace orvane
