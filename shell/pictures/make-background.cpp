// Draws the main menu's background picture once; the JPEG is committed, this is not built.
//   g++ -std=c++20 -fPIC make-background.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/mkbg
//   QT_QPA_PLATFORM=offscreen /tmp/mkbg menu-background.jpg
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <cmath>

// A cloud is six overlapping white ellipses. Each is given as an offset and radius in units of s
// from (x, y), with its height 0.85 of its width. For s = 46, the largest part is 55.2 by 46.9 and
// sits 41.4 right of and 16.1 above the anchor.
static void cloud(QPainter &p, double x, double y, double s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    const double parts[][3] = {{0, 0, 1.0}, {0.9, -0.35, 1.2}, {1.9, -0.1, 1.0}, {2.7, 0.15, 0.75},
                               {-0.8, 0.2, 0.7}, {1.0, 0.35, 0.9}};
    for (const auto &c : parts)
        p.drawEllipse(QPointF(x + c[0] * s, y + c[1] * s), c[2] * s, c[2] * s * 0.85);
}

// Five petals are placed 72 degrees apart, each centred r from c with radius 0.8r, so neighbouring
// petals overlap; the yellow centre is drawn last, on top of them.
static void flower(QPainter &p, QPointF c, double r, QColor petal)
{
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r, r * 0.8, r * 0.8);
    }
    p.setBrush(QColor(255, 212, 59));
    p.drawEllipse(c, r * 0.7, r * 0.7);
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int W = 1280, H = 925;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The sky reaches its pale colour three quarters of the way down, and below that the fill
    // keeps that end colour.
    QLinearGradient sky(0, 0, 0, H * 0.75);
    sky.setColorAt(0, QColor(110, 195, 250));
    sky.setColorAt(1, QColor(225, 245, 255));
    p.fillRect(img.rect(), sky);

    // A soft rainbow behind everything, pale enough that texts stay readable over it.
    const QColor bands[] = {QColor(255, 90, 90), QColor(255, 165, 60), QColor(255, 225, 80),
                            QColor(110, 210, 110), QColor(90, 170, 255), QColor(160, 120, 230)};
    const QPointF rc(W * 0.5, H * 0.86);
    // The radius shrinks by 26 per band, equal to the pen width, so the six bands touch without
    // gaps: from 588.8 down to 458.8. Arc angles are in sixteenths of a degree, so 180 * 16 draws
    // the upper half.
    double r = W * 0.46;
    p.setBrush(Qt::NoBrush);
    for (const QColor &b : bands) {
        QColor c = b;
        c.setAlpha(120);
        p.setPen(QPen(c, 26, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(rc.x() - r, rc.y() - r, 2 * r, 2 * r), 0, 180 * 16);
        r -= 26;
    }

    // The sun in the upper left corner, with a glow and rays.
    const QPointF sun(W * 0.085, H * 0.11);
    QRadialGradient glow(sun, 170);
    glow.setColorAt(0, QColor(255, 240, 150, 200));
    glow.setColorAt(1, QColor(255, 240, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, 170, 170);
    p.setPen(QPen(QColor(255, 200, 40), 9, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays 30 degrees apart run from 78 to 108 out, clear of the 62-radius disc that is
    // drawn after them.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(sun + d * 78, sun + d * 108);
    }
    p.setPen(QPen(QColor(255, 190, 30), 4));
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(sun, 62, 62);

    cloud(p, W * 0.72, H * 0.09, 46);
    cloud(p, W * 0.30, H * 0.17, 34);
    cloud(p, W * 0.88, H * 0.30, 30);
    cloud(p, W * 0.08, H * 0.40, 26);

    // Rolling hills in two greens.
    QPainterPath back;
    back.moveTo(0, H * 0.70);
    back.cubicTo(W * 0.25, H * 0.58, W * 0.45, H * 0.66, W * 0.62, H * 0.63);
    back.cubicTo(W * 0.80, H * 0.60, W * 0.92, H * 0.64, W, H * 0.62);
    back.lineTo(W, H);
    back.lineTo(0, H);
    back.closeSubpath();
    QLinearGradient g1(0, H * 0.6, 0, H);
    g1.setColorAt(0, QColor(150, 220, 120));
    g1.setColorAt(1, QColor(110, 190, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(g1);
    // The back hill is painted first, so the front hill drawn next covers its lower part.
    p.drawPath(back);

    QPainterPath front;
    front.moveTo(0, H * 0.80);
    front.cubicTo(W * 0.30, H * 0.72, W * 0.55, H * 0.86, W, H * 0.76);
    front.lineTo(W, H);
    front.lineTo(0, H);
    front.closeSubpath();
    QLinearGradient g2(0, H * 0.72, 0, H);
    g2.setColorAt(0, QColor(175, 232, 130));
    g2.setColorAt(1, QColor(130, 205, 95));
    p.setBrush(g2);
    p.drawPath(front);

    // Flowers scattered over the front hill, kept to its lower part.
    QRandomGenerator rnd(2024);
    const QColor petals[] = {QColor(255, 120, 150), QColor(255, 255, 255), QColor(190, 140, 255),
                             QColor(255, 160, 80)};
    // With the fixed seed, every run draws the same 70 flowers. For H = 925, y lies from 795.5 up
    // to 915.5, and the radius is 4 to 7.
    for (int i = 0; i < 70; ++i) {
        const double x = rnd.bounded(W);
        const double y = H * 0.86 + rnd.bounded(int(H * 0.13));
        flower(p, QPointF(x, y), 4 + rnd.bounded(4), petals[rnd.bounded(4)]);
    }
    p.end();
    // The picture is written as JPEG at quality 88 to the first argument or the default name; the
    // exit code is 0 on success and 1 on failure.
    return img.save(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("menu-background.jpg"),
                    "JPEG", 88) ? 0 : 1;
}
