// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// For the start-up benchmark only: with SERMORA_STARTUP_PROBE set to the
// number of an open file descriptor, the program writes one byte there as
// soon as its first window is exposed and painted, and ends at once.
// Without the variable this does nothing.

namespace sermora {

void InstallStartupProbe();

} // namespace sermora
