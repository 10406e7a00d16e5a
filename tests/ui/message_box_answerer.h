#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>

#include <functional>

namespace sonavista::ui::testing {

// Answers every message box the moment its modal loop runs, as a quick user would, and
// counts them. Seeing the box's show event rather than polling for it costs no real time,
// so thousands of failing Configure presses stay fast, and no box is ever missed or
// counted twice. The window tests and the soak share it.
class MessageBoxAnswerer : public QObject {
public:
    // `whileShown` runs inside the box's modal loop before the answer: what the program's
    // timers do in the seconds the user takes to read the box, or what a test reads of it.
    explicit MessageBoxAnswerer(std::function<void(QMessageBox&)> whileShown = {});
    ~MessageBoxAnswerer() override;

    int answered() const { return answered_; }
    // Empty while every box was the entry error box: its title, text, icon, one OK button
    // and modal. Else what the first odd one said.
    const QString& oddBox() const { return oddBox_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QMessageBox&)> whileShown_;
    int answered_ = 0;
    QString oddBox_;
};

}  // namespace sonavista::ui::testing
