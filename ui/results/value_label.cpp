#include "ui/results/value_label.h"

#include "model/distance_reading.h"
#include "model/numeric_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QToolTip>

namespace sonavista::ui {

namespace {

constexpr double kInchesPerFoot = 12;

// Static text whose value is what it shows, so a screen reader says "Result 1, inches: 40".
class ValueLabelAccessible : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(ValueLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const ValueLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakeValueLabelAccessible(const QString&, QObject* object)
{
    auto* label = qobject_cast<ValueLabel*>(object);
    return label != nullptr ? new ValueLabelAccessible(label) : nullptr;
}

}  // namespace

ValueLabel::ValueLabel(int result, Unit unit, QWidget* parent) : QLabel(parent), unit_(unit)
{
    static const bool factoryInstalled = (QAccessible::installFactory(MakeValueLabelAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAccessibleName(QStringLiteral("Result %1, %2").arg(result).arg(unit == Unit::Inches ? u"inches" : u"feet"));
}

void ValueLabel::showValue(const QString& text)
{
    setText(text);
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, text);
        QAccessible::updateAccessibility(&changed);
    }
}

std::optional<QString> ValueLabel::distanceReading() const
{
    try {
        const double shown = TextToNumber(text().toStdString());
        const std::optional<std::string> reading = ReadInches(unit_ == Unit::Feet ? shown * kInchesPerFoot : shown);
        if (reading)
            return QString::fromStdString(*reading);
    } catch (const NumericFailure&) {
        // Not a number on display: nothing to tell.
    }
    return std::nullopt;
}

bool ValueLabel::event(QEvent* event)
{
    // Worked out when asked rather than on every refresh.
    if (event->type() == QEvent::ToolTip) {
        const std::optional<QString> reading = distanceReading();
        if (reading)
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), *reading, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

}  // namespace sonavista::ui
