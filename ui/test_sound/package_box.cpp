// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

#include "ui/test_sound/package_box.h"

#include "ui/common/design_font.h"
#include "ui/test_sound/clip_hand_over.h"

#include <QFontMetricsF>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QIconEngine>

#include <algorithm>

namespace sonavista::ui {

namespace {

// The icon view: a 32-pixel icon above the clip's name in Tahoma regular at 8.25 points
// (11 pixels), laid out at full size and then shrunk as one picture to fit the box.
constexpr qreal kIconPixels = 32;
constexpr int kSmallestIconPixels = 16;
constexpr qreal kGapPixels = 3;
constexpr qreal kMarginPixels = 4;
constexpr double kNamePoints = 8.25;

// A loudspeaker drawn in lines, sharp at any size and screen density, for desktops whose
// icon theme has no icon for sound files.
class SpeakerIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        constexpr qreal kGridUnits = 16;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / kGridUnits, rect.height() / kGridUnits);
        const QColor ink(64, 64, 64);
        painter->setPen(Qt::NoPen);
        painter->setBrush(ink);
        painter->drawRect(QRectF(1.5, 5.5, 3, 5));
        const QPointF cone[] = {{4.5, 5.5}, {8.5, 2}, {8.5, 14}, {4.5, 10.5}};
        painter->drawPolygon(cone, 4);
        painter->setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::RoundCap));
        painter->setBrush(Qt::NoBrush);
        constexpr int kSixteenthsPerDegree = 16;
        for (qreal radius : {3.0, 5.5})
            painter->drawArc(QRectF(8.5 - radius, 8 - radius, 2 * radius, 2 * radius), -45 * kSixteenthsPerDegree,
                             90 * kSixteenthsPerDegree);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new SpeakerIconEngine; }
};

QIcon TypeIcon()
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(ClipHandOver::kClipName, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("audio-x-generic"));
    if (icon.isNull())
        icon = QIcon(new SpeakerIconEngine);
    return icon;
}

}  // namespace

PackageBox::PackageBox(ClipHandOver& handOver, QWidget* parent)
    : QWidget(parent), handOver_(handOver), typeIcon_(TypeIcon())
{
    setObjectName(QStringLiteral("OLE1"));
    setToolTip(ClipHandOver::kClipName);
}

void PackageBox::open() { handOver_.open(); }

void PackageBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        open();
}

void PackageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);

    QFont nameFont = DesignFont(kNamePoints);
    nameFont.setBold(false);
    const QFontMetricsF metrics(nameFont);
    const qreal nameWidth = metrics.horizontalAdvance(ClipHandOver::kClipName);
    const QSizeF view(std::max(kIconPixels, nameWidth) + 2 * kMarginPixels,
                      kIconPixels + kGapPixels + metrics.height() + 2 * kMarginPixels);

    // The whole view shrinks by one factor, centred in the box.
    const qreal scale = std::min(width() / view.width(), height() / view.height());
    const QPointF origin((width() - view.width() * scale) / 2, (height() - view.height() * scale) / 2);

    // Drawn in widget pixels at a whole icon size, never under 16, so it stays sharp.
    const QRectF iconRect((view.width() - kIconPixels) / 2, kMarginPixels, kIconPixels, kIconPixels);
    const int iconSide = std::max(kSmallestIconPixels, static_cast<int>(kIconPixels * scale));
    QRect iconTarget(0, 0, iconSide, iconSide);
    iconTarget.moveCenter((origin + iconRect.center() * scale).toPoint());
    typeIcon_.paint(&painter, iconTarget);

    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(origin);
    painter.scale(scale, scale);
    painter.setFont(nameFont);
    painter.setPen(Qt::black);
    const QRectF nameRect(0, iconRect.bottom() + kGapPixels, view.width(), metrics.height());
    painter.drawText(nameRect, Qt::AlignHCenter | Qt::AlignTop, ClipHandOver::kClipName);
}

}  // namespace sonavista::ui
