#pragma once

// Clock, memory and statistics shared by the benchmarks. Free of Qt so the
// process driver can use it too.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace bench {

// CLOCK_MONOTONIC is one clock for every process on the machine, so a child
// can report when it painted and its parent can subtract when it spawned it.
inline std::int64_t nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// CPU time of this thread or process: unlike the wall clock it does not grow
// while other programs hold the cores, so it shows this program's own work on
// a busy machine.
inline std::int64_t threadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}
inline std::int64_t processCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Wall and CPU time since it was made, in milliseconds.
struct Stopwatch {
    std::int64_t wall0 = nowNs(), cpu0 = threadCpuNs();
    double wallMs() const { return double(nowNs() - wall0) / 1e6; }
    double cpuMs() const { return double(threadCpuNs() - cpu0) / 1e6; }
};

// Resident set size of this process in KiB, as the kernel counts it.
inline long rssKiB() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) {
            kib = std::strtol(line + 6, nullptr, 10);
            break;
        }
    std::fclose(f);
    return kib;
}

inline double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double worst(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// Nearest-rank percentile, p in [0, 100].
inline double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t rank = std::min(v.size() - 1, size_t(p / 100.0 * double(v.size())));
    return v[rank];
}

// What a start-up child tells its parent: when each stage ended, on the
// monotonic clock, then its CPU time and resident memory at that moment.
// The child ends at once: nothing after the first paint is measured.
struct StartStamps {
    std::int64_t main = 0, app = 0, look = 0, forms = 0, shown = 0;

    [[noreturn]] void reportPaintedAndExit() const {
        const std::int64_t painted = nowNs();
        std::printf("main=%lld app=%lld look=%lld forms=%lld shown=%lld painted=%lld cpu=%lld rss=%ld\n",
                    (long long)main, (long long)app, (long long)look, (long long)forms, (long long)shown,
                    (long long)painted, (long long)processCpuNs(), rssKiB());
        std::fflush(stdout);
        std::_Exit(0);
    }
};

inline const char* verdict(bool met) {
    return met ? "met" : "NOT MET";
}

} // namespace bench
