#pragma once

#include <QLabel>

#include <optional>

namespace sonavista::ui {

// One of the results window's ten value labels. Screen readers hear which result and unit it
// shows ("Result 1, inches") with its text as the value; hovering tells the same distance in
// feet and inches and in centimetres, worked out from the text on display.
class ValueLabel : public QLabel {
    Q_OBJECT

public:
    enum class Unit { Inches, Feet };

    ValueLabel(int result, Unit unit, QWidget* parent);

    // "3 ft 4 in, 102 cm", or nothing where the text is not a distance a room can have.
    std::optional<QString> distanceReading() const;

    // Sets the text and tells assistive technology the value changed.
    void showValue(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    Unit unit_;
};

}  // namespace sonavista::ui
