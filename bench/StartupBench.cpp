// Start-up as a user waits for it, on a real X server: loading the program and Qt, connecting to
// the display, creating and mapping the window. The driver starts an Xvfb of its own, then starts
// the program, a bare Qt window (the reference) and a plain widget drawing the program's content
// (bench/ContentWindow.cpp) in turns, each afresh, and times fork → first
// MapNotify of a top-level window (it watches the root window's SubstructureNotify). Each new
// top-level window gets a DAMAGE object at its CreateNotify; once the mapped window has been
// drawn and then stays still for the settle time, the first paint is through and the process's
// peak resident memory (VmHWM) is read. The machine is shared and noisy: the ratios ours /
// reference of the medians of one run are the figures that count.
//
// Run under a real-time policy (chrt -f 20), the driver and the programs it starts are hardly
// disturbed by the machine's other work, which steadies the figures; a user starts the program at
// normal priority, where the interleaving of its threads differs, so the rounds are run again
// with the programs at normal priority. --baseline adds another build of ours (main's, say) to
// the same rounds, so that a change is measured against the same machine at the same moment.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Options {
    int runs = 15;
    int display = -1;  // the first free one from 40 on
    int settleMs = 300;
    std::string ours = OURS;
    std::string reference = REFERENCE;
    std::string content = CONTENT;
    std::string baseline;  // none unless told
};

struct Sample {
    double mappedMs = 0;   // fork → first MapNotify of a top-level window
    double paintedMs = 0;  // fork → the last drawing of the first paint
    double peakMb = 0;     // VmHWM once the first paint is through
    double cpuMs = 0;      // processor time of all its threads until then, less prone to a busy machine
};

// Starts argv; at normal priority, the program does not inherit a real-time policy of ours.
pid_t Spawn(const std::vector<std::string>& argv, bool normalPriority = false) {
    const pid_t pid = fork();
    if (pid == 0) {
        const sched_param normal{};
        if (normalPriority) sched_setscheduler(0, SCHED_OTHER, &normal);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// Ends the process; returns the processor time it used, in milliseconds.
double Stop(pid_t pid) {
    kill(pid, SIGTERM);
    rusage usage{};
    wait4(pid, nullptr, 0, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double PeakMb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

struct EventDeleter {
    void operator()(xcb_generic_event_t* e) const { std::free(e); }
};
using Event = std::unique_ptr<xcb_generic_event_t, EventDeleter>;

// An Xvfb of the driver's own and a connection to it that sees every top-level window.
class Server {
public:
    explicit Server(int display) : display_(display) {
        const std::string name = ":" + std::to_string(display);
        pid_ = Spawn({"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
        for (auto until = Clock::now() + 10s; Clock::now() < until; std::this_thread::sleep_for(50ms)) {
            c_ = xcb_connect(name.c_str(), nullptr);
            if (!xcb_connection_has_error(c_)) break;
            xcb_disconnect(c_);
            c_ = nullptr;
        }
        if (!c_) return;
        setenv("DISPLAY", name.c_str(), 1);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
        if (!damage || !damage->present) return;
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
        xcb_flush(c_);
        ready_ = true;
    }
    ~Server() {
        if (c_) xcb_disconnect(c_);
        Stop(pid_);
    }
    bool Ready() const { return ready_; }
    int Display() const { return display_; }

    // The next event, or none once the deadline has passed.
    Event Next(Clock::time_point deadline) {
        for (;;) {
            if (Event e{xcb_poll_for_event(c_)}) return e;
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || xcb_connection_has_error(c_)) return nullptr;
            pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left));
        }
    }

    // Starts the program and follows its window until the first paint is through.
    std::optional<Sample> Run(const std::string& program, std::chrono::milliseconds settle, bool normalPriority) {
        Sample sample;
        const auto start = Clock::now();
        const pid_t pid = Spawn({program}, normalPriority);
        xcb_window_t top = XCB_NONE;
        std::optional<Clock::time_point> drawn;
        const auto giveUp = start + 20s;
        for (;;) {
            const auto deadline = drawn ? std::min(*drawn + settle, giveUp) : giveUp;
            Event e = Next(deadline);
            const auto now = Clock::now();
            if (!e) break;
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                auto* create = reinterpret_cast<xcb_create_notify_event_t*>(e.get());
                xcb_damage_create(c_, xcb_generate_id(c_), create->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                xcb_flush(c_);
            } else if (type == XCB_MAP_NOTIFY && top == XCB_NONE) {
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e.get());
                if (map->event == root_ && !map->override_redirect) {
                    top = map->window;
                    sample.mappedMs = Ms(now - start);
                }
            } else if (type == damageNotify_ && top != XCB_NONE) {
                if (reinterpret_cast<xcb_damage_notify_event_t*>(e.get())->drawable == top) {
                    drawn = now;
                    sample.paintedMs = Ms(now - start);
                }
            }
        }
        sample.peakMb = PeakMb(pid);
        const bool painted = drawn && waitpid(pid, nullptr, WNOHANG) == 0;
        sample.cpuMs = Stop(pid);
        // The window goes with its client; wait for that so the next run starts on a bare screen.
        for (const auto until = Clock::now() + 3s; top != XCB_NONE;) {
            Event e = Next(until);
            if (!e) break;
            if ((e->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                reinterpret_cast<xcb_destroy_notify_event_t*>(e.get())->window == top)
                break;
        }
        if (!painted) return std::nullopt;
        return sample;
    }

private:
    int display_;
    pid_t pid_ = -1;
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    uint8_t damageNotify_ = 0;
    bool ready_ = false;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
    std::string name;
    std::string program;
    std::vector<Sample> samples;
    double Med(double Sample::*field) const {
        std::vector<double> v;
        for (const Sample& s : samples) v.push_back(s.*field);
        return Median(v);
    }
};

int FreeDisplay() {
    for (int d = 40; d < 100; ++d) {
        const std::string lock = "/tmp/.X" + std::to_string(d) + "-lock";
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(d);
        if (access(lock.c_str(), F_OK) != 0 && access(socket.c_str(), F_OK) != 0) return d;
    }
    return -1;
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--runs") o.runs = std::max(1, std::atoi(value.c_str()));
        else if (key == "--display") o.display = std::atoi(value.c_str());
        else if (key == "--settle") o.settleMs = std::atoi(value.c_str());
        else if (key == "--ours") o.ours = value;
        else if (key == "--reference") o.reference = value;
        else if (key == "--content") o.content = value;
        else if (key == "--baseline") o.baseline = value;
        else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--display N] [--settle MS] [--ours PROGRAM] [--reference PROGRAM]"
                         " [--content PROGRAM] [--baseline PROGRAM]\n",
                         argv[0]);
            std::exit(2);
        }
    }
    return o;
}

