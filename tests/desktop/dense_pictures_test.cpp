// Pictures on a screen scaled by two are drawn from their twice-as-dense twins, never enlarged
// from the plain ones; at scale 1 they are the plain pictures, untouched. The same cases run at
// both scales, as QT_SCALE_FACTOR says.

#include "ui/common/design_controls.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QWidget>

using namespace sonavista::ui;

class DensePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureHasATwinOfTwiceItsSize_data();
    void everyPictureHasATwinOfTwiceItsSize();
    void picturesAreDrawnFromTheSourceForTheScreen_data();
    void picturesAreDrawnFromTheSourceForTheScreen();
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
    const QPixmap expected =
        stretched ? source.scaled(logicalSize * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : source;
    QVERIFY2(Pixels(shown.toImage()) == Pixels(expected.toImage()), "the picture is not drawn from the source for this scale");
}

QTEST_MAIN(DensePicturesTest)
#include "dense_pictures_test.moc"
