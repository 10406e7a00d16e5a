#include "ui/results/package_box.h"

#include <QPainter>

namespace sonavista::ui {

namespace {
const QString kClipName = QStringLiteral("6_Channel_ID.wma");
constexpr int kNamePixels = 8;
}  // namespace

PackageBox::PackageBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OLE1"));
    setToolTip(kClipName);
}

void PackageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(kNamePixels);
    painter.setFont(font);
    painter.drawText(rect().adjusted(1, 1, -1, -1), Qt::AlignCenter | Qt::TextWrapAnywhere, kClipName);
}

}  // namespace sonavista::ui
