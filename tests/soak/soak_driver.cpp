// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "soak_driver.h"

#include "model/entry_reading.h"
#include "model/numeric_text.h"
#include "ui/common/window_timer.h"
#include "ui/common/twips.h"
#include "ui/measurement/banner_position.h"
#include "ui/measurement/measurement_window.h"
#include "ui/test_sound/clip_hand_over.h"
#include "ui/results/results_window.h"
#include "ui/startup/splash_window.h"
#include "ui/startup/window_registry.h"
#include "ui/window_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <chrono>

namespace sonavista::soak {

using ui::testing::Child;
using ui::testing::FlushClosedWindows;

namespace {

// An entry's index here is its index in expected_.entries and handles_.entries as well, and
// checkEntries lists the fields the program reads in the same order, so the lists must be
// reordered together.
const char* const kEntryNames[ExpectedProgram::kEntryCount] = {"Text1", "Text2", "Text3", "Text4", "Text5"};

// The measurement window's tab chain, and where each entry and Configure sit in it.
const char* const kTabChain[] = {"Text1", "Text2", "Command1", "Text3", "Text4", "Text5"};
// Tab steps are counted modulo this length and the result indexes kTabChain, so it must equal that
// array's element count.
constexpr int kTabChainLength = 6;
// Place 2 is left out because Configure sits there. The third entry, index 2, is therefore at
// place 3.
constexpr int kEntryChainPlace[ExpectedProgram::kEntryCount] = {0, 1, 3, 4, 5};
constexpr int kConfigureChainPlace = 2;

// The inverse of kEntryChainPlace: place 4 is found at index 3 and gives entry 3, while
// Configure's place 2 is not in the array and gives -1. Callers must test for -1 before indexing
// with the result.
int EntryAtChainPlace(int place)
{
    const int* found = std::find(std::begin(kEntryChainPlace), std::end(kEntryChainPlace), place);
    return found == std::end(kEntryChainPlace) ? -1 : static_cast<int>(found - std::begin(kEntryChainPlace));
}

// The entries take texts of any length; the soak keeps to this many characters so that its
// thousands of steps stay quick, and an entry must always hold exactly what was put into it.
constexpr qsizetype kLongestEntryChars = 30'000;

// Between two user steps up to 400 ticks of the 16 ms clock pass: six and a half seconds,
// enough for the start-up timer's five.
constexpr int kMostClockTicksBetweenSteps = 400;
// The seconds a user takes to read and answer the error box.
constexpr int kMostClockTicksWhileBoxShown = 120;
// Windows are painted, as the event loop would between timer wake-ups, every so many ticks.
constexpr int kClockTicksBetweenPaints = 64;

// This is how much older tickStartupWhenDue makes the measurement window on each tick. No real
// time is waited for.
constexpr int kClockMs = ui::timer_rates::kGranularityMs;
constexpr int kStartupMs = ui::timer_rates::kStartupMs;

constexpr int kRecentActionsKept = 40;

const int kBannerStartX = ui::TwipsToPixels(ui::BannerPosition::kStartTwips);
const int kBannerRestartX = ui::TwipsToPixels(ui::BannerPosition::kRestartTwips);
// The wrap limit plus one whole step is still accepted, so a banner that has just stepped past the
// limit does not fail the check in tickBanner.
const int kBannerLowestX = ui::TwipsToPixels(ui::BannerPosition::kWrapLimitTwips + ui::BannerPosition::kStepTwips);

// How a text appears in the log of steps: a long one by its start and its length.
QString Shown(const QString& text)
{
    // A text of exactly 40 UTF-16 units is shown whole; one of 41 is cut to its first 40 and
    // followed by its length.
    constexpr qsizetype kShownChars = 40;
    if (text.size() <= kShownChars)
        return u'"' + text + u'"';
    return QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(kShownChars)).arg(text.size());
}

// Decides which outcome configurePressed demands, a results window or an error box. It asks the
// same entry rule that the model declares, so this is a check of the windows, not of the rule.
bool IsNumeric(const QString& entry) { return IsEntryText(entry.toStdString()); }

// A value label's text must be one NumberToText wrote: it reads back as a finite number and
// is written again unchanged. "0" is such a text; "inf", "nan" and "" are not.
bool IsWrittenNumber(const std::string& text)
{
    // The order matters: only a text already known to be numeric is converted. A text that reads
    // as a number but is spelled differently from what NumberToText writes is refused.
    return IsNumericText(text) && NumberToText(TextToNumber(text)) == text;
}

// What Backspace at the end and Delete at the start take away: one character, or both
// halves of a character outside the Basic Multilingual Plane.
void RemoveLastCharacter(QString& text)
{
    // Backspace in an empty field changes nothing, and back() may not be called on an empty
    // string.
    if (text.isEmpty())
        return;
    // A QString holds UTF-16 units, so "a" followed by an emoji has size 3 and loses two units,
    // leaving "a". A lone surrogate is no pair and goes as one unit.
    const bool pair = text.size() >= 2 && text.back().isLowSurrogate() && text[text.size() - 2].isHighSurrogate();
    text.chop(pair ? 2 : 1);
}

void RemoveFirstCharacter(QString& text)
{
    if (text.isEmpty())
        return;
    // The mirror of RemoveLastCharacter: here the high half must come first and the low half
    // second for both to go.
    const bool pair = text.size() >= 2 && text.front().isHighSurrogate() && text[1].isLowSurrogate();
    text.remove(0, pair ? 2 : 1);
}

// Asks for the window to become the active one, as a click on it would, and lets it happen.
void BringToFront(QWidget* window)
{
    // Activation may arrive as an event, so the queue is run before the caller sends clicks or
    // keys that depend on it.
    window->activateWindow();
    QCoreApplication::processEvents();
}

}  // namespace

