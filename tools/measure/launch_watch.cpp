// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// launch_watch: starts a program and reports how long its first top-level window takes to
// appear on the X display, event-driven and at microsecond resolution.
//
// Polling xdotool or xwininfo costs a process start per poll (several ms each) and so both
// blurs the figure and steals the CPU the program under test is starting on. This helper
// instead subscribes to the root window's structure events before it starts the program, so
// the X server itself tells it the moment a top-level window is mapped, and, where the DAMAGE
// extension is built in, the moment the first pixels land in that window.
//
// usage: launch_watch TIMEOUT_MS PROGRAM [ARGS...]
// prints one line on success, exit 0:
//   map_ms=12.345 paint_ms=20.123 window=0x200007 size=496x287 name="..."
// paint_ms is "na" without the DAMAGE extension. The program is ended (SIGTERM, then SIGKILL)
// once the line is printed, or on time-out (exit 2) or if it exits first (exit 3).
// LAUNCH_WATCH_VERBOSE=1 logs every structure and damage event on stderr.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#ifdef HAVE_XDAMAGE
#include <X11/extensions/Xdamage.h>
#endif

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static double NowMs()
{
    using Ms = std::chrono::duration<double, std::milli>;
    return Ms(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Windows come and go while the program starts (Qt creates and destroys helper windows);
// a request on one that is already gone must not end the watcher.
static int IgnoreXError(Display* display, XErrorEvent* error)
{
    (void)display;
    (void)error;
    return 0;
}

static pid_t child = -1;

static void EndChild()
{
    if (child <= 0)
        return;
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {  // up to 2 s for a clean exit
        if (waitpid(child, nullptr, WNOHANG) == child) {
            child = -1;
            return;
        }
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    child = -1;
}

// Interrupted from outside (the measuring script ending early): take the program along.
static void OnSignal(int signalNumber)
{
    if (child > 0)
        kill(child, SIGKILL);
    _exit(128 + signalNumber);
}

static bool ChildExited()
{
    if (child > 0 && waitpid(child, nullptr, WNOHANG) == child) {
        child = -1;
        return true;
    }
    return false;
}

int main(int argc, char* argv[])
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s TIMEOUT_MS PROGRAM [ARGS...]\n", argv[0]);
        return 64;
    }
    const double timeoutMs = std::atof(argv[1]);
    const bool verbose = std::getenv("LAUNCH_WATCH_VERBOSE") != nullptr;
    signal(SIGTERM, OnSignal);
    signal(SIGINT, OnSignal);
    signal(SIGHUP, OnSignal);

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        fprintf(stderr, "launch_watch: cannot open display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);

    bool haveDamage = false;
#ifdef HAVE_XDAMAGE
    int damageEvent = 0, damageError = 0;
    haveDamage = XDamageQueryExtension(display, &damageEvent, &damageError);
#endif
    // The subscription must be in force at the server before the program can map anything.
    XSync(display, False);

    const double startMs = NowMs();
    child = fork();
    if (child < 0) {
        perror("launch_watch: fork");
        return 1;
    }
    if (child == 0) {
        signal(SIGTERM, SIG_DFL);
        signal(SIGINT, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        close(ConnectionNumber(display));
        execvp(argv[2], &argv[2]);
        perror("launch_watch: exec");
        _exit(127);
    }

    Window mapped = None;
    double mapMs = -1, paintMs = -1;
    int status = 2;  // time-out unless something better happens
    while (true) {
        const double elapsedMs = NowMs() - startMs;
        if (elapsedMs > timeoutMs)
            break;
        if (ChildExited()) {
            status = 3;
            break;
        }
        if (XPending(display) == 0) {
            // Wake at least every 10 ms to notice a program that died without a window.
            pollfd pfd = {ConnectionNumber(display), POLLIN, 0};
            poll(&pfd, 1, 10);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const double atMs = NowMs() - startMs;
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            if (verbose)
                fprintf(stderr, "%9.3f create 0x%lx %dx%d\n", atMs, event.xcreatewindow.window,
                        event.xcreatewindow.width, event.xcreatewindow.height);
#ifdef HAVE_XDAMAGE
            // Track drawing from the window's creation on, so the first paint cannot slip in
            // between its mapping and our reaction to it.
            if (haveDamage)
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
#endif
        } else if (event.type == MapNotify && event.xmap.event == root) {
            if (verbose)
                fprintf(stderr, "%9.3f map 0x%lx\n", atMs, event.xmap.window);
            if (mapped == None) {
                mapped = event.xmap.window;
                mapMs = atMs;
                if (!haveDamage) {
                    status = 0;
                    break;
                }
            }
        }
#ifdef HAVE_XDAMAGE
        else if (haveDamage && event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
            if (verbose)
                fprintf(stderr, "%9.3f damage 0x%lx %dx%d+%d+%d\n", atMs, damage->drawable,
                        damage->area.width, damage->area.height, damage->area.x, damage->area.y);
            // Drawing into a window only shows once it is mapped.
            if (mapped != None && damage->drawable == mapped) {
                paintMs = atMs;
                status = 0;
                break;
            }
        }
#endif
    }

    if (status == 0) {
        XWindowAttributes attributes;
        std::memset(&attributes, 0, sizeof attributes);
        XGetWindowAttributes(display, mapped, &attributes);
        char* name = nullptr;
        XFetchName(display, mapped, &name);
        char paint[32] = "na";
        if (paintMs >= 0)
            snprintf(paint, sizeof paint, "%.3f", paintMs);
        printf("map_ms=%.3f paint_ms=%s window=0x%lx size=%dx%d name=\"%s\"\n", mapMs, paint, mapped,
               attributes.width, attributes.height, name ? name : "");
        if (name)
            XFree(name);
    } else if (status == 2) {
        fprintf(stderr, "launch_watch: no window within %.0f ms\n", timeoutMs);
    } else {
        fprintf(stderr, "launch_watch: %s exited before showing a window\n", argv[2]);
    }
    fflush(stdout);
    EndChild();
    XCloseDisplay(display);
    return status;
}
