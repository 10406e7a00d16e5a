#include "ui/results/package_box.h"

#include "ui/common/design_font.h"
#include "ui/results/clip_hand_over.h"

#include <QFontMetricsF>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace sonavista::ui {

namespace {

// The icon view: a 32-pixel icon above the clip's name in Tahoma regular at 8.25 points
// (11 pixels), laid out at full size and then shrunk as one picture to fit the box.
constexpr qreal kIconPixels = 32;
constexpr int kSmallestIconPixels = 16;
constexpr qreal kGapPixels = 3;
constexpr qreal kMarginPixels = 2;
constexpr double kNamePoints = 8.25;

QIcon TypeIcon(const QWidget& box)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(ClipHandOver::kClipName, QMimeDatabase::MatchExtension);
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("audio-x-generic"));
    // Desktops without an icon theme still get a speaker.
    if (icon.isNull())
        icon = box.style()->standardIcon(QStyle::SP_MediaVolume);
    return icon;
}

}  // namespace

PackageBox::PackageBox(ClipHandOver& handOver, QWidget* parent)
    : QWidget(parent), handOver_(handOver), typeIcon_(TypeIcon(*this))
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