// The callback runs inside an error box's modal loop and advances the clock by 0 to 120 ticks, so
// banner, refresh and start-up ticks also happen while a box is open. It uses members that are
// initialised after answerer_, which is fine because it is only stored here. texts_ is built from
// random_, so random_ must stay declared before it.
SoakDriver::SoakDriver(std::uint64_t seed)
    : random_(seed), answerer_([this](QMessageBox&) { advance(below(kMostClockTicksWhileBoxShown + 1)); })
{
    QFile clip(ui::ClipHandOver::kClipResourcePath);
    // The embedded clip's size is the reference for the copy handed to the desktop and for the one
    // left on disk after a program ends. It is read before the first program starts.
    clipBytes_ = clip.size();
    startProgram();
}

SoakDriver::~SoakDriver()
{
    // The registry goes first, and the flush then runs while the driver's other members are still
    // alive. The programEnded handler may still touch endsSeen_ during this, so neither call can
    // be left to member destruction order.
    registry_.reset();
    FlushClosedWindows();
}

void SoakDriver::note(const QString& action)
{
    // Dropping the oldest line at 40 keeps the report short and the log from growing, which would
    // otherwise disturb the memory figures of a long run.
    if (recentActions_.size() == kRecentActionsKept)
        recentActions_.removeFirst();
    // One step number can appear twice, for instance when closing the last window is followed by
    // the note that the program ended.
    recentActions_.append(QStringLiteral("step %1: %2").arg(stepIndex_).arg(action));
}

void SoakDriver::fail(const QString& what)
{
    // Later failures are often consequences of the first, so they are dropped. The stored text
    // starts with the step number and so is never empty, which is what failed() relies on.
    if (failure_.isEmpty())
        failure_ = QStringLiteral("step %1: %2").arg(stepIndex_).arg(what);
}

void SoakDriver::noteUnexpectedMessage(const QString& message) { fail(QStringLiteral("Qt said: ") + message); }

// Meant to be read once failed() is true; before that the part after FAILED is empty.
QString SoakDriver::failureReport() const
{
    return QStringLiteral("the last steps:\n  ") + recentActions_.join(QStringLiteral("\n  ")) +
           QStringLiteral("\nFAILED at ") + failure_;
}

// --- Programs and windows ---

void SoakDriver::startProgram()
{
    registry_ = std::make_unique<ui::WindowRegistry>();
    // The registry is also the connection's context, so the connection ends with it and the next
    // program's signal is counted once. endsSeen_ itself is not reset: it runs on across programs,
    // as expected_.programEnds does.
    QObject::connect(registry_.get(), &ui::WindowRegistry::programEnded, registry_.get(), [this] { ++endsSeen_; });
    // Each of the soak's clicks is meant: an hour passes between them, so none joins a burst.
    registry_->clipHandOver().setClock([time = std::chrono::steady_clock::time_point()]() mutable {
        // The lambda keeps its own time point and moves it on at each call: the first call returns
        // one hour after the clock's epoch, the second two hours. A new program gets a new lambda
        // and starts over.
        return time += std::chrono::hours(1);
    });
    ui::testing::StartWindows(*registry_);
    // Only what belongs to one program is set back. The totals in expected_, such as messageBoxes
    // and handOvers, keep counting over the whole run.
    expected_.resultsExists = false;
    measurementWindowMade();
    // The old program's windows are gone, so the QPointers to them read null and the new windows
    // are picked up here.
    refreshHandles();
    if (handles_.measurement == nullptr || handles_.bannerLabel == nullptr)
        fail(QStringLiteral("start made no measurement window with its banner"));
}

