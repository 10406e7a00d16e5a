// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/common/design_controls.h"

#include "ui/common/design_font.h"
#include "ui/common/legible_colour.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace sonavista::ui {

namespace {

// QPixmap reads only the file it is named; it never looks for a denser twin. Every picture is
// also drawn at twice its resolution as name@2x.ext, which a screen scaled beyond 1 gets
// instead. Qt reads the "@2x" in that name as two device pixels to a logical one.
QPixmap LoadPicture(const QString& resource, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        const qsizetype dot = resource.lastIndexOf(u'.');
        const QString dense = resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
        if (QFile::exists(dense))
            return QPixmap(dense);
    }
    return QPixmap(resource);
}

}  // namespace

QLabel* MakeLabel(const LabelDesign& design, const char* context, QWidget* parent)
{
    auto* label = new QLabel(parent);
    ApplyLabelDesign(design, QCoreApplication::translate(context, design.caption), label);
    return label;
}

void ApplyLabelDesign(const LabelDesign& design, const QString& text, QLabel* label)
{
    // Plain text first: a new format sets the text again, and each setting is told to
    // screen readers.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setGeometry(design.rect.toPixels());
    label->setFont(DesignFont(design.fontPoints));
    label->setWordWrap(true);
    label->setAlignment((design.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, design.textColour);
    palette.setColor(QPalette::Window, colour::kBlack);
    label->setPalette(palette);
    label->setAutoFillBackground(design.opaque);
}

void MakeLabels(std::span<const LabelDesign> designs, const char* context, QWidget* parent)
{
    for (const LabelDesign& design : designs)
        MakeLabel(design, context, parent);
}

QLabel* MakePicture(const char* name, const TwipsRect& rect, const QString& resource, bool stretched,
                    QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(rect.toPixels());
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pixmap = LoadPicture(resource, ratio);
    const QSize shown = stretched ? picture->size() : pixmap.deviceIndependentSize().toSize();
    if (stretched || pixmap.size() != shown * ratio) {
        // Scaled once here rather than on every paint, and without keeping the original.
        pixmap = pixmap.scaled(shown * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap.setDevicePixelRatio(ratio);
    }
    picture->setPixmap(pixmap);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QPushButton* MakeGreenButton(const char* name, const TwipsRect& rect, const QString& caption, QWidget* parent)
{
    constexpr double kButtonPoints = 12;
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect.toPixels());
    button->setFont(DesignFont(kButtonPoints));
    button->setAutoDefault(false);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour::kGreen);
    // A dark desktop theme gives white captions, which vanish on the light green face.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText,
                         LegibleCaptionColour(palette.color(group, QPalette::ButtonText), colour::kGreen));
    }
    button->setPalette(palette);
    return button;
}

void ApplyAccessibleDesigns(std::span<const AccessibleDesign> designs, const char* context, const QWidget* window)
{
    for (const AccessibleDesign& design : designs) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(design.control));
        Q_ASSERT_X(control != nullptr, "ApplyAccessibleDesigns", design.control);
        if (control == nullptr)
            continue;
        if (*design.name != '\0')
            control->setAccessibleName(QCoreApplication::translate(context, design.name));
        control->setAccessibleDescription(*design.description == '\0'
                                              ? QString()
                                              : QCoreApplication::translate(context, design.description));
    }
}

void SetUpFixedWindow(QWidget* window, const char* name, int widthTwips, int heightTwips)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour::kBlack);
    palette.setColor(QPalette::WindowText, colour::kGreen);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

}  // namespace sonavista::ui
