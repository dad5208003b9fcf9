// Draws the setup window's background picture once; the JPEG is committed, this is not built.
//   g++ -std=c++20 -fPIC make-background.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/mksetupbg
//   QT_QPA_PLATFORM=offscreen /tmp/mksetupbg background.jpg
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int W = 382, H = 222;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Warm paper, lighter towards the top left where the title and the link lie.
    QLinearGradient paper(0, 0, W, H);
    paper.setColorAt(0, QColor(252, 249, 242));
    paper.setColorAt(1, QColor(232, 222, 204));
    p.fillRect(img.rect(), paper);

    // Three soft waves along the bottom, under the buttons.
    const QColor waves[] = {QColor(190, 225, 245, 150), QColor(160, 210, 170, 150), QColor(250, 210, 150, 140)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath w;
        const double y = H * (0.62 + 0.1 * i);
        w.moveTo(0, y);
        w.cubicTo(W * 0.3, y - 26, W * 0.6, y + 26, W, y - 8);
        w.lineTo(W, H);
        w.lineTo(0, H);
        w.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(waves[i]);
        p.drawPath(w);
    }

    // Building blocks in the lower right, clear of the title, the link and the buttons.
    const QColor blocks[] = {QColor(255, 135, 135), QColor(255, 212, 59), QColor(116, 192, 252)};
    const char *letters[] = {"A", "1", "字"};
    QFont f(QStringLiteral("AR PL UMing CN"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    for (int i = 0; i < 3; ++i) {
        const QRectF r(W - 136 + i * 40, 150 - (i % 2) * 16, 34, 34);
        p.setPen(QPen(blocks[i].darker(140), 2));
        p.setBrush(blocks[i]);
        p.drawRoundedRect(r, 5, 5);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QString::fromUtf8(letters[i]));
    }
    p.end();
    return img.save(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("background.jpg"), "JPEG", 90) ? 0 : 1;
}