// The driver's own scheduling, as the programs inherit it: "SCHED_FIFO 20", "normal".
std::string Priority() {
    const int policy = sched_getscheduler(0);
    sched_param param{};
    sched_getparam(0, &param);
    if (policy == SCHED_FIFO) return "SCHED_FIFO " + std::to_string(param.sched_priority);
    if (policy == SCHED_RR) return "SCHED_RR " + std::to_string(param.sched_priority);
    return "normal";
}

// Runs every series the given number of rounds and prints its medians and their ratios.
bool Measure(Server& x, std::vector<Series> series, const Options& options, bool normalPriority) {
    const int kSeries = static_cast<int>(series.size());
    const auto settle = std::chrono::milliseconds(options.settleMs);
    for (Series& s : series)  // once each unmeasured, so all start from a warm file cache
        if (!x.Run(s.program, settle, normalPriority)) {
            std::fprintf(stderr, "bench_startup: %s showed no painted window\n", s.program.c_str());
            return false;
        }
    for (int round = 0; round < options.runs; ++round) {
        // ABC CBA order, so a drift in the machine's load falls on all alike.
        for (int k = 0; k < kSeries; ++k) {
            Series& s = series[round % 2 ? kSeries - 1 - k : k];
            if (auto sample = x.Run(s.program, settle, normalPriority)) s.samples.push_back(*sample);
        }
    }
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    std::printf("Start-up on Xvfb :%d%s%s, programs at %s priority, %d runs each, alternating (medians)\n",
                x.Display(), desktop ? " as desktop " : "", desktop ? desktop : "",
                normalPriority ? "normal" : Priority().c_str(), options.runs);
    std::printf("program     runs  fork→mapped ms  fork→drawn ms  peak RSS MB  CPU ms\n");
    for (const Series& s : series) {
        if (s.samples.empty()) {
            std::fprintf(stderr, "bench_startup: no run of %s showed a painted window\n", s.program.c_str());
            return false;
        }
        std::printf("%-10s %5zu %15.1f %14.1f %12.1f %7.1f\n", s.name.c_str(), s.samples.size(),
                    s.Med(&Sample::mappedMs), s.Med(&Sample::paintedMs), s.Med(&Sample::peakMb), s.Med(&Sample::cpuMs));
    }
    for (int a = 0; a < kSeries; ++a) {
        for (int b = a + 1; b < kSeries; ++b) {
            const auto ratio = [&](double Sample::*field) { return series[a].Med(field) / series[b].Med(field); };
            std::printf("%s / %s: start-up %.2f×, drawn %.2f×, peak RSS %.2f×, CPU %.2f×\n", series[a].name.c_str(),
                        series[b].name.c_str(), ratio(&Sample::mappedMs), ratio(&Sample::paintedMs),
                        ratio(&Sample::peakMb), ratio(&Sample::cpuMs));
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = Parse(argc, argv);
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("WAYLAND_DISPLAY");
    Server x(options.display >= 0 ? options.display : FreeDisplay());
    if (!x.Ready()) {
        std::fprintf(stderr, "bench_startup: could not start Xvfb with DAMAGE on :%d\n", x.Display());
        return 1;
    }
    // The content window draws what ours shows with none of its controls: how far ours is from
    // it is our own cost, how far it is from the reference is the cost of the content itself.
    std::vector<Series> series{{"ours", options.ours, {}}};
    if (!options.baseline.empty()) series.push_back({"baseline", options.baseline, {}});
    series.push_back({"content", options.content, {}});
    series.push_back({"reference", options.reference, {}});
    if (!Measure(x, series, options, false)) return 1;
    if (Priority() == "normal") return 0;  // that run was at normal priority already
    std::printf("\n");
    return Measure(x, series, options, true) ? 0 : 1;
}