// Called from afterClose once the last window is closed and the end has been signalled. It checks
// what the program leaves behind, measures memory while no program runs, and starts the next one.
void SoakDriver::endProgram()
{
    // Closed windows may still await deletion; without the flush they would be counted as
    // leftovers.
    FlushClosedWindows();
    const QWidgetList left = QApplication::topLevelWidgets();
    if (!left.isEmpty())
        fail(QStringLiteral("%1 windows outlive the program, the first \"%2\"")
                 .arg(left.size())
                 .arg(left.first()->objectName()));
    // The path has to be fetched now, because the hand-over object belongs to the registry that
    // the next statement destroys.
    const QString folder = registry_->clipHandOver().folderPath();
    registry_.reset();
    // Players may still read the clip after the program ends: it stays, whole, and alone.
    if (!folder.isEmpty()) {
        // Hidden files and subfolders are listed too, so a forgotten temporary file makes the list
        // differ from the single expected name. The size comparison then catches a truncated clip.
        const QStringList inFolder = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        if (inFolder != QStringList{ui::ClipHandOver::kClipName} ||
            QFileInfo(QDir(folder).filePath(ui::ClipHandOver::kClipName)).size() != clipBytes_)
            fail(QStringLiteral("the program left %1 in the clip's folder").arg(inFolder.join(QStringLiteral(", "))));
    }
    ++programsEnded_;
    memoryBetweenPrograms_ = MeasureMemory();
    note(QStringLiteral("the program ended; start it again"));
    // The step that closed the last window goes on after this returns, so its clock ticks and
    // checks already apply to the new program.
    startProgram();
}

// Sets the expectations for a fresh measurement window, both at program start and when a refresh
// tick brings the window back. It is hidden, holds "0" in each entry, has its focus on the first
// one, and the splash is on screen again.
void SoakDriver::measurementWindowMade()
{
    ++windowsMade_;
    expected_.measurementExists = true;
    expected_.measurementShown = false;
    expected_.entries.fill(QStringLiteral("0"));
    expected_.focus = 0;
    // The start-up period is counted from the window's making, so a window brought back later
    // waits a full period before it is shown.
    expected_.measurementAgeMs = 0;
    expected_.splashExists = true;
    expected_.splashShown = true;
}

void SoakDriver::refreshHandles()
{
    // Looking children up by name is done only when the window has changed. The stored handle is a
    // QPointer that turns null when its window is destroyed, so a new window at the same address
    // is still recognised as new.
    ui::MeasurementWindow* measurement = registry_->existingMeasurementWindow();
    if (measurement != handles_.measurement) {
        handles_.measurement = measurement;
        handles_.startup = Child<ui::WindowTimer>(measurement, "Timer1");
        handles_.banner = Child<ui::WindowTimer>(measurement, "Timer2");
        handles_.bannerLabel = Child(measurement, "Label4");
        handles_.configure = Child(measurement, "Command1");
        for (int i = 0; i < ExpectedProgram::kEntryCount; ++i)
            handles_.entries[static_cast<std::size_t>(i)] = Child<QLineEdit>(measurement, kEntryNames[i]);
        // tickBanner allows a move of one pixel from this value, so it must be taken afresh from
        // the new window; the old window's last position would fail the first tick.
        lastBannerX_ = handles_.bannerLabel != nullptr ? handles_.bannerLabel->x() : 0;
        if (measurement != nullptr && lastBannerX_ != kBannerStartX)
            fail(QStringLiteral("a new measurement window's banner starts at x %1").arg(lastBannerX_));
    }
    ui::ResultsWindow* results = registry_->existingResultsWindow();
    if (results != handles_.results) {
        handles_.results = results;
        handles_.refresh = Child<ui::WindowTimer>(results, "Timer1");
        for (std::size_t place = 0; place < handles_.valueLabels.size(); ++place) {
            // The ten labels are named "Label1(0)" to "Label1(9)", so the place in the array is
            // the number in the name.
            const QByteArray name = "Label1(" + QByteArray::number(static_cast<int>(place)) + ')';
            handles_.valueLabels[place] = Child<QLabel>(results, name.constData());
        }
    }
}

// --- User steps ---

