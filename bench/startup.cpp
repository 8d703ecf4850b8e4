// Cold start, whole process: spawns the program's start-up and the bare Qt
// window alternately, each in a fresh process, and takes from each the time
// from spawn to its first complete paint. Both run with this process's
// environment, so with the same platform plugin.
#include "bench/measure.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, handed to each child so both sides run with the same platform plugin
// and settings.
extern char** environ;

namespace {

using Sample = std::map<std::string, double>; // stage -> ms after spawn; "rss" in KiB

// Spawns program with its stdout on a pipe, reads everything until the pipe closes, waits for exit
// and parses the key=value report into out. Returns false when spawning fails, when the child
// exits non-zero or by signal, or when its report has no painted stamp.
bool runOnce(const char* program, const char* argument, Sample& out) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end. Both original descriptors are then closed
    // in the child, so the write end lives on only as stdout.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
    pid_t pid = 0;
    // Taken just before the spawn. Every stamp is later turned into milliseconds after this
    // moment, which works across processes because both sides read CLOCK_MONOTONIC.
    const std::int64_t spawned = bench::nowNs();
    const int rc = posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or read would never reach end of file and the loop
    // would block.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(rc));
        return false;
    }
    std::string text;
    char buf[512];
    // Reads until end of file. An interrupted read is retried; any other error stops reading and
    // keeps what has arrived so far.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buf, size_t(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", program);
        return false;
    }
    out.clear();
    // Splits the report on spaces and newlines. rss stays in KiB, cpu goes from ns to ms, and
    // every other stamp becomes ms after spawn: with spawned = 1 000 000 000 and main=1 012 500
    // 000, main becomes 12.5.
    for (size_t pos = 0; pos < text.size();) {
        const size_t eq = text.find('=', pos);
        if (eq == std::string::npos)
            break;
        size_t end = text.find_first_of(" \n", eq);
        if (end == std::string::npos)
            end = text.size();
        const std::string key = text.substr(pos, eq - pos);
        const long long value = std::atoll(text.substr(eq + 1, end - eq - 1).c_str());
        out[key] = key == "rss"   ? double(value)
                   : key == "cpu" ? double(value) / 1e6
                                  : double(value - spawned) / 1e6;
        pos = end + 1;
    }
    return out.count("painted") > 0;
}

std::vector<double> column(const std::vector<Sample>& samples, const std::string& key) {
    std::vector<double> v;
    for (const Sample& s : samples)
        v.push_back(s.at(key));
    return v;
}

