// Start-up as a user waits for it: each program is started as a whole process, and the figure is
// the time from starting it until the X server maps its top-level window (MapNotify on the root
// window, the window's _NET_WM_PID being the process started). After the window is mapped the
// process runs on for a while, so that work put off until after the window shows still counts
// in its peak resident memory; then it is ended and its rusage read.
// Usage: map_bench BARE_EXE PROGRAM_EXE [ROUNDS] [SETTLE_MS]
// BARE_EXE is started with --stay, so that it keeps its window open like the program.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/monotonic.h"

namespace {

struct Run
{
    double mappedMs = 0; // process start to its top-level window mapped
    double cpuMs = 0; // processor time its threads had used by then
    double peakMiB = 0;
};

// Processor time [ns] that process `pid` has used so far, all its threads together, those that
// have ended included. Unlike the time on the clock it hardly grows when other work on the
// machine takes the processor away.
long long CpuNs(pid_t pid)
{
    clockid_t clock {};
    timespec used {};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return 0;
    return static_cast<long long>(used.tv_sec) * 1000000000LL + used.tv_nsec;
}

// The process that owns `window`, from the _NET_WM_PID that Qt sets; 0 when it has none.
long OwnerOf(Display *display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
            &items, &after, &data)
            == Success
        && data && format == 32 && items == 1)
        pid = static_cast<long>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// Waits for the next event for at most `timeoutMs`; false when none came.
bool NextEvent(Display *display, XEvent &event, int timeoutMs)
{
    const long long deadline = NowNs() + static_cast<long long>(timeoutMs) * 1000000LL;
    while (!XPending(display)) {
        const long long left = (deadline - NowNs()) / 1000000LL;
        if (left <= 0)
            return false;
        pollfd fd { ConnectionNumber(display), POLLIN, 0 };
        if (poll(&fd, 1, static_cast<int>(left)) < 0 && errno != EINTR)
            return false;
    }
    XNextEvent(display, &event);
    return true;
}

bool Start(Display *display, const char *exe, const char *argument, int settleMs, Run &run)
{
    // Drop whatever the previous process left behind (its unmaps and destroys).
    XSync(display, False);
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const long long started = NowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(exe, exe, argument, static_cast<char *>(nullptr));
        _exit(127);
    }
    bool mapped = false;
    XEvent event;
    while (!mapped && NextEvent(display, event, 20000)) {
        if (event.type != MapNotify || event.xmap.override_redirect)
            continue;
        const long long at = NowNs();
        const long long cpu = CpuNs(pid);
        if (OwnerOf(display, event.xmap.window) != pid)
            continue;
        run.mappedMs = static_cast<double>(at - started) / 1e6;
        run.cpuMs = static_cast<double>(cpu) / 1e6;
        mapped = true;
    }
    if (mapped)
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return mapped;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BARE_EXE PROGRAM_EXE [ROUNDS] [SETTLE_MS]\n", argv[0]);
        return 2;
    }
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 10;
    const int settleMs = argc > 4 ? std::atoi(argv[4]) : 300;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const char *arguments[2] = { "--stay", nullptr };
    std::vector<double> time[2], cpu[2], memory[2], ratios;
    for (int i = 0; i <= rounds; ++i) { // round 0 warms the caches and is not counted
        double roundMs[2] = {};
        for (int which = 0; which < 2; ++which) { // interleaved, so both see the same machine
            Run run;
            if (!Start(display, argv[1 + which], arguments[which], settleMs, run)) {
                std::fprintf(stderr, "%s showed no window\n", argv[1 + which]);
                return 1;
            }
            roundMs[which] = run.mappedMs;
            if (i > 0) {
                time[which].push_back(run.mappedMs);
                cpu[which].push_back(run.cpuMs);
                memory[which].push_back(run.peakMiB);
            }
        }
        if (i > 0)
            ratios.push_back(roundMs[1] / roundMs[0]);
    }
    XCloseDisplay(display);

    const double bareMs = Median(time[0]), menuMs = Median(time[1]);
    const double bareMiB = Median(memory[0]), menuMiB = Median(memory[1]);
    std::printf("%-34s %10s %10s %8s %6s\n", "start-up (median of rounds)", "bare Qt", "program",
        "ratio", "goal");
    std::printf("%-34s %10.1f %10.1f %8.2f %6s\n", "window mapped [ms]", bareMs, menuMs,
        menuMs / bareMs, "1.6");
    const double bareCpu = Median(cpu[0]), menuCpu = Median(cpu[1]);
    std::printf("%-34s %10.1f %10.1f %8.2f\n", "processor time until mapped [ms]", bareCpu, menuCpu,
        menuCpu / bareCpu);
    std::printf("%-34s %10.2f %10.2f %8.3f %6s\n", "peak memory [MiB]", bareMiB, menuMiB,
        menuMiB / bareMiB, "1.25");
    std::printf("%-34s %10s %10s %8.2f..%.2f (quartiles of %d rounds)\n",
        "window mapped, ratio per round", "", "", Quantile(ratios, 0.25), Quantile(ratios, 0.75),
        rounds);
    return 0;
}
