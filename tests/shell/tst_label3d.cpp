/*
 * Tests TLabel3D's painting by rendering it into transparent ARGB images, using an unantialiased
 * bold font and three pure layer colours so pixels can be compared exactly. The layers test first
 * renders the same caption with bvNone as a mask. It then builds the expected image by stamping
 * that mask shifted up-left and down-right in the highlight or shadow colour, and unshifted in the
 * face colour, and compares the whole images. Other tests cover the defaults, alignment,
 * accelerator handling, the opaque fill, style-sheet colour, and that re-assigning an unchanged
 * property causes no repaint.
 */
#include "label3d.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace {
// Each colour differs from the others in every channel, so a pixel's value tells which layer drew
// it.
const QColor face(200, 0, 0);
const QColor highLight(0, 160, 0);
const QColor shadow(0, 0, 200);
// The disabled face colour comes from the application palette, so the expected disabled rows
// follow the platform's palette.
QColor grayText() { return QGuiApplication::palette().color(QPalette::Disabled, QPalette::WindowText); }

// Counts paint events so a test can tell whether a setter scheduled a repaint.
class CountingLabel : public TLabel3D {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        TLabel3D::paintEvent(e);
    }
};

// The caption, alignment and size are the same for the mask label and the tested label, so their
// pixels line up.
void setUp(TLabel3D &l, const QString &caption, Qt::Alignment align, const QSize &size)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(28);
    f.setBold(true);
    // Hard edges, so that every drawn pixel is exactly one layer's colour.
    f.setStyleStrategy(QFont::NoAntialias);
    l.setFont(f);
    l.setText(caption);
    l.setAlignment(align);
    l.setFixedSize(size);
    // The face is the palette's WindowText; highlight and shadow go through the label's own
    // setters.
    QPalette pal = l.palette();
    pal.setColor(QPalette::WindowText, face);
    l.setPalette(pal);
    l.AssignHighLightColor(highLight);
    l.AssignShadowColor(shadow);
}

