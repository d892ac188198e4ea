// The sanitizer build runs every test, but the long soaks play a part of their hands there:
// they look for the same faults, and the sanitizers make every allocation many times dearer.
#pragma once

namespace orvane::testing {

#if defined(ORVANE_SANITIZED)
inline constexpr int kSoakShare = 5;
#else
inline constexpr int kSoakShare = 1;
#endif

} // namespace orvane::testing
