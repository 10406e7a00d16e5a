// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QObject>

#include <csignal>
#include <vector>

class QSocketNotifier;

namespace sonavista::ui {

// Turns the signals that ask a desktop program to end (SIGTERM at log-out, SIGHUP, SIGINT)
// into a Qt signal on the user-interface thread, so the program ends the ordinary way.
// A signal that the program was started with ignored (nohup) stays ignored. At most one
// exists at a time; it puts back what it replaced when it goes.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    TerminationSignals();
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    struct Replaced {
        int signalNumber;
        struct sigaction previous;
    };

    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
    std::vector<Replaced> replaced_;
};

}  // namespace sonavista::ui