// Only what the label itself paints, on a transparent image.
QImage render(TLabel3D &l)
{
    // Empty render flags leave out the window background, and an empty region renders the whole
    // widget, so only pixels the label paints become opaque.
    QImage img(l.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    l.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

// The face of bvNone, drawn in `colour` at (dx, dy).
void paintShifted(QImage &out, const QImage &faceOnly, int dx, int dy, const QColor &colour)
{
    // Each opaque mask pixel is copied to its shifted place in one solid colour, and targets
    // outside the image are dropped; with dx = -3 the mask's first three columns vanish. A later
    // call overwrites an earlier one, so calling it for the face last puts the face on top.
    for (int y = 0; y < faceOnly.height(); ++y)
        for (int x = 0; x < faceOnly.width(); ++x)
            if (qAlpha(faceOnly.pixel(x, y)) && QRect(QPoint(), out.size()).contains(x + dx, y + dy))
                out.setPixel(x + dx, y + dy, colour.rgba());
}

bool hasColour(const QImage &img, const QColor &c)
{
    // Exact ARGB equality; this works only because antialiasing is off.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == c.rgba())
                return true;
    return false;
}
} // namespace

// Lets the bevel enum be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(TLabel3DBevel)

class TestLabel3D : public QObject {
    Q_OBJECT
private slots:
    void defaults()
    {
        TLabel3D l;
        QCOMPARE(l.Bevel(), bvRaised);
        QCOMPARE(l.ShadowSize(), quint8(1));
        QCOMPARE(l.HighLightColor(), QGuiApplication::palette().color(QPalette::Light));
        QCOMPARE(l.ShadowColor(), QGuiApplication::palette().color(QPalette::Dark));
        QVERIFY(l.ShowAccelChar());
    }

    // Each look is the face image of bvNone, copied up-left and down-right in the layer
    // colours (cut at the control's edges) and then the face on top.
    void layers_data()
    {
        // The alignment is stored as an int and turned back into Qt::Alignment in layers.
        QTest::addColumn<TLabel3DBevel>("bevel");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("width");
        QTest::addColumn<QColor>("upLeft");    // invalid: no copy
        QTest::addColumn<QColor>("downRight");
        QTest::addColumn<QColor>("faceColour");
        const int L = Qt::AlignLeft, R = Qt::AlignRight, C = Qt::AlignHCenter;
        const QString t = "Ha Ha";
        QTest::newRow("none") << bvNone << true << 3 << t << L << 200 << QColor() << QColor() << face;
        QTest::newRow("none disabled") << bvNone << false << 3 << t << L << 200 << QColor() << QColor() << face;
        QTest::newRow("lowered") << bvLowered << true << 3 << t << L << 200 << shadow << highLight << face;
        // When disabled, the up-left copy disappears and the face takes the palette's disabled
        // text colour, while the down-right copy keeps its colour.
        QTest::newRow("lowered disabled") << bvLowered << false << 3 << t << L << 200 << QColor() << highLight << grayText();
        QTest::newRow("raised") << bvRaised << true << 3 << t << L << 200 << highLight << shadow << face;
        QTest::newRow("raised disabled") << bvRaised << false << 3 << t << L << 200 << QColor() << shadow << grayText();
        QTest::newRow("shadow") << bvShadow << true << 3 << t << L << 200 << QColor() << shadow << face;
        QTest::newRow("shadow disabled") << bvShadow << false << 3 << t << L << 200 << QColor() << shadow << grayText();
        QTest::newRow("right") << bvRaised << true << 4 << t << R << 200 << highLight << shadow << face;
        QTest::newRow("centre") << bvLowered << true << 4 << t << C << 200 << shadow << highLight << face;
        QTest::newRow("wrapped, tab") << bvRaised << true << 2 << "Ha\tHa Ha Ha" << C << 90 << highLight << shadow << face;
        // A word wider than the control: each copy is cut at its own shifted rectangle.
        QTest::newRow("overflow") << bvRaised << true << 5 << "HHHHHHHH" << L << 60 << highLight << shadow << face;
        // With size 0 any copy would lie exactly under the face, so only the face is expected.
        QTest::newRow("shadow size 0") << bvRaised << true << 0 << t << L << 200 << QColor() << QColor() << face;
        QTest::newRow("shadow size 0 shadow") << bvShadow << true << 0 << t << L << 200 << QColor() << QColor() << face;
    }
    void layers()
    {
        QFETCH(TLabel3DBevel, bevel);
        QFETCH(bool, enabled);
        QFETCH(int, size);
        QFETCH(QString, caption);
        QFETCH(int, align);
        QFETCH(int, width);
        QFETCH(QColor, upLeft);
        QFETCH(QColor, downRight);
        QFETCH(QColor, faceColour);

        TLabel3D ref;
        setUp(ref, caption, Qt::Alignment(align), QSize(width, 80));
        ref.AssignBevel(bvNone);
        const QImage faceOnly = render(ref);
        // Guards against an empty mask, which would make both images blank and the comparison
        // meaningless.
        QVERIFY(hasColour(faceOnly, face));

        TLabel3D l;
        setUp(l, caption, Qt::Alignment(align), QSize(width, 80));
        l.AssignBevel(bevel);
        l.AssignShadowSize(quint8(size));
        l.setEnabled(enabled);
        const QImage got = render(l);

        QImage expected(l.size(), QImage::Format_ARGB32);
        expected.fill(Qt::transparent);
        // The order matters: up-left, then down-right, then the face overwrite each other where
        // they overlap.
        if (upLeft.isValid())
            paintShifted(expected, faceOnly, -size, -size, upLeft);
        if (downRight.isValid())
            paintShifted(expected, faceOnly, size, size, downRight);
        paintShifted(expected, faceOnly, 0, 0, faceColour);
        QCOMPARE(got, expected);
    }

    void alignmentPlacesTheFace()
    {
        TLabel3D l;
        setUp(l, "Ha", Qt::AlignRight | Qt::AlignVCenter, QSize(200, 80));
        const QImage right = render(l);
        l.setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        const QImage centre = render(l);
        // Unites a 1×1 rectangle for every non-transparent pixel; the union with an empty QRect is
        // the other rectangle, so the result is the bounding box of the ink.
        auto bounds = [](const QImage &img) {
            QRect b;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qAlpha(img.pixel(x, y)))
                        b |= QRect(x, y, 1, 1);
            return b;
        };
        const QRect r = bounds(right), c = bounds(centre);
        // Right-aligned ink must end within 8 px of the 200-px edge, and centred ink must have its
        // centre within 4 px of x = 100.
        QVERIFY2(r.right() >= 200 - 8, qPrintable(QString::number(r.right())));
        QVERIFY2(qAbs(c.center().x() - 100) <= 4, qPrintable(QString::number(c.center().x())));
        // Always from the top, whatever the vertical alignment says.
        QVERIFY(r.top() < 15 && c.top() < 15);
    }

    void accelerator()
    {
        TLabel3D mnemonic, literal, plain, doubled, single;
        setUp(mnemonic, "&Ha", Qt::AlignLeft, QSize(200, 60));
        setUp(plain, "Ha", Qt::AlignLeft, QSize(200, 60));
        setUp(literal, "&Ha", Qt::AlignLeft, QSize(200, 60));
        literal.setShowAccelChar(false);
        setUp(doubled, "&&", Qt::AlignLeft, QSize(200, 60));
        setUp(single, "&", Qt::AlignLeft, QSize(200, 60));
        single.setShowAccelChar(false);
        for (TLabel3D *l : {&mnemonic, &literal, &plain, &doubled, &single})
            l->AssignBevel(bvNone);
        const QImage m = render(mnemonic), p = render(plain), lit = render(literal);
        // "&Ha" with the accelerator shown draws the underline; the literal label draws the
        // ampersand itself, so it differs from both.
        QVERIFY(m != p); // the underline
        QVERIFY(lit != m && lit != p);
        // "&&" with the accelerator shown collapses to one "&", matching a lone "&" drawn
        // literally.
        QCOMPARE(render(doubled), render(single));
    }

    void opaqueFillsWithTheColour()
    {
        // The fill must cover the control whether or not there is a caption.
        for (const QString &caption : {QString(), QString("Ha")}) {
            TLabel3D l;
            setUp(l, caption, Qt::AlignLeft, QSize(120, 50));
            QPalette pal = l.palette();
            pal.setColor(QPalette::Window, Qt::yellow);
            l.setPalette(pal);
            l.setTransparent(false);
            const QImage img = render(l);
            // (0,0) and (119,49) are opposite corners of the 120×50 control.
            QCOMPARE(img.pixel(0, 0), QColor(Qt::yellow).rgba());
            QCOMPARE(img.pixel(119, 49), QColor(Qt::yellow).rgba());
            QCOMPARE(hasColour(img, face), !caption.isEmpty());
        }
        // The label is transparent by default, so with no caption it leaves every pixel untouched,
        // (5,5) included.
        TLabel3D empty;
        setUp(empty, QString(), Qt::AlignLeft, QSize(120, 50));
        QVERIFY(!hasColour(render(empty), face) && !hasColour(render(empty), shadow));
        QCOMPARE(render(empty).pixel(5, 5), qRgba(0, 0, 0, 0));
    }

    void styleSheetColour()
    {
        TLabel3D l;
        setUp(l, "Ha", Qt::AlignLeft, QSize(200, 60));
        l.setStyleSheet("color: #00c8c8;");
        // Polishing applies the style sheet before rendering, and the style-sheet colour must
        // replace the palette's face colour.
        l.ensurePolished();
        QVERIFY(hasColour(render(l), QColor(0, 200, 200)));
    }

    void unchangedValueDoesNotRepaint()
    {
        QWidget w;
        w.resize(300, 100);
        auto *l = new CountingLabel;
        l->setParent(&w);
        l->setText("Ha");
        l->resize(200, 60);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(l->paints > 0);

        // Two passes also deliver events that the first pass posted, so no pending repaint is left
        // to count.
        const auto settle = [&] {
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        };
        settle();
        // Reset after settling, so only repaints caused by the setters below are counted.
        l->paints = 0;
        l->AssignBevel(l->Bevel());
        l->AssignHighLightColor(l->HighLightColor());
        l->AssignShadowColor(l->ShadowColor());
        l->AssignShadowSize(l->ShadowSize());
        settle();
        QCOMPARE(l->paints, 0);

        // A real change must repaint; QTRY_VERIFY waits for the update to arrive.
        l->AssignShadowSize(2);
        QTRY_VERIFY(l->paints > 0);
    }
};

QTEST_MAIN(TestLabel3D)
#include "tst_label3d.moc"
