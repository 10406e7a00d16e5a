// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

namespace sonavista::ui {

// When the timers of one interval need the program woken, and how many ticks each is owed
// then. The running timers tick on one grid, origin + k * period, so timers that are due
// together share a wake-up; the first timer to join an empty plan sets the grid, and a timer's
// first tick never comes sooner than a whole period after it joins. A timer may rest: its next
// ticks change nothing the user sees, so they wake nobody and are delivered together with the
// tick after them, at that tick's time. A sleeping timer is owed nothing until it is woken. As
// with a periodic timer, ticks missed while the program was busy are dropped, not delivered
// late in a heap.
template <typename Key>
class TickPlan {
public:
    using Clock = std::chrono::steady_clock;

    explicit TickPlan(Clock::duration period) : period_(period) {}

    void join(Key key, Clock::time_point now)
    {
        if (members_.empty())
            origin_ = now;
        members_.push_back({key, firstTickAtOrAfter(now + period_)});
    }
    void leave(Key key)
    {
        std::erase_if(members_, [key](const Member& member) { return member.key == key; });
    }
    bool empty() const { return members_.empty(); }

    // The next `ticks` ticks ride with the one after them.
    void rest(Key key, int ticks)
    {
        if (Member* member = find(key); member != nullptr && ticks > 0) {
            member->due += ticks * period_;
            member->owed += ticks;
        }
    }
    void sleep(Key key)
    {
        if (Member* member = find(key))
            member->asleep = true;
    }
    void wake(Key key, Clock::time_point now)
    {
        if (Member* member = find(key); member != nullptr && member->asleep)
            *member = {key, firstTickAfter(now)};
    }

    // When the program must be woken next; none while every timer sleeps.
    std::optional<Clock::time_point> nextWake() const
    {
        std::optional<Clock::time_point> soonest;
        for (const Member& member : members_) {
            if (!member.asleep && (!soonest || member.due < *soonest))
                soonest = member.due;
        }
        return soonest;
    }

    // The timers due at `now`, each with the number of ticks it is owed, in the order they
    // joined; their plans move on to their next tick.
    std::vector<std::pair<Key, int>> takeDue(Clock::time_point now)
    {
        std::vector<std::pair<Key, int>> due;
        for (Member& member : members_) {
            if (member.asleep || member.due > now)
                continue;
            due.emplace_back(member.key, member.owed);
            member.owed = 1;
            member.due += period_;
            if (member.due <= now)
                member.due = firstTickAfter(now);
        }
        return due;
    }

private:
    struct Member {
        Key key;
        Clock::time_point due;
        int owed = 1;
        bool asleep = false;
    };

    Member* find(Key key)
    {
        const auto it = std::find_if(members_.begin(), members_.end(), [key](const Member& m) { return m.key == key; });
        return it == members_.end() ? nullptr : &*it;
    }

    Clock::time_point firstTickAfter(Clock::time_point now) const
    {
        if (now < origin_)
            return origin_;
        return origin_ + ((now - origin_) / period_ + 1) * period_;
    }

    Clock::time_point firstTickAtOrAfter(Clock::time_point time) const
    {
        const Clock::time_point after = firstTickAfter(time);
        return after - period_ >= time ? after - period_ : after;
    }

    Clock::time_point origin_{};
    Clock::duration period_;
    std::vector<Member> members_;
};

}  // namespace sonavista::ui
