// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program beside a bare Qt Widgets program on one X server.
//
//   sermora_startup [runs]
//
// Needs an X display (DISPLAY; run it under xvfb-run). Starts the program
// (bin/sermora) and the yardstick (bin/sermora_bare_qt, one empty main
// window with a menu bar) `runs` times each (default 7), taking turns, and
// times each start from before the process is created to its first window
// exposed and painted; the peak resident memory is that of the child up to
// that moment. Prints every run, both medians and the ratios of the
// program to the yardstick (goal: at most 1.15 in time and in memory).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double Goal = 1.15;

struct TStart {
    double Ms = 0;
    // Processor time of the child (user and system), which a busy machine
    // disturbs less than the wall time.
    double CpuMs = 0;
    double PeakMiB = 0;
};

double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

// One start of `program`; false if it did not report a shown window.
bool StartOnce(const std::string& program, TStart& start) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) {
        return false;
    }
    const std::string probe = std::to_string(pipeEnds[1]);
    const Clock::time_point begin = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        setenv("SERMORA_STARTUP_PROBE", probe.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    char shown = 0;
    const bool reported = read(pipeEnds[0], &shown, 1) == 1;
    const Clock::time_point end = Clock::now();
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    start.Ms = std::chrono::duration<double, std::milli>(end - begin).count();
    start.CpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    start.PeakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string OwnFolder() {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    const std::string self(path.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
    return self.substr(0, self.rfind('/') + 1);
}

} // namespace

int main(int argc, char* argv[]) {
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "sermora_startup needs an X display, e.g. xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string folder = OwnFolder();
    const std::array<std::string, 2> programs{folder + "sermora", folder + "sermora_bare_qt"};
    const std::array<const char*, 2> names{"Sermora", "bare Qt"};
    std::array<std::vector<double>, 2> ms, cpu, peak;
    // One start of each before timing, so that both find the libraries and
    // fonts in the page cache.
    for (const std::string& program : programs) {
        TStart start;
        if (!StartOnce(program, start)) {
            std::fprintf(stderr, "%s did not show a window\n", program.c_str());
            return 1;
        }
    }
    for (int run = 1; run <= runs; ++run) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            // Taking turns which one goes first evens out a slow moment.
            const std::size_t which = (p + static_cast<std::size_t>(run)) % programs.size();
            TStart start;
            if (!StartOnce(programs[which], start)) {
                std::fprintf(stderr, "run %d of %s failed\n", run, names[which]);
                return 1;
            }
            ms[which].push_back(start.Ms);
            cpu[which].push_back(start.CpuMs);
            peak[which].push_back(start.PeakMiB);
        }
        std::printf("run %2d: Sermora %6.1f ms (processor %6.1f ms) %5.1f MiB, bare Qt %6.1f ms "
                    "(processor %6.1f ms) %5.1f MiB\n",
                    run, ms[0].back(), cpu[0].back(), peak[0].back(), ms[1].back(), cpu[1].back(),
                    peak[1].back());
    }
    const double timeRatio = Median(ms[0]) / Median(ms[1]);
    const double memoryRatio = Median(peak[0]) / Median(peak[1]);
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::printf("median of %d, %-7s: %6.1f ms to the first window shown (processor %6.1f ms), "
                    "peak %5.1f MiB\n",
                    runs, names[p], Median(ms[p]), Median(cpu[p]), Median(peak[p]));
    }
    std::printf("ratio Sermora / bare Qt: time %.2f, memory %.2f (goal: at most %.2f each) %s; "
                "processor time %.2f\n",
                timeRatio, memoryRatio, Goal,
                timeRatio <= Goal && memoryRatio <= Goal ? "met" : "MISSED",
                Median(cpu[0]) / Median(cpu[1]));
    return timeRatio <= Goal && memoryRatio <= Goal ? 0 : 2;
}