void SoakDriver::step()
{
    // Raised first, so that every note and failure of this step carries its number.
    ++stepIndex_;
    struct Choice {
        void (SoakDriver::*action)();
        int weight;
        bool available;
    };
    // User input is offered only while the window is on screen. Once closed, or while it waits
    // behind the splash, its seven actions have no share in the draw.
    const bool measurementShown = expected_.measurementExists && expected_.measurementShown;
    const Choice choices[] = {
        {&SoakDriver::typeIntoEntry, 24, measurementShown},
        {&SoakDriver::pasteIntoEntry, 10, measurementShown},
        {&SoakDriver::deleteInEntry, 10, measurementShown},
        {&SoakDriver::tabAndType, 8, measurementShown},
        {&SoakDriver::pressConfigure, 16, measurementShown},
        {&SoakDriver::enterMeasurementsAndConfigure, 6, measurementShown},
        {&SoakDriver::closeMeasurementWindow, 2, measurementShown},
        {&SoakDriver::closeResultsWindow, 3, expected_.resultsExists},
        {&SoakDriver::testSound, 2, expected_.resultsExists},
        {&SoakDriver::keyOnSplash, 2, expected_.splashShown},
        {&SoakDriver::waitOnly, 3, true},
    };
    // Weights are shares of what is available now. With only the measurement window on screen they
    // add up to 79, with the results window as well to 84. Waiting is always available, so the
    // total is at least 3 and below() gets a valid bound.
    int total = 0;
    for (const Choice& choice : choices)
        total += choice.available ? choice.weight : 0;
    // With a total of 79 and a pick of 35, typing takes off 24 and leaves 11, pasting takes off 10
    // and leaves 1, and 1 is below deletion's 10, so deleteInEntry runs.
    int pick = below(total);
    for (const Choice& choice : choices) {
        if (!choice.available)
            continue;
        if (pick < choice.weight) {
            (this->*choice.action)();
            break;
        }
        pick -= choice.weight;
    }
    // After a failure the clock stands still, since the handles and expectations may no longer fit
    // the windows.
    if (!failed())
        advance(below(kMostClockTicksBetweenSteps + 1));
    // Deferred deletions and queued events must be done before checkAll, which counts the windows
    // that exist.
    FlushClosedWindows();
    QCoreApplication::processEvents();
    if (!failed())
        checkAll();
}

// The waiting itself is the advance() that follows each action in step().
void SoakDriver::waitOnly() { note(QStringLiteral("wait")); }

// The click may leave the cursor anywhere in the text, so callers follow it with End, Home or
// Ctrl+A before changing anything.
void SoakDriver::focusEntry(int entry)
{
    BringToFront(handles_.measurement);
    QTest::mouseClick(handles_.entries[static_cast<std::size_t>(entry)], Qt::LeftButton);
    expected_.focus = kEntryChainPlace[entry];
}

void SoakDriver::typeKeys(QWidget* target, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Both halves of a surrogate pair go out in one key event, as an input method would
        // deliver the character, and the index then skips the second half. A lone surrogate is
        // sent alone.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        i += pair ? 1 : 0;
        const char16_t unit = character[0].unicode();
        // asciiToKey knows only ASCII. For other characters the event's text carries the input and
        // the key code is unknown.
        const Qt::Key key = unit < 0x80 ? QTest::asciiToKey(static_cast<char>(unit)) : Qt::Key_unknown;
        // Space presses a focused button, so it has to go through configurePressed to be counted
        // and checked. Other characters typed on Configure are expected to do nothing.
        if (target == handles_.configure && key == Qt::Key_Space) {
            configurePressed([&] { QTest::sendKeyEvent(QTest::Click, target, key, character, Qt::NoModifier); });
            continue;
        }
        QTest::sendKeyEvent(QTest::Click, target, key, character, Qt::NoModifier);
    }
}

void SoakDriver::typeIntoEntry()
{
    const int entry = below(ExpectedProgram::kEntryCount);
    QString& expected = expected_.entries[static_cast<std::size_t>(entry)];
    const QString text = texts_.typed();
    // The limit applies to appending only: with 29,990 characters in place, a text of 11 would
    // make 30,001, so it replaces the old text instead. The choice depends only on the random
    // draws and the expected text, so a seed repeats it.
    const bool append = chance(30) && expected.size() + text.size() <= kLongestEntryChars;
    const bool clearFirst = !append && chance(50);
    note(QStringLiteral("type %1 into %2 (%3)")
             .arg(Shown(text), kEntryNames[entry],
                  append ? QStringLiteral("after End") : clearFirst ? QStringLiteral("after Ctrl+A, Delete")
                                                                    : QStringLiteral("over Ctrl+A")));
    focusEntry(entry);
    QLineEdit* field = handles_.entries[static_cast<std::size_t>(entry)];
    if (append) {
        QTest::keyClick(field, Qt::Key_End);
        expected += text;
    } else {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Emptying first matters when the typed text is empty: the entry then ends empty, whereas
        // without it the selected old text stays, as no key ever replaces it.
        if (clearFirst) {
            QTest::keyClick(field, Qt::Key_Delete);
            expected.clear();
        }
        if (!text.isEmpty())
            expected = text;  // the first key replaces whatever is still selected
    }
    typeKeys(field, text);
}