// A stage's own duration: from the previous stage's end to its own.
std::vector<double> stage(const std::vector<Sample>& samples, const char* from, const char* to) {
    std::vector<double> v;
    for (const Sample& s : samples)
        v.push_back(s.at(to) - (from ? s.at(from) : 0.0));
    return v;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 31, warmUp = 3;
    // Options are read in pairs; a value that is not a number gives 0 through atoi.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--warm-up") == 0)
            warmUp = std::atoi(argv[i + 1]);
    }
    // Used only to name the platform in the heading.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    struct Child {
        const char* program;
        const char* argument;
        std::vector<Sample> samples;
    };
    // The same bare program appears twice, the second time with --thai. The program paths come
    // from compile-time macros.
    Child children[] = {
        {TARNOVEL_BENCH_HOME, nullptr, {}},
        {TARNOVEL_BENCH_FLOOR, nullptr, {}},
        {TARNOVEL_BENCH_BARE, nullptr, {}},
        {TARNOVEL_BENCH_BARE, "--thai", {}},
    };
    // Must match the number of entries in children.
    constexpr int count = 4;
    Sample s;
    // The first warmUp rounds run every child but keep none of their samples.
    for (int i = 0; i < warmUp + runs; ++i) {
        // Rotate which goes first so that none always follows another.
        for (int k = 0; k < count; ++k) {
            // Round i starts at child i mod 4, so round 0 runs 0,1,2,3 and round 1 runs 1,2,3,0.
            Child& c = children[(i + k) % count];
            // Any failed child ends the whole benchmark with status 1.
            if (!runOnce(c.program, c.argument, s))
                return 1;
            if (i >= warmUp)
                c.samples.push_back(s);
        }
    }
    const std::vector<Sample>& home = children[0].samples;
    const std::vector<Sample>& floor = children[1].samples;
    const std::vector<Sample>& bare = children[2].samples;
    const std::vector<Sample>& thai = children[3].samples;

    std::printf("\n## Cold start to first paint (platform %s, %d interleaved runs, medians)\n\n",
                platform ? platform : "default", runs);
    std::printf("Floor: the same home menu as a plain Qt program (SVG icons through QIcon). "
                "Bare: an empty window of the same size.\n\n");
    std::printf("| stage | tarnovel ms | floor ms | bare Qt ms |\n|---|---:|---:|---:|\n");
    struct Row {
        const char* name;
        const char* from;
        const char* to;
        // When false, the bare column shows a dash for that stage.
        bool bareHasIt;
    };
    const Row rows[] = {
        {"spawn -> main()", nullptr, "main", true},
        {"QApplication constructed", "main", "app", true},
        {"style, font, window icon", "app", "look", false},
        {"forms registered (floor: home.txt read)", "look", "forms", false},
        {"home built and shown (bare: window shown)", "forms", "shown", true},
        {"first paint complete", "shown", "painted", true},
    };
    for (const Row& r : rows) {
        std::printf("| %s | %.2f | %.2f |", r.name, bench::median(stage(home, r.from, r.to)),
                    bench::median(stage(floor, r.from, r.to)));
        if (r.bareHasIt)
            std::printf(" %.2f |\n", bench::median(stage(bare, r.from, r.to)));
        else
            std::printf(" - |\n");
    }
    const std::vector<double> homePaint = column(home, "painted"), floorPaint = column(floor, "painted"),
                              barePaint = column(bare, "painted");
    const double hm = bench::median(homePaint), fm = bench::median(floorPaint), bm = bench::median(barePaint);
    const double hr = bench::median(column(home, "rss")), fr = bench::median(column(floor, "rss")),
                 br = bench::median(column(bare, "rss"));
    std::printf("\n| measure | tarnovel | floor | ratio to floor | goal | | bare Qt | ratio to bare | goal | "
                "|\n|---|---:|---:|---:|---:|---|---:|---:|---:|---|\n");
    // The goals are tarnovel at most 0.7 times the floor and at most 1.5 times the bare window,
    // both on medians.
    std::printf(
        "| spawn -> first paint, median | %.1f ms | %.1f ms | %.2fx | <= 0.7x | %s | %.1f ms | %.2fx | "
        "<= 1.5x | %s |\n",
        hm, fm, hm / fm, bench::verdict(hm / fm <= 0.7), bm, hm / bm, bench::verdict(hm / bm <= 1.5));
    // Worst is the maximum over the kept runs. Each ratio divides two maxima, which may come from
    // different runs.
    std::printf("| spawn -> first paint, worst | %.1f ms | %.1f ms | %.2fx | | | %.1f ms | %.2fx | | |\n",
                bench::worst(homePaint), bench::worst(floorPaint),
                bench::worst(homePaint) / bench::worst(floorPaint), bench::worst(barePaint),
                bench::worst(homePaint) / bench::worst(barePaint));
    // cpu is the child's process CPU time at first paint, not a moment after spawn, so it needs no
    // subtraction.
    const double hc = bench::median(column(home, "cpu")), fc = bench::median(column(floor, "cpu")),
                 bc = bench::median(column(bare, "cpu"));
    std::printf(
        "| CPU time of the process to first paint, median | %.1f ms | %.1f ms | %.2fx | | | %.1f ms | "
        "%.2fx | | |\n",
        hc, fc, hc / fc, bc, hc / bc);
    std::printf(
        "| VmRSS at first paint, median | %.0f KiB | %.0f KiB | %.2fx | <= 1.0x | %s | %.0f KiB | %.2fx | | "
        "|\n",
        hr, fr, hr / fr, bench::verdict(hr / fr <= 1.0), br, hr / br);
    // The --thai child is compared only with bare, as a ratio of medians.
    const double tm = bench::median(column(thai, "painted")), trss = bench::median(column(thai, "rss"));
    std::printf(
        "| for reference: bare Qt + one Thai caption, median | | | | | | %.1f ms, %.0f KiB | %.2fx, %.2fx "
        "of bare | | |\n",
        tm, trss, tm / bm, trss / br);
    return 0;
}
