// The CLOCK_MONOTONIC time in nanoseconds: the clock the start-up drivers and the programs they
// start read alike, so that one process's moment can be compared with another's.
#pragma once

#include <ctime>

inline long long NowNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}
