#include "ui/results/package_box.h"

#include "ui/common/design_font.h"
#include "ui/results/clip_hand_over.h"

#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace sonavista::ui {

namespace {

// The icon view is laid out on a 96 x 75 plate (one inch by 0.78 inch at 96 dots per inch):
// a 32-pixel icon, and the clip's name centred on line 36 in an 11-pixel face.
constexpr QSizeF kViewSizePixels{96, 75};
constexpr QRectF kIconRectPixels{32, 2, 32, 32};
constexpr QRectF kNameRectPixels{0, 36, 96, 14};
constexpr double kNamePoints = 8.25;  // Tahoma regular, 11 pixels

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

    // The whole view shrinks by one factor, centred in the box.
    const qreal scale = std::min(width() / kViewSizePixels.width(), height() / kViewSizePixels.height());
    const QPointF origin((width() - kViewSizePixels.width() * scale) / 2,
                         (height() - kViewSizePixels.height() * scale) / 2);
    const auto place = [&](const QRectF& designRect) {
        return QRectF(origin + designRect.topLeft() * scale, designRect.size() * scale);
    };

    // Drawn in widget pixels, so the icon picks its own size for the screen's density.
    typeIcon_.paint(&painter, place(kIconRectPixels).toAlignedRect());

    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(origin);
    painter.scale(scale, scale);
    QFont font = DesignFont(kNamePoints);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kNameRectPixels, Qt::AlignHCenter | Qt::AlignTop, ClipHandOver::kClipName);
}

}  // namespace sonavista::ui
