// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and peak memory of the program, headless.
//
//   sermora_startup [runs]    starts itself `runs` times (default 11) and
//                             prints every run and the medians
//   sermora_startup --once    one start: prints one line of figures
//
// One start is what main() does up to the event loop: the application
// object, the program with all fourteen windows, the main window shown
// (exposed on the offscreen platform). Each run is a fresh process, so
// that every start pays for fonts, styles and pictures again and the peak
// resident memory (getrusage ru_maxrss) is that of one start alone.

#include "app/MainWindowNew.h"
#include "app/Program.h"
#include "app/ProgramWindows.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The windows the program made, counted through its own list of them.
int CreatedWindows(sermora::Program& program) {
    const sermora::TProgramWindows& w = program.windows();
    const std::array<const void*, 14> windows = {
        w.MainWindowForm,  w.VerbenQuiz,         w.Nomenmodulform,  w.AboutBox,
        w.Verbmodul,       w.AusgabePassiv,      w.AusgabeAktiv,    w.Frageform,
        w.Quizcontrol,     w.AusgabeDeklination, w.AuswertungsForm, w.QuizEinstellungen,
        w.NounQuizControl, w.Frageform2};
    return static_cast<int>(std::count_if(windows.begin(), windows.end(),
                                          [](const void* window) { return window != nullptr; }));
}

// The figures of one start, as one line "name=value ...".
struct TStart {
    double TotalMs = 0;   // main() to the main window shown
    double AppMs = 0;     // the application object
    double ProgramMs = 0; // the fourteen windows
    double ShowMs = 0;    // showing the main window until it is exposed
    long PeakKiB = 0;
    int Windows = 0;
};

int StartOnce(int argc, char* argv[]) {
    const Clock::time_point begin = Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const Clock::time_point appMade = Clock::now();
    sermora::Program program(20240101);
    const Clock::time_point programMade = Clock::now();
    program.show();
    QWidget* main = program.windows().MainWindowForm;
    while (main->windowHandle() == nullptr || !main->windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    // The first paint is part of being shown.
    QCoreApplication::processEvents();
    const Clock::time_point shown = Clock::now();

    TStart start;
    start.TotalMs = MillisecondsBetween(begin, shown);
    start.AppMs = MillisecondsBetween(begin, appMade);
    start.ProgramMs = MillisecondsBetween(appMade, programMade);
    start.ShowMs = MillisecondsBetween(programMade, shown);
    start.PeakKiB = PeakResidentKiB();
    start.Windows = CreatedWindows(program);
    std::printf("total_ms=%.2f app_ms=%.2f program_ms=%.2f show_ms=%.2f peak_kib=%ld windows=%d\n",
                start.TotalMs, start.AppMs, start.ProgramMs, start.ShowMs, start.PeakKiB,
                start.Windows);
    return start.Windows == 14 ? 0 : 1;
}

bool ParseStart(const char* line, TStart& start) {
    return std::sscanf(line,
                       "total_ms=%lf app_ms=%lf program_ms=%lf show_ms=%lf peak_kib=%ld windows=%d",
                       &start.TotalMs, &start.AppMs, &start.ProgramMs, &start.ShowMs,
                       &start.PeakKiB, &start.Windows) == 6;
}

// One start in a process of its own, with the wall time of the whole
// process (loading the libraries included) beside it.
bool RunChild(const std::string& self, TStart& start, double& processMs) {
    const std::string command = "'" + self + "' --once";
    const Clock::time_point begin = Clock::now();
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) {
        return false;
    }
    std::array<char, 512> line{};
    bool parsed = false;
    while (std::fgets(line.data(), static_cast<int>(line.size()), child) != nullptr) {
        parsed = parsed || ParseStart(line.data(), start);
    }
    const int status = pclose(child);
    processMs = MillisecondsBetween(begin, Clock::now());
    return parsed && status == 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string OwnPath(const char* argv0) {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : argv0;
}

int RunMany(int runs, const char* argv0) {
    const std::string self = OwnPath(argv0);
    std::vector<double> total, app, program, show, peak, process;
    for (int run = 1; run <= runs; ++run) {
        TStart start;
        double processMs = 0;
        if (!RunChild(self, start, processMs)) {
            std::fprintf(stderr, "run %d failed\n", run);
            return 1;
        }
        std::printf("run %2d: main() to shown %6.1f ms (application %5.1f, windows %5.1f, "
                    "show %5.1f), whole process %6.1f ms, peak %5.1f MiB\n",
                    run, start.TotalMs, start.AppMs, start.ProgramMs, start.ShowMs, processMs,
                    static_cast<double>(start.PeakKiB) / 1024.0);
        total.push_back(start.TotalMs);
        app.push_back(start.AppMs);
        program.push_back(start.ProgramMs);
        show.push_back(start.ShowMs);
        process.push_back(processMs);
        peak.push_back(static_cast<double>(start.PeakKiB) / 1024.0);
    }
    std::printf("median of %d: main() to shown %.1f ms (application %.1f, windows %.1f, show "
                "%.1f), whole process %.1f ms, peak %.1f MiB\n",
                runs, Median(total), Median(app), Median(program), Median(show), Median(process),
                Median(peak));
    // The goals of the program on this kind of machine.
    const bool fast = Median(total) < 120.0;
    const bool small = Median(peak) < 60.0;
    std::printf("goal: under 120 ms %s, under 60 MiB %s\n", fast ? "met" : "MISSED",
                small ? "met" : "MISSED");
    return fast && small ? 0 : 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "--once") == 0) {
        return StartOnce(argc, argv);
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    return RunMany(runs, argv[0]);
}
