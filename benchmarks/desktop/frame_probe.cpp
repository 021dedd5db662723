// Preloaded into a program that shows its pictures through SDL, this tells when the first picture was shown, counts
// the pictures, and on the Nth (or at the exit) writes what the program had cost by then, as one line of JSON:
//
//     MARIVOLE_PROBE_START_NS=$(date +%s%N) MARIVOLE_PROBE_FRAMES=180 LD_PRELOAD=libframe-probe.so marivole
//
// The start is the wall-clock time, in nanoseconds, of the moment just before the program was started. With no
// frame count the line is written when the program ends.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

struct SDL_Window;

namespace {

double WallSeconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double StartSeconds() {
    const char* start = std::getenv("MARIVOLE_PROBE_START_NS");
    return start ? std::strtod(start, nullptr) * 1e-9 : WallSeconds();
}

/// A line of /proc/self/status or smaps_rollup, such as "VmRSS:", in kibibytes.
long KibibytesOf(const char* file, const char* field) {
    long kibibytes = 0;
    if (std::FILE* status = std::fopen(file, "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::strncmp(line, field, std::strlen(field)) == 0) kibibytes = std::atol(line + std::strlen(field));
        }
        std::fclose(status);
    }
    return kibibytes;
}

struct Probe {
    double start = StartSeconds();
    double firstPicture = 0;
    long pictures = 0;
    long reportAt = std::getenv("MARIVOLE_PROBE_FRAMES") ? std::atol(std::getenv("MARIVOLE_PROBE_FRAMES")) : 0;
    bool reported = false;

    void Report() {
        if (reported) return;
        reported = true;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const double processor = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                 static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        std::fprintf(stderr,
                     "{\"first picture ms\":%.1f,\"pictures\":%ld,\"seconds\":%.2f,\"processor seconds\":%.2f,"
                     "\"resident MiB\":%.1f,\"proportional MiB\":%.1f}\n",
                     (firstPicture - start) * 1e3, pictures, WallSeconds() - start, processor,
                     static_cast<double>(KibibytesOf("/proc/self/status", "VmRSS:")) / 1024,
                     static_cast<double>(KibibytesOf("/proc/self/smaps_rollup", "Pss:")) / 1024);
    }

    ~Probe() { Report(); }
};

Probe probe;

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    if (++probe.pictures == 1) probe.firstPicture = WallSeconds();
    if (probe.pictures == probe.reportAt) {
        probe.Report();
        _exit(0);
    }
}
