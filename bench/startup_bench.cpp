// Start-up of the program against a bare Qt window: each is started as a whole process many
// times; the figure is the time from starting the process until its window is first painted, and
// the process's peak resident memory. Usage: startup_bench BARE_EXE MENU_EXE [RUNS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/monotonic.h"

namespace {

struct Run
{
    double ms = 0; // process start to first paint
    double peakMiB = 0;
};

bool Start(const char *exe, Run &run)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const long long started = NowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        execl(exe, exe, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[64];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return false;
    run.ms = static_cast<double>(std::atoll(text.c_str()) - started) / 1e6;
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    return true;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BARE_EXE MENU_EXE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    std::vector<double> time[2], memory[2];
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) { // interleaved, so both see the same machine
            Run run;
            if (!Start(argv[1 + which], run)) {
                std::fprintf(stderr, "%s did not start\n", argv[1 + which]);
                return 1;
            }
            if (i > 0) { // the first start warms the caches
                time[which].push_back(run.ms);
                memory[which].push_back(run.peakMiB);
            }
        }
    }
    const double bareMs = Median(time[0]), menuMs = Median(time[1]);
    const double bareMiB = Median(memory[0]), menuMiB = Median(memory[1]);
    std::printf("%-34s %10s %10s %8s %6s\n", "start-up (median of runs)", "bare Qt", "menu",
        "ratio", "goal");
    std::printf("%-34s %10.1f %10.1f %8.2f %6s\n", "first paint [ms]", bareMs, menuMs,
        menuMs / bareMs, "1.6");
    std::printf("%-34s %10.1f %10.1f %8.2f %6s\n", "peak memory [MiB]", bareMiB, menuMiB,
        menuMiB / bareMiB, "1.25");
    return 0;
}
