// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fstream>
#include <unistd.h>

namespace larkwell::bench {

// The resident memory of the process in MiB, as the window benchmarks report it.
inline double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

} // namespace larkwell::bench
