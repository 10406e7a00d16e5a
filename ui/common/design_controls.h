// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#pragma once

// Controls are built from tables that read like the window's design: one row a label.

#include "ui/common/twips.h"

#include <QColor>
#include <QString>

#include <span>

class QLabel;
class QPushButton;
class QWidget;

namespace sonavista::ui {

namespace colour {
inline const QColor kBlack{0, 0, 0};
inline const QColor kGreen{0, 255, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kBlue{0, 0, 255};
inline const QColor kDarkBlue{0, 0, 192};
inline const QColor kDarkRed{192, 0, 0};
inline const QColor kSilver{192, 192, 192};
}  // namespace colour

// Captions and accessible words in the tables are the English source texts, marked with
// QT_TRANSLATE_NOOP in the window class's translation context; they are translated as the
// control is made, once the translators are installed (a table is built before them).
struct LabelDesign {
    const char* name;  // the objectName, e.g. "Label2(3)"
    TwipsRect rect;
    const char* caption;  // English source text; nullptr for a label whose text is its own
    QColor textColour;
    double fontPoints;
    bool opaque = true;  // an opaque label fills its box with black first
    bool centred = false;
};

// A label that wraps at word boundaries inside its box and cuts off what does not fit below,
// its caption translated in `context`.
QLabel* MakeLabel(const LabelDesign& design, const char* context, QWidget* parent);
// The same for a label of a class of its own, already made, showing `text`.
void ApplyLabelDesign(const LabelDesign& design, const QString& text, QLabel* label);

void MakeLabels(std::span<const LabelDesign> designs, const char* context, QWidget* parent);

// A picture view: natural size, or stretched to its box. A screen scaled beyond 1 gets the
// picture's twice-as-dense twin, name@2x.ext, where there is one.
QLabel* MakePicture(const char* name, const TwipsRect& rect, const QString& resource, bool stretched,
                    QWidget* parent);

// A push button with a green face, its caption in the toolkit's button text colour (black
// where that colour would hardly stand out from the green) and Tahoma 12 bold. It is never a
// default button: Enter in an entry does not press it.
QPushButton* MakeGreenButton(const char* name, const TwipsRect& rect, const QString& caption, QWidget* parent);

// What a screen reader says of a control beyond its caption: pictures and buttons need words.
struct AccessibleDesign {
    const char* control;  // the objectName
    const char* name;     // empty: the control's own caption
    const char* description;
};

// Names and descriptions translated in `context`.
void ApplyAccessibleDesigns(std::span<const AccessibleDesign> designs, const char* context, const QWidget* window);

// A top-level window with a black client area of a fixed size in twips.
void SetUpFixedWindow(QWidget* window, const char* name, int widthTwips, int heightTwips);

}  // namespace sonavista::ui
