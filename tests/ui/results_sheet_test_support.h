#pragma once

// Shared ground of the results sheet tests: the context menu reached as the user reaches it,
// and a stand-in user for the modal dialogs.

#include "ui/results/results_window.h"
#include "window_test_support.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <deque>
#include <functional>

namespace sonavista::ui::testing {

inline QMenu* ResultsMenu(const QWidget* form2) { return Child<QMenu>(form2, "ResultsMenu"); }

// A right click where a user would make it: on a control of the window, or on the window.
// It goes through the window as the platform delivers it, which is where Qt turns the press
// into a context menu request.
inline void RightClickAt(QWidget* control, QPoint at)
{
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier, control->mapTo(window, at));
}

inline QMenu* RightClick(QWidget* form2, const char* control)
{
    QWidget* target = control != nullptr ? Child(form2, control) : form2;
    RightClickAt(target, target->rect().center());
    QMenu* menu = ResultsMenu(form2);
    return menu != nullptr && menu->isVisible() ? menu : nullptr;
}

// Clicks an entry of the open menu by its object name.
inline void ChooseFromMenu(QMenu* menu, const char* actionName)
{
    auto* action = menu->findChild<QAction*>(QString::fromLatin1(actionName));
    QVERIFY2(action != nullptr, actionName);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
}

// Stands in for the user at each modal dialog that comes up, in turn: each step gets the
// dialog and must close it. A dialog beyond the steps is cancelled and counted.
class ModalAnswerer {
public:
    using Step = std::function<void(QWidget* dialog)>;

    explicit ModalAnswerer(std::deque<Step> steps) : steps_(std::move(steps))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || !dialog->isVisible() || dialog == last_)
                return;
            last_ = dialog;
            seen_ << dialog->objectName() + u'|' + QString::fromLatin1(dialog->metaObject()->className());
            if (steps_.empty()) {
                ++unexpected_;
                QMetaObject::invokeMethod(dialog, "reject");
                return;
            }
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(dialog);
        });
        poll_.start(5);
    }

    bool finished() const { return steps_.empty(); }
    int unexpected() const { return unexpected_; }
    QStringList seen() const { return seen_; }

private:
    QTimer poll_;
    std::deque<Step> steps_;
    QPointer<QWidget> last_;
    QStringList seen_;
    int unexpected_ = 0;
};

}  // namespace sonavista::ui::testing
