// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Sonavista developers

// Pictures on a screen scaled by two are drawn from their twice-as-dense twins, never enlarged
// from the plain ones; at scale 1 they are the plain pictures, untouched. The same cases run at
// both scales, as QT_SCALE_FACTOR says.

#include "tests/ui/qt_test_main.h"
#include "ui/common/design_controls.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdlib>

using namespace sonavista::ui;

class DensePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureHasATwinOfTwiceItsSize_data();
    void everyPictureHasATwinOfTwiceItsSize();
    void picturesAreDrawnFromTheSourceForTheScreen_data();
    void picturesAreDrawnFromTheSourceForTheScreen();
    void stretchedPicturesAreSmoothlyDrawnFromTheSourceForTheScreen();
};

namespace {

// A box a little larger than any picture, so that stretching always changes its size.
const TwipsRect kBox{0, 0, 5520, 4170};

const char* const kPictures[] = {":/assets/room_corner.jpg", ":/assets/speaker_diagram.jpg",
                                 ":/assets/surround_set.jpg", ":/assets/emblem.gif"};

QString DenseTwin(const char* picture)
{
    QString name = QString::fromLatin1(picture);
    return name.insert(name.lastIndexOf(u'.'), QStringLiteral("@2x"));
}

// Pixels only: the device pixel ratio and the storage format are compared apart.
QImage Pixels(QImage image)
{
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

void DensePicturesTest::everyPictureHasATwinOfTwiceItsSize_data()
{
    QTest::addColumn<QString>("picture");
    for (const char* picture : kPictures)
        QTest::newRow(picture) << QString::fromLatin1(picture);
}

void DensePicturesTest::everyPictureHasATwinOfTwiceItsSize()
{
    QFETCH(QString, picture);
    const QImage plain(picture);
    const QImage dense(DenseTwin(picture.toLatin1().constData()));
    QVERIFY(!plain.isNull());
    QVERIFY2(!dense.isNull(), qPrintable(DenseTwin(picture.toLatin1().constData())));
    QCOMPARE(dense.size(), plain.size() * 2);
}

void DensePicturesTest::picturesAreDrawnFromTheSourceForTheScreen_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("stretched");
    for (const char* picture : kPictures) {
        QTest::addRow("%s natural", picture) << QString::fromLatin1(picture) << false;
        QTest::addRow("%s stretched", picture) << QString::fromLatin1(picture) << true;
    }
}

void DensePicturesTest::picturesAreDrawnFromTheSourceForTheScreen()
{
    QFETCH(QString, picture);
    QFETCH(bool, stretched);
    const qreal ratio = qApp->devicePixelRatio();
    const QImage plain(picture);
    const QPixmap source(ratio > 1 ? DenseTwin(picture.toLatin1().constData()) : picture);

    QWidget window;
    const QLabel* label = MakePicture("Image1", kBox, picture, stretched, &window);
    const QPixmap shown = label->pixmap();

    QCOMPARE(shown.devicePixelRatio(), ratio);
    const QSize logicalSize = stretched ? kBox.toPixels().size() : plain.size();
    QCOMPARE(shown.deviceIndependentSize().toSize(), logicalSize);
    QCOMPARE(shown.size(), logicalSize * ratio);
    // A picture at its own size is the source's pixels, untouched. What stretching draws is
    // checked on a picture of known colours below.
    if (!stretched)
        QVERIFY2(Pixels(shown.toImage()) == Pixels(source.toImage()), "the picture is not drawn from the source for this scale");
}

namespace {

// Four flat quarters, so that what a stretched picture shows at each quarter's middle is known
// without scaling anything here.
struct Quarters {
    QColor topLeft, topRight, bottomLeft, bottomRight;
};

QImage QuarteredPicture(QSize size, const Quarters& colours)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int halfWidth = size.width() / 2;
    const int halfHeight = size.height() / 2;
    painter.fillRect(0, 0, halfWidth, halfHeight, colours.topLeft);
    painter.fillRect(halfWidth, 0, size.width() - halfWidth, halfHeight, colours.topRight);
    painter.fillRect(0, halfHeight, halfWidth, size.height() - halfHeight, colours.bottomLeft);
    painter.fillRect(halfWidth, halfHeight, size.width() - halfWidth, size.height() - halfHeight, colours.bottomRight);
    return image;
}

bool Near(QColor seen, QColor expected)
{
    constexpr int kLeewayPerChannel = 2;
    return std::abs(seen.red() - expected.red()) <= kLeewayPerChannel &&
           std::abs(seen.green() - expected.green()) <= kLeewayPerChannel &&
           std::abs(seen.blue() - expected.blue()) <= kLeewayPerChannel;
}

}  // namespace

// The plain picture and its dense twin differ in colour, so the quarters tell which one was
// drawn; smooth stretching leaves blended pixels where two quarters meet.
void DensePicturesTest::stretchedPicturesAreSmoothlyDrawnFromTheSourceForTheScreen()
{
    const Quarters plainColours{Qt::red, Qt::green, Qt::blue, Qt::yellow};
    const Quarters denseColours{Qt::cyan, Qt::magenta, Qt::white, Qt::darkGray};
    const QSize plainSize(40, 30);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString plain = folder.filePath(QStringLiteral("quarters.png"));
    QVERIFY(QuarteredPicture(plainSize, plainColours).save(plain));
    QVERIFY(QuarteredPicture(plainSize * 2, denseColours).save(folder.filePath(QStringLiteral("quarters@2x.png"))));

    const qreal ratio = qApp->devicePixelRatio();
    const Quarters& expected = ratio > 1 ? denseColours : plainColours;
    QWidget window;
    const QImage shown = MakePicture("Image1", kBox, plain, true, &window)->pixmap().toImage();
    const QSize pixels = kBox.toPixels().size() * ratio;
    QCOMPARE(shown.size(), pixels);

    const int left = pixels.width() / 4;
    const int right = pixels.width() * 3 / 4;
    const int top = pixels.height() / 4;
    const int bottom = pixels.height() * 3 / 4;
    const struct {
        QPoint at;
        QColor colour;
    } middles[] = {{{left, top}, expected.topLeft},
                   {{right, top}, expected.topRight},
                   {{left, bottom}, expected.bottomLeft},
                   {{right, bottom}, expected.bottomRight}};
    for (const auto& middle : middles) {
        const QColor seen = shown.pixelColor(middle.at);
        QVERIFY2(Near(seen, middle.colour), qPrintable(QStringLiteral("%1 at (%2, %3) where %4 was due")
                                                           .arg(seen.name())
                                                           .arg(middle.at.x())
                                                           .arg(middle.at.y())
                                                           .arg(middle.colour.name())));
    }
    int blended = 0;
    for (int x = left; x <= right; ++x) {
        const QColor seen = shown.pixelColor(x, top);
        blended += !Near(seen, expected.topLeft) && !Near(seen, expected.topRight);
    }
    QVERIFY2(blended > 0, "the quarters meet without a blended pixel: the picture was not smoothly stretched");
}

SONAVISTA_QTEST_MAIN(DensePicturesTest)
#include "dense_pictures_test.moc"
