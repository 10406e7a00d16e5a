#include "ui/common/design_controls.h"

#include "ui/common/design_font.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace sonavista::ui {

QLabel* MakeLabel(const LabelDesign& design, QWidget* parent)
{
    auto* label = new QLabel(design.caption, parent);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setGeometry(design.rect.toPixels());
    label->setFont(DesignFont(design.fontPoints));
    label->setWordWrap(true);
    label->setAlignment((design.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, design.textColour);
    palette.setColor(QPalette::Window, colour::kBlack);
    label->setPalette(palette);
    label->setAutoFillBackground(design.opaque);
    return label;
}

void MakeLabels(std::span<const LabelDesign> designs, QWidget* parent)
{
    for (const LabelDesign& design : designs)
        MakeLabel(design, parent);
}

QLabel* MakePicture(const char* name, const TwipsRect& rect, const QString& resource, bool stretched,
                    QWidget* parent)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setGeometry(rect.toPixels());
    QPixmap pixmap(resource);
    if (stretched) {
        // Scaled once here rather than on every paint, and without keeping the original.
        const qreal ratio = qApp->devicePixelRatio();
        pixmap = pixmap.scaled(picture->size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    button->setPalette(palette);
    return button;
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
