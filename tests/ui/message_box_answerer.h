// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace sonavista::ui::testing {

// Stands in for the user at the program's modal dialogs, seeing each one's show event rather
// than polling for it: that costs no real time, so thousands of failing Configure presses
// stay fast, and no dialog is ever missed or answered twice. The window tests and the soak
// share it. It works in one of two ways:
// - message boxes only: every box is answered with OK (or closed) and counted, as a quick
//   user would; other dialogs are left alone;
// - steps: each modal dialog that comes up (a file dialog, a message box, a print dialog)
//   gets the next step, which must close it; a dialog beyond the steps is cancelled and
//   counted as unexpected.
// Either way the answer runs queued, once the dialog's own modal loop does: closing a dialog
// before its loop starts would leave that loop running for good.
class MessageBoxAnswerer : public QObject {
public:
    using Step = std::function<void(QWidget* dialog)>;

    // `whileShown` runs inside the box's modal loop before the answer: what the program's
    // timers do in the seconds the user takes to read the box, or what a test reads of it.
    explicit MessageBoxAnswerer(std::function<void(QMessageBox&)> whileShown = {});
    explicit MessageBoxAnswerer(std::deque<Step> steps);
    ~MessageBoxAnswerer() override;
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    // The dialogs answered so far, by a step, with OK or as unexpected.
    int answered() const { return answered_; }
    // Empty while every box was the entry error box: its title, text, icon, one OK button
    // and modal. Else what the first odd one said. Message boxes only.
    const QString& oddBox() const { return oddBox_; }

    // Steps: every step has run to its end.
    bool finished() const { return steps_.empty() && stepsRunning_ == 0; }
    // Steps: the dialogs that came up beyond the steps.
    int unexpected() const { return unexpected_; }
    // Steps: each dialog that came up, as "objectName|ClassName", in turn.
    const QStringList& seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerMessageBox(QMessageBox* box);
    void answerWithNextStep(QWidget* dialog);

    const bool answersWithSteps_;
    std::function<void(QMessageBox&)> whileShown_;
    int answered_ = 0;
    QString oddBox_;
    std::deque<Step> steps_;
    int stepsRunning_ = 0;
    int unexpected_ = 0;
    QStringList seen_;
};

}  // namespace sonavista::ui::testing
