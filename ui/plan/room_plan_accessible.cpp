// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/plan/room_plan_accessible.h"

#include "ui/plan/room_plan_view.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace sonavista::ui {

namespace {

std::size_t ThingCount(const RoomPlanView* view)
{
    return view != nullptr && view->plan() ? view->plan()->things.size() : 0;
}

class PlanThingAccessible : public QAccessibleInterface {
public:
    PlanThingAccessible(RoomPlanView* view, std::size_t index) : view_(view), index_(index) {}

    bool isValid() const override { return index_ < ThingCount(view_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ != nullptr ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = view_ == nullptr || !view_->isVisible();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const RoomPlan& plan = *view_->plan();
        const PlacedThing& thing = plan.things[index_];
        switch (t) {
        case QAccessible::Name: return PlanWording::name(thing.place);
        case QAccessible::Description: return view_->wording().whereItStands(plan, thing);
        default: return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = view_->thingRect(view_->plan()->things[index_].place).toAlignedRect();
        return QRect(view_->mapToGlobal(local.topLeft()), local.size());
    }

private:
    QPointer<RoomPlanView> view_;
    std::size_t index_;
};

class RoomPlanViewAccessible : public QAccessibleWidget {
public:
    explicit RoomPlanViewAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Canvas) {}

    ~RoomPlanViewAccessible() override
    {
        for (const QAccessible::Id id : children_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return static_cast<int>(ThingCount(view())); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (children_.size() <= static_cast<std::size_t>(index)) {
            auto* thing = new PlanThingAccessible(view(), children_.size());
            children_.push_back(QAccessible::registerAccessibleInterface(thing));
        }
        return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (QAccessible::accessibleInterface(children_[i]) == child)
                return static_cast<int>(i);
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface* thing = child(i); thing->rect().contains(x, y))
                return thing;
        }
        return nullptr;
    }

private:
    RoomPlanView* view() const { return static_cast<RoomPlanView*>(widget()); }

    mutable std::vector<QAccessible::Id> children_;
};

QAccessibleInterface* RoomPlanFactory(const QString& /*className*/, QObject* object)
{
    auto* view = qobject_cast<RoomPlanView*>(object);
    return view != nullptr ? new RoomPlanViewAccessible(view) : nullptr;
}

}  // namespace

void InstallRoomPlanAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(RoomPlanFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace sonavista::ui
