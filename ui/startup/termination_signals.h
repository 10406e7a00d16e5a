#pragma once

#include <QObject>

class QSocketNotifier;

namespace sonavista::ui {

// Turns the signals that ask a desktop program to end (SIGTERM at log-out, SIGHUP, SIGINT)
// into a Qt signal on the user-interface thread, so the program ends the ordinary way and
// removes what it keeps in temporary folders. At most one exists at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    TerminationSignals();
    ~TerminationSignals() override;

signals:
    void terminationRequested();

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace sonavista::ui
