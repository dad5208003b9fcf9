/*
 * Checks how TFlatSpeedButton paints by rendering it off screen into a transparent image and
 * reading pixels back. Hover is simulated by sending enter and leave events straight to the
 * widget, without moving a real pointer. The tests switch parts off with invalid QColor values:
 * with only the face left, a single pixel tells its colour, and with every part off no pixel may
 * be painted. The last test clicks the shown button to check that disabling it stops clicks and
 * changes the caption colour.
 */
#include "flatbutton.h"

#include <QEnterEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {
QImage render(QWidget &w)
{
    QImage img(w.size(), QImage::Format_ARGB32);
    // Starting from transparent means every pixel the button leaves alone keeps alpha 0, which
    // noneDrawsNothing relies on.
    img.fill(Qt::transparent);
    // Empty render flags drop the window background and the children, so only the button's own
    // painting lands in the image.
    w.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}
// A point of the face away from the caption and the edges.
QRgb facePixel(QWidget &w) { return render(w).pixel(4, 4); }

void hover(QWidget &w, bool in)
{
    if (in) {
        // All three positions lie inside the 80 by 40 button; sendEvent delivers at once, so the
        // next render already sees the hover.
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&w, &e);
    } else {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(&w, &e);
    }
}
} // namespace

class TestFlatButton : public QObject {
    Q_OBJECT
private slots:
    void faceAndFocusColours()
    {
        TFlatSpeedButton b;
        b.resize(80, 40);
        b.setText("OK");
        b.setColor(QColor(235, 164, 6));
        b.setColorFocused(Qt::yellow);
        // With border, highlight and shadow invalid, pixel (4, 4) can only show the face colour.
        b.setColorBorder(QColor());
        b.setColorHighLight(QColor());
        b.setColorShadow(QColor());
        QCOMPARE(b.focusPolicy(), Qt::NoFocus);
        QCOMPARE(facePixel(b), QColor(235, 164, 6).rgba());
        hover(b, true);
        // Under the pointer the face takes the focused colour, even though the button never takes
        // keyboard focus.
        QCOMPARE(facePixel(b), QColor(Qt::yellow).rgba());
        hover(b, false);
        QCOMPARE(facePixel(b), QColor(235, 164, 6).rgba());
    }

    void noneDrawsNothing()
    {
        TFlatSpeedButton b;
        b.resize(80, 40);
        for (auto set : {&TFlatSpeedButton::setColor, &TFlatSpeedButton::setColorFocused,
                         &TFlatSpeedButton::setColorDown, &TFlatSpeedButton::setColorBorder,
                         &TFlatSpeedButton::setColorHighLight, &TFlatSpeedButton::setColorShadow})
            (b.*set)(QColor());
        hover(b, true);
        // Hovered and pressed at once brings in the focused and down colours, both invalid too, so
        // the whole image must stay transparent.
        b.setDown(true);
        const QImage img = render(b);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QCOMPARE(qAlpha(img.pixel(x, y)), 0);
    }

    void captionAndDisabled()
    {
        TFlatSpeedButton b;
        b.resize(80, 40);
        b.setText("8");
        QPalette pal = b.palette();
        pal.setColor(QPalette::ButtonText, Qt::red);
        b.setPalette(pal);
        auto hasRed = [&] {
            const QImage img = render(b);
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (img.pixel(x, y) == QColor(Qt::red).rgba())
                        return true;
            return false;
        };
        QVERIFY(hasRed());

        QSignalSpy clicks(&b, &QAbstractButton::clicked);
        b.show();
        // The button must be shown and exposed before QTest::mouseClick can produce a press and
        // release that count as a click.
        QVERIFY(QTest::qWaitForWindowExposed(&b));
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        b.setEnabled(false);
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);
        // Once disabled, no pixel may still be exactly the ButtonText red, so the caption is drawn
        // in some other colour.
        QVERIFY(!hasRed());
    }
};

QTEST_MAIN(TestFlatButton)
#include "tst_flatbutton.moc"
