#include "message_box_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMetaObject>

namespace sonavista::ui::testing {

MessageBoxAnswerer::MessageBoxAnswerer(std::function<void(QMessageBox&)> whileShown)
    : whileShown_(std::move(whileShown))
{
    qApp->installEventFilter(this);
}

MessageBoxAnswerer::~MessageBoxAnswerer() { qApp->removeEventFilter(this); }

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr)
        return false;
    ++answered_;
    const bool entryError = box->windowTitle() == QStringLiteral("ERROR Code B2FFF0") &&
                            box->text() == QStringLiteral("Enter Only Numbers") &&
                            box->icon() == QMessageBox::Critical && box->isModal() &&
                            box->standardButtons() == QMessageBox::Ok;
    if (!entryError && oddBox_.isEmpty())
        oddBox_ = QStringLiteral("\"%1\": \"%2\"").arg(box->windowTitle(), box->text());
    // Queued, so that it runs once the box's own modal loop does.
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
    return false;
}

}  // namespace sonavista::ui::testing