void SoakDriver::pasteIntoEntry()
{
    const int entry = below(ExpectedProgram::kEntryCount);
    QString& expected = expected_.entries[static_cast<std::size_t>(entry)];
    const QString text = texts_.pasted();
    const bool append = chance(40) && expected.size() + text.size() <= kLongestEntryChars;
    note(QStringLiteral("paste %1 into %2 (%3)")
             .arg(Shown(text), kEntryNames[entry], append ? QStringLiteral("after End") : QStringLiteral("over Ctrl+A")));
    QGuiApplication::clipboard()->setText(text);
    focusEntry(entry);
    QLineEdit* field = handles_.entries[static_cast<std::size_t>(entry)];
    // One key click serves both cases: plain End puts the cursor behind the text, Ctrl+A selects
    // it so that the paste replaces it.
    QTest::keyClick(field, append ? Qt::Key_End : Qt::Key_A, append ? Qt::NoModifier : Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    // Unlike typing, pasting an empty text over a selection still removes the selection, so the
    // expected text is set without a test for empty.
    expected = append ? expected + text : text;
}

void SoakDriver::deleteInEntry()
{
    const int entry = below(ExpectedProgram::kEntryCount);
    QString& expected = expected_.entries[static_cast<std::size_t>(entry)];
    focusEntry(entry);
    QLineEdit* field = handles_.entries[static_cast<std::size_t>(entry)];
    // From 1 to 8 presses, often more than the text has characters. On "0", three Backspaces empty
    // the entry with the first and must change nothing with the other two.
    const int keys = below(8) + 1;
    switch (below(3)) {
    case 0:
        note(QStringLiteral("End, then Backspace %1 times in %2").arg(keys).arg(kEntryNames[entry]));
        QTest::keyClick(field, Qt::Key_End);
        for (int i = 0; i < keys; ++i) {
            QTest::keyClick(field, Qt::Key_Backspace);
            RemoveLastCharacter(expected);
        }
        break;
    case 1:
        note(QStringLiteral("Home, then Delete %1 times in %2").arg(keys).arg(kEntryNames[entry]));
        QTest::keyClick(field, Qt::Key_Home);
        for (int i = 0; i < keys; ++i) {
            QTest::keyClick(field, Qt::Key_Delete);
            RemoveFirstCharacter(expected);
        }
        break;
    default:
        note(QStringLiteral("Ctrl+A, Backspace in %1").arg(kEntryNames[entry]));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        expected.clear();
        break;
    }
}

void SoakDriver::tabAndType()
{
    const bool backwards = chance(25);
    const int tabs = below(7) + 1;
    // The extra space is an ordinary character in an entry, but if the focus lands on Configure it
    // presses the button.
    const QString text = texts_.typed() + (chance(30) ? QStringLiteral(" ") : QString());
    const bool returnAfter = chance(20);
    note(QStringLiteral("%1 %2 times, then type %3%4")
             .arg(backwards ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"))
             .arg(tabs)
             .arg(Shown(text), returnAfter ? QStringLiteral(" and Return") : QString()));
    BringToFront(handles_.measurement);
    for (int i = 0; i < tabs; ++i) {
        // Asked again on each turn, because the previous Tab has moved the focus.
        QWidget* focused = handles_.measurement->focusWidget();
        if (focused == nullptr) {
            fail(QStringLiteral("the measurement window has no focus to tab from"));
            return;
        }
        QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        // Going back one place is written as going forward five, which keeps the left side of %
        // from turning negative: from place 0, (0 + 5) % 6 is 5, the last entry.
        expected_.focus = (expected_.focus + (backwards ? kTabChainLength - 1 : 1)) % kTabChainLength;
    }
    QWidget* focused = handles_.measurement->focusWidget();
    // Leaving here keeps the text from being typed into a widget other than the one whose expected
    // text would be changed below.
    if (focused == nullptr || focused->objectName() != QLatin1String(kTabChain[expected_.focus])) {
        fail(QStringLiteral("Tab reached %1 where %2 was due")
                 .arg(focused == nullptr ? QStringLiteral("nothing") : focused->objectName(),
                      kTabChain[expected_.focus]));
        return;
    }
    // Tab selects all of an entry it enters, so the first typed key replaces the whole text.
    const int entry = EntryAtChainPlace(expected_.focus);
    // On Configure the entry is -1 and no expected text changes. An empty text presses no key, so
    // the selected old text stays.
    if (entry >= 0 && !text.isEmpty())
        expected_.entries[static_cast<std::size_t>(entry)] = text;
    typeKeys(focused, text);
    // Return is expected to change nothing. If it did press Configure, the box or window it
    // brought up would not match the expectations in checkAll.
    if (returnAfter)
        QTest::keyClick(focused, Qt::Key_Return);
}

void SoakDriver::pressConfigure()
{
    note(QStringLiteral("click Configure"));
    BringToFront(handles_.measurement);
    configurePressed([this] { QTest::mouseClick(handles_.configure, Qt::LeftButton); });
    // The click also moves the focus to the button, so the next Tab is counted from there.
    expected_.focus = kConfigureChainPlace;
}

void SoakDriver::enterMeasurementsAndConfigure()
{
    QStringList measurements;
    // All five texts are drawn before the first key, so the note can name the whole set ahead of
    // anything that may fail.
    for (int entry = 0; entry < ExpectedProgram::kEntryCount; ++entry)
        measurements << texts_.measurement();
    note(QStringLiteral("type the measurements %1, then click Configure").arg(measurements.join(QStringLiteral(", "))));
    for (int entry = 0; entry < ExpectedProgram::kEntryCount; ++entry) {
        focusEntry(entry);
        QLineEdit* field = handles_.entries[static_cast<std::size_t>(entry)];
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        typeKeys(field, measurements[entry]);
        expected_.entries[static_cast<std::size_t>(entry)] = measurements[entry];
    }
    BringToFront(handles_.measurement);
    configurePressed([this] { QTest::mouseClick(handles_.configure, Qt::LeftButton); });
    expected_.focus = kConfigureChainPlace;
}

// The press is passed in as a function so that a mouse click and a Space key get the same
// before-and-after comparison. All entries numeric means a visible results window and no box;
// otherwise exactly one box and an unchanged results window.
void SoakDriver::configurePressed(const std::function<void()>& press)
{
    ++configurePresses_;
    const bool numeric = std::all_of(expected_.entries.begin(), expected_.entries.end(), IsNumeric);
    // A QPointer, because the press could destroy the window; a plain pointer would then dangle,
    // while this one reads null and the comparison below fails as it should.
    const QPointer<ui::ResultsWindow> before = registry_->existingResultsWindow();
    // answered() counts over the whole run, so only the difference belongs to this press. The
    // answerer closes the box within press(), which therefore returns with the count already
    // raised.
    const int boxesBefore = answerer_.answered();
    press();
    const int boxes = answerer_.answered() - boxesBefore;
    ui::ResultsWindow* after = registry_->existingResultsWindow();
    if (numeric) {
        expected_.resultsExists = true;
        // An open results window must be reused, so only a press that found none adds to the
        // count.
        windowsMade_ += before == nullptr ? 1 : 0;
        if (boxes != 0)
            fail(QStringLiteral("%1 error boxes for numeric entries").arg(boxes));
        if (after == nullptr || !after->isVisible())
            fail(QStringLiteral("Configure with numeric entries left no results window on screen"));
        if (before != nullptr && after != before)
            fail(QStringLiteral("Configure replaced the open results window"));
    } else {
        ++expected_.messageBoxes;
        if (boxes != 1)
            fail(QStringLiteral("%1 error boxes for one press with an entry that is no number").arg(boxes));
        if (after != before)
            fail(QStringLiteral("Configure with an entry that is no number changed the results window"));
    }
    // The press may have made a results window, and checkValueLabels would skip or misread it with
    // the old handles.
    refreshHandles();
    checkValueLabels();
}

// If the results window is still open, its next refresh tick makes a new measurement window, which
// tickRefresh accounts for.
void SoakDriver::closeMeasurementWindow()
{
    note(QStringLiteral("close the measurement window"));
    handles_.measurement->close();
    expected_.measurementExists = false;
    expected_.measurementShown = false;
    afterClose();
}

void SoakDriver::closeResultsWindow()
{
    note(QStringLiteral("close the results window"));
    handles_.results->close();
    expected_.resultsExists = false;
    afterClose();
}

void SoakDriver::afterClose()
{
    // The closed window must be gone before the handles are looked up again.
    FlushClosedWindows();
    refreshHandles();
    const bool ends = !expected_.measurementExists && !expected_.resultsExists;
    expected_.programEnds += ends ? 1 : 0;
    // Checked in both directions: an end that is missing and one that comes too early. On a
    // mismatch the program is not torn down, as the real and expected state already disagree.
    if (endsSeen_ != expected_.programEnds) {
        fail(ends ? QStringLiteral("the program did not end with its last window")
                  : QStringLiteral("the program ended with a window left"));
        return;
    }
    if (ends)
        endProgram();
}

void SoakDriver::testSound()
{
    // Both ways of playing the clip must lead to exactly one hand-over.
    const bool doubleClickBox = chance(50);
    note(doubleClickBox ? QStringLiteral("double-click the clip's box") : QStringLiteral("click Test Sound"));
    BringToFront(handles_.results);
    if (doubleClickBox)
        QTest::mouseDClick(Child(handles_.results, "OLE1"), Qt::LeftButton);
    else
        QTest::mouseClick(Child(handles_.results, "Command1"), Qt::LeftButton);
    ++expected_.handOvers;
    // The count comes first because last() describes this click only if a request was really made.
    if (desktop_.requests() != expected_.handOvers) {
        fail(QStringLiteral("%1 hand-overs to the desktop where %2 were due")
                 .arg(desktop_.requests())
                 .arg(expected_.handOvers));
        return;
    }
    // The path is built from the current registry, so a clip handed over from an earlier program's
    // folder would be noticed.
    const QString clipPath = QDir(registry_->clipHandOver().folderPath()).filePath(ui::ClipHandOver::kClipName);
    if (desktop_.last().path != QFileInfo(clipPath).absoluteFilePath() || desktop_.last().bytes != clipBytes_)
        fail(QStringLiteral("the desktop was handed %1 of %2 bytes")
                 .arg(desktop_.last().path)
                 .arg(desktop_.last().bytes));
}

void SoakDriver::keyOnSplash()
{
    const Qt::Key keys[] = {Qt::Key_A, Qt::Key_7, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace};
    const Qt::Key key = keys[below(static_cast<int>(std::size(keys)))];
    note(QStringLiteral("press %1 on the splash").arg(QKeySequence(key).toString()));
    QTest::keyClick(registry_->existingSplashWindow(), key);
    FlushClosedWindows();
    // Any of these keys must remove the splash, not just hide it. The measurement window stays
    // hidden until its start-up timer comes due.
    expected_.splashExists = false;
    expected_.splashShown = false;
}

// --- The clock ---

void SoakDriver::advance(int clockTicks)
{
    // Runs after each action and, nested, while an error box is open. It stops at the first
    // failure, so a broken state is not ticked further.
    for (int tick = 1; tick <= clockTicks && !failed(); ++tick) {
        // Both 1 ms timers share one wake-up; which of them comes first depends on which
        // window was made first, so either order must do.
        const bool bannerFirst = chance(50);
        if (bannerFirst)
            tickBanner();
        tickRefresh();
        if (!bannerFirst)
            tickBanner();
        tickStartupWhenDue();
        // A wait of 130 ticks paints twice, after ticks 64 and 128; a wait shorter than 64 does
        // not paint at all here.
        if (tick % kClockTicksBetweenPaints == 0)
            QCoreApplication::processEvents();
    }
}

void SoakDriver::tickBanner()
{
    if (!expected_.measurementExists)
        return;
    handles_.banner->tick();
    const int x = handles_.bannerLabel->x();
    // Ten twips a tick are two thirds of a pixel: the banner moves left by one pixel or not
    // at all, or starts again beyond the right edge.
    if (x != lastBannerX_ && x != lastBannerX_ - 1 && x != kBannerRestartX)
        fail(QStringLiteral("the banner went from x %1 to %2 in one tick").arg(lastBannerX_).arg(x));
    if (x < kBannerLowestX || x > kBannerRestartX)
        fail(QStringLiteral("the banner is at x %1, outside %2 to %3").arg(x).arg(kBannerLowestX).arg(kBannerRestartX));
    // Stored even after a failed check, so each tick is compared with the one just before it.
    lastBannerX_ = x;
}

void SoakDriver::tickRefresh()
{
    if (!expected_.resultsExists)
        return;
    // Remembered before the tick, because a refresh without a measurement window is expected to
    // make one.
    const bool reopens = !expected_.measurementExists;
    handles_.refresh->tick();
    if (reopens) {
        // Reading the entries brings the measurement window back, hidden behind the splash.
        measurementWindowMade();
        // The new handles are needed at once: in this same clock tick the banner may still be due,
        // and it would otherwise be ticked through null pointers.
        refreshHandles();
        if (handles_.measurement == nullptr) {
            fail(QStringLiteral("the refresh did not bring the measurement window back"));
            return;
        }
    }
    // Checked on each tick rather than once a step, so a wrong value that the next refresh would
    // overwrite is still caught.
    checkValueLabels();
}

void SoakDriver::tickStartupWhenDue()
{
    if (!expected_.measurementExists)
        return;
    // The timer is due when the age enters a new period. With 16 ms ticks and five seconds, tick
    // 312 gives 4992 and period 0, tick 313 gives 5008 and period 1, so it fires on 313. The age
    // is not reset, so the next is due at 10,000 ms, on tick 625.
    const long long periodsBefore = expected_.measurementAgeMs / kStartupMs;
    expected_.measurementAgeMs += kClockMs;
    if (expected_.measurementAgeMs / kStartupMs == periodsBefore)
        return;
    handles_.startup->tick();
    expected_.measurementShown = true;
    // The splash is only hidden here; splashExists stays true, and checkWindows demands a hidden
    // splash from now on.
    expected_.splashShown = false;
}

// --- Checks ---

void SoakDriver::checkAll()
{
    checkWindows();
    checkEntries();
    checkValueLabels();
    // These totals cover the whole run, so a stray box, program end or hand-over that occurred
    // during the clock ticks, outside any action's own check, shows up here.
    if (answerer_.answered() != expected_.messageBoxes)
        fail(QStringLiteral("%1 error boxes where %2 were due").arg(answerer_.answered()).arg(expected_.messageBoxes));
    if (!answerer_.oddBox().isEmpty())
        fail(QStringLiteral("a message box said %1").arg(answerer_.oddBox()));
    if (QApplication::activeModalWidget() != nullptr)
        fail(QStringLiteral("a modal window stays open"));
    if (endsSeen_ != expected_.programEnds)
        fail(QStringLiteral("the program ended %1 times where %2 were due").arg(endsSeen_).arg(expected_.programEnds));
    if (desktop_.requests() != expected_.handOvers)
        fail(QStringLiteral("%1 hand-overs where %2 were due").arg(desktop_.requests()).arg(expected_.handOvers));
}

void SoakDriver::checkWindows()
{
    int measurementWindows = 0;
    int resultsWindows = 0;
    int splashWindows = 0;
    // Hidden windows are in this list too, so a window that was hidden and forgotten is counted.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        measurementWindows += qobject_cast<ui::MeasurementWindow*>(window) != nullptr ? 1 : 0;
        resultsWindows += qobject_cast<ui::ResultsWindow*>(window) != nullptr ? 1 : 0;
        splashWindows += qobject_cast<ui::SplashWindow*>(window) != nullptr ? 1 : 0;
    }
    const struct {
        const char* kind;
        int windows;
        const QWidget* registered;
        bool exists;
        bool shown;
    } kinds[] = {
        {"measurement", measurementWindows, registry_->existingMeasurementWindow(), expected_.measurementExists,
         expected_.measurementShown},
        {"results", resultsWindows, registry_->existingResultsWindow(), expected_.resultsExists, true},
        {"splash", splashWindows, registry_->existingSplashWindow(), expected_.splashExists, expected_.splashShown},
    };
    for (const auto& kind : kinds) {
        // Two sources must agree with the expectation: the windows Qt knows and the one the
        // registry holds. A second window of a kind fails the count even if the registry points to
        // only one.
        if (kind.windows != (kind.exists ? 1 : 0) || (kind.registered != nullptr) != kind.exists) {
            fail(QStringLiteral("%1 %2 windows, %3 registered, where %4 was due")
                     .arg(kind.windows)
                     .arg(kind.kind)
                     .arg(kind.registered != nullptr ? 1 : 0)
                     .arg(kind.exists ? 1 : 0));
        } else if (kind.exists && kind.registered->isVisible() != kind.shown) {
            fail(QStringLiteral("the %1 window is %2").arg(kind.kind, kind.shown ? "hidden" : "on screen"));
        }
    }
    // A window remembers its focus widget while it is hidden or inactive, so this holds behind the
    // splash as well.
    if (expected_.measurementExists && handles_.measurement != nullptr) {
        const QWidget* focused = handles_.measurement->focusWidget();
        if (focused == nullptr || focused->objectName() != QLatin1String(kTabChain[expected_.focus]))
            fail(QStringLiteral("the measurement window's focus is on %1 where %2 was due")
                     .arg(focused == nullptr ? QStringLiteral("nothing") : focused->objectName(),
                          kTabChain[expected_.focus]));
    }
}

void SoakDriver::checkEntries()
{
    if (!expected_.measurementExists || handles_.measurement == nullptr)
        return;
    const EntryTexts& read = handles_.measurement->entryTexts();
    // In the order of kEntryNames, since one index serves the names, the expected texts and these
    // fields.
    const std::string* const readFields[] = {&read.Text1, &read.Text2, &read.Text3, &read.Text4, &read.Text5};
    for (std::size_t i = 0; i < expected_.entries.size(); ++i) {
        const QString& expected = expected_.entries[i];
        const QString shown = handles_.entries[i]->text();
        // First the field must show what was put in, then the program must read what the field
        // shows. Testing in that order tells an input error from a reading error.
        if (shown != expected)
            fail(QStringLiteral("%1 shows %2 where %3 was put").arg(kEntryNames[i], Shown(shown), Shown(expected)));
        else if (*readFields[i] != expected.toStdString())
            fail(QStringLiteral("the program reads %1 as %2 where it shows %3")
                     .arg(kEntryNames[i], Shown(QString::fromStdString(*readFields[i])), Shown(expected)));
    }
}

void SoakDriver::checkValueLabels()
{
    if (!expected_.resultsExists || handles_.results == nullptr)
        return;
    const ResultTexts& kept = handles_.results->shownResults();
    for (std::size_t place = 0; place < handles_.valueLabels.size(); ++place) {
        const std::string shown = handles_.valueLabels[place]->text().toStdString();
        // A label that holds no properly written number is reported as such, before it is compared
        // with the text the window keeps for that place.
        if (!IsWrittenNumber(shown))
            fail(QStringLiteral("Label1(%1) shows \"%2\"").arg(place).arg(QString::fromStdString(shown)));
        else if (shown != kept[place])
            fail(QStringLiteral("Label1(%1) shows \"%2\" while the window holds \"%3\"")
                     .arg(place)
                     .arg(QString::fromStdString(shown), QString::fromStdString(kept[place])));
    }
}

}  // namespace sonavista::soak
