// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/plan/room_plan_window.h"

#include "ui/common/accessible_role.h"
#include "ui/plan/length_units_setting.h"
#include "ui/plan/plan_wording.h"
#include "ui/plan/room_plan_view.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include <tuple>

namespace sonavista::ui {

namespace {

const QString kOpenKey = QStringLiteral("RoomPlan/open");
const QString kSizeKey = QStringLiteral("RoomPlan/size");
const QSize kFirstSize(760, 520);

QSettings Settings() { return PlanSettings(); }

bool SameResults(const ResultTexts& a, const ResultTexts& b)
{
    for (std::size_t place = 0; place < ResultTexts::kPlaceCount; ++place) {
        if (a[place] != b[place])
            return false;
    }
    return true;
}

}  // namespace

RoomPlanWindow::RoomPlanWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), units_(new QButtonGroup(this)), view_(new RoomPlanView(this)), notes_(new QLabel(this))
{
    PresentInRole<RoomPlanWindow, QAccessible::Window>();
    setObjectName(QStringLiteral("RoomPlan"));
    setWindowTitle(tr("Room Plan"));
    setAttribute(Qt::WA_DeleteOnClose);

    // Two radio buttons rather than a list: a screen reader says which is chosen, and says it
    // again when the arrow keys choose the other, where Qt's combo box tells it neither.
    auto* unitsBox = new QGroupBox(tr("Units"), this);
    unitsBox->setObjectName(QStringLiteral("Units"));
    unitsBox->setFlat(true);
    auto* unitsRow = new QHBoxLayout(unitsBox);
    for (const auto& [name, caption, units] :
         {std::tuple{"FeetAndInches", tr("&Feet and inches"), LengthUnits::FeetAndInches},
          std::tuple{"Metric", tr("&Metres and centimetres"), LengthUnits::Metric}}) {
        auto* choice = new QRadioButton(caption, unitsBox);
        choice->setObjectName(QString::fromLatin1(name));
        choice->setChecked(units == PlanLengthUnits());
        units_->addButton(choice, static_cast<int>(units));
        unitsRow->addWidget(choice);
    }
    unitsRow->addStretch();
    connect(units_, &QButtonGroup::idToggled, this, [this](int /*id*/, bool checked) {
        if (checked)
            unitsChosen();
    });

    notes_->setObjectName(QStringLiteral("PlanNotes"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    notes_->setFocusPolicy(Qt::StrongFocus);  // a screen reader reaches the notes by Tab
    auto* legend = new QLabel(PlanWording::legend(), this);
    legend->setObjectName(QStringLiteral("PlanLegend"));
    legend->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(unitsBox);
    layout->addWidget(view_, 1);
    layout->addWidget(notes_);
    layout->addWidget(legend);

    // Tab goes as the eye does, top to bottom; the window opens on the plan, whose description
    // a screen reader says first.
    QWidget::setTabOrder(units_->buttons().constLast(), view_);
    QWidget::setTabOrder(view_, notes_);
    view_->setFocus();

    resize(Settings().value(kSizeKey, kFirstSize).toSize().expandedTo(minimumSizeHint()));
}

RoomPlanWindow::~RoomPlanWindow() = default;

bool RoomPlanWindow::wasOpen() { return Settings().value(kOpenKey, false).toBool(); }

void RoomPlanWindow::closeWithItsResults()
{
    keepRememberedOpen_ = true;
    close();
}

void RoomPlanWindow::showEvent(QShowEvent* event)
{
    Settings().setValue(kOpenKey, true);
    QWidget::showEvent(event);
}

void RoomPlanWindow::closeEvent(QCloseEvent* event)
{
    QSettings settings = Settings();
    settings.setValue(kSizeKey, size());
    if (!keepRememberedOpen_)
        settings.setValue(kOpenKey, false);
    QWidget::closeEvent(event);
}

void RoomPlanWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        Settings().setValue(kSizeKey, size());
}

void RoomPlanWindow::showResults(const EntryTexts& entries, const ResultTexts& shown)
{
    if (lastEntries_ && lastShown_ && *lastEntries_ == entries && SameResults(*lastShown_, shown))
        return;
    lastEntries_ = entries;
    lastShown_ = shown;
    if (std::optional<RoomPlan> plan = MakeRoomPlan(entries, shown)) {
        plan_ = std::move(plan);
        redraw();
        return;
    }
    notes_->setText(plan_ ? tr("The plan shows the last room that could be drawn: an entry or a result is not a "
                               "number yet.")
                          : tr("The plan is drawn once every entry and result is a number."));
}

void RoomPlanWindow::unitsChosen()
{
    RememberPlanLengthUnits(static_cast<LengthUnits>(units_->checkedId()));
    redraw();
}

void RoomPlanWindow::redraw()
{
    if (!plan_)
        return;
    const auto units = static_cast<LengthUnits>(units_->checkedId());
    const PlanWording wording(units, QLocale().decimalPoint().front());
    view_->setPlan(*plan_, wording);
    QStringList sentences;
    for (const PlanMisfit& misfit : plan_->misfits)
        sentences << wording.misfit(misfit);
    notes_->setText(sentences.isEmpty() ? tr("Everything fits the room.") : sentences.join(u' '));
}

}  // namespace sonavista::ui
