#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace sonavista::soak {

// Answers every message box the moment its modal loop runs, as a quick user would, and
// counts them. Seeing the box's show event rather than polling for it costs no real time,
// so thousands of failing Configure presses stay fast, and no box is ever missed or
// counted twice.
class MessageBoxAnswerer : public QObject {
public:
    // `whileShown` runs inside the box's modal loop before the answer: what the program's
    // timers do in the seconds the user takes to read the box.
    explicit MessageBoxAnswerer(std::function<void()> whileShown);
    ~MessageBoxAnswerer() override;

    int answered() const { return answered_; }
    // Empty while every box said what the entry error says; else what the first odd one said.
    const QString& oddBox() const { return oddBox_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> whileShown_;
    int answered_ = 0;
    QString oddBox_;
};

}  // namespace sonavista::soak
