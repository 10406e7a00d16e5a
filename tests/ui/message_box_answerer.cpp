// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMetaObject>

namespace sonavista::ui::testing {

// Watches the whole application's events for widgets being shown, and the constructor used decides
// which of the two answering paths they take. Each path counts the dialog at once but queues the
// answer with the dialog as context, so Qt drops the call if the dialog is destroyed first. The
// QApplication must exist for as long as this object does.
MessageBoxAnswerer::MessageBoxAnswerer(std::function<void(QMessageBox&)> whileShown)
    : answersWithSteps_(false), whileShown_(std::move(whileShown))
{
    qApp->installEventFilter(this);
}

MessageBoxAnswerer::MessageBoxAnswerer(std::deque<Step> steps) : answersWithSteps_(true), steps_(std::move(steps))
{
    qApp->installEventFilter(this);
}

MessageBoxAnswerer::~MessageBoxAnswerer() { qApp->removeEventFilter(this); }

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    // Native windows get Show events too; the widget check makes the cast below valid.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (answersWithSteps_) {
        // A dialog's own pieces (its buttons, a completer's popup) show too; only the modal
        // window is the user's to answer.
        if (widget->isWindow() && widget->isModal())
            answerWithNextStep(widget);
    } else if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        answerMessageBox(box);
    }
    return false;
}

void MessageBoxAnswerer::answerMessageBox(QMessageBox* box)
{
    ++answered_;
    const bool entryError = box->windowTitle() == QStringLiteral("ERROR Code B2FFF0") &&
                            box->text() == QStringLiteral("Enter Only Numbers") &&
                            box->icon() == QMessageBox::Critical && box->isModal() &&
                            box->standardButtons() == QMessageBox::Ok;
    // Only the first odd box is kept. The two-argument arg() fills both places in one pass, so a
    // "%2" in the title stays as text.
    if (!entryError && oddBox_.isEmpty())
        oddBox_ = QStringLiteral("\"%1\": \"%2\"").arg(box->windowTitle(), box->text());
    QMetaObject::invokeMethod(
        box,
        [this, box] {
            if (whileShown_)
                whileShown_(*box);
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        },
        Qt::QueuedConnection);
}

void MessageBoxAnswerer::answerWithNextStep(QWidget* dialog)
{
    ++answered_;
    seen_ << dialog->objectName() + u'|' + QString::fromLatin1(dialog->metaObject()->className());
    if (steps_.empty()) {
        ++unexpected_;
        // Invoked by name: QWidget has no reject(), while QDialog has it as a slot.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return;
    }
    // Taken now, so that the dialogs get the steps in the order they came up.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    // Counted when taken, not when started: with the last step queued, steps_ is empty but this is
    // 1, so finished() stays false until the step returns.
    ++stepsRunning_;
    QMetaObject::invokeMethod(
        dialog,
        [this, step = std::move(step), dialog] {
            step(dialog);
            --stepsRunning_;
        },
        Qt::QueuedConnection);
}

}  // namespace sonavista::ui::testing
