// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/startup/termination_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace sonavista::ui {

namespace {

constexpr std::array kTerminationSignals = {SIGTERM, SIGHUP, SIGINT};

// The handler may only do async-signal-safe work: it writes one byte, the event loop reads it.
int g_signalSockets[2] = {-1, -1};

void WriteSignalByte(int)
{
    // The interrupted code may be about to read errno.
    const int savedErrno = errno;
    const char byte = 1;
    // When the socket is full, bytes are already waiting and the event loop wakes for them.
    [[maybe_unused]] const auto written = ::write(g_signalSockets[0], &byte, sizeof byte);
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalSockets) != 0) {
        qWarning("No socket pair for termination signals (%s); they end the program at once",
                 qPrintable(qt_error_string(errno)));
        return;
    }
    notifier_ = new QSocketNotifier(g_signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kTerminationSignals) {
        Replaced replaced{signalNumber, {}};
        if (::sigaction(signalNumber, nullptr, &replaced.previous) != 0 || replaced.previous.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signalNumber, &action, nullptr) == 0)
            replaced_.push_back(replaced);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (notifier_ == nullptr)
        return;
    for (const Replaced& replaced : replaced_)
        ::sigaction(replaced.signalNumber, &replaced.previous, nullptr);
    delete notifier_;
    ::close(g_signalSockets[0]);
    ::close(g_signalSockets[1]);
    g_signalSockets[0] = g_signalSockets[1] = -1;
}

void TerminationSignals::readSignal()
{
    char bytes[16];
    while (::read(g_signalSockets[1], bytes, sizeof bytes) > 0) {
    }
    emit terminationRequested();
}

}  // namespace sonavista::ui
