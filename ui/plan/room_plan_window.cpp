// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/plan/room_plan_window.h"

#include "ui/common/accessible_role.h"
#include "ui/plan/length_units_setting.h"
#include "ui/plan/plan_wording.h"
#include "ui/plan/room_plan_view.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QVBoxLayout>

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
    : QWidget(parent, Qt::Window), view_(new RoomPlanView(this)), units_(new QComboBox(this)), notes_(new QLabel(this))
{
    PresentInRole<RoomPlanWindow, QAccessible::Window>();
    setObjectName(QStringLiteral("RoomPlan"));
    setWindowTitle(tr("Room Plan"));
    setAttribute(Qt::WA_DeleteOnClose);

    units_->setObjectName(QStringLiteral("Units"));
    units_->addItem(tr("Feet and inches"), QVariant::fromValue(static_cast<int>(LengthUnits::FeetAndInches)));
    units_->addItem(tr("Metres and centimetres"), QVariant::fromValue(static_cast<int>(LengthUnits::Metric)));
    units_->setCurrentIndex(PlanLengthUnits() == LengthUnits::Metric ? 1 : 0);
    auto* unitsCaption = new QLabel(tr("&Units:"), this);
    unitsCaption->setBuddy(units_);
    connect(units_, &QComboBox::currentIndexChanged, this, &RoomPlanWindow::unitsChosen);

    notes_->setObjectName(QStringLiteral("PlanNotes"));
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    notes_->setFocusPolicy(Qt::StrongFocus);  // a screen reader reaches the notes by Tab
    auto* legend = new QLabel(
        tr("Filled squares: the speakers. Outlined squares (RL 2, RR 2): the rear speakers' places where a side "
           "wall has an opening (Result 2). A Quad set uses the same places without the centre speaker and the "
           "subwoofer; the subwoofer may stand anywhere in the room."),
        this);
    legend->setObjectName(QStringLiteral("PlanLegend"));
    legend->setWordWrap(true);

    auto* unitsRow = new QHBoxLayout;
    unitsRow->addWidget(unitsCaption);
    unitsRow->addWidget(units_);
    unitsRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(unitsRow);
    layout->addWidget(view_, 1);
    layout->addWidget(notes_);
    layout->addWidget(legend);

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
    RememberPlanLengthUnits(static_cast<LengthUnits>(units_->currentData().toInt()));
    redraw();
}

void RoomPlanWindow::redraw()
{
    if (!plan_)
        return;
    const auto units = static_cast<LengthUnits>(units_->currentData().toInt());
    const PlanWording wording(units, QLocale().decimalPoint().front());
    view_->setPlan(*plan_, wording);
    QStringList sentences;
    for (const PlanMisfit& misfit : plan_->misfits)
        sentences << wording.misfit(misfit);
    notes_->setText(sentences.isEmpty() ? tr("Everything fits the room.") : sentences.join(u' '));
}

}  // namespace sonavista::ui
