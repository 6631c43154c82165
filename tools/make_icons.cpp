// Draws the tool-bar and window icons of resources/images. Build and run by hand:
//   g++ -std=c++17 -fPIC tools/make_icons.cpp -o /tmp/make_icons $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make_icons resources/images
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <functional>

static void save(const QString &dir, const QString &name, std::function<void(QPainter &)> draw)
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    const QString fmt = name.endsWith(".ico") ? "ico" : "png";
    QImageWriter w(dir + "/" + name, fmt.toLatin1());
    if (!w.write(img))
        qFatal("cannot write %s: %s", qPrintable(name), qPrintable(w.errorString()));
}

static void page(QPainter &p, QColor fill)
{
    QPainterPath path;
    path.moveTo(7, 3); path.lineTo(20, 3); path.lineTo(26, 9); path.lineTo(26, 29); path.lineTo(7, 29); path.closeSubpath();
    p.setPen(QPen(QColor("#2d5d8a"), 1.5)); p.setBrush(fill); p.drawPath(path);
    p.drawLine(QPointF(20, 3), QPointF(20, 9)); p.drawLine(QPointF(20, 9), QPointF(26, 9));
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argv[1];
    const QColor blue("#2d6fb3"), dark("#1f3b57");
    save(dir, "icon_blank.ico", [](QPainter &p) { page(p, Qt::white); });
    save(dir, "icon_book.ico", [&](QPainter &p) {
        p.setPen(QPen(dark, 1.5)); p.setBrush(QColor("#9c5a2b")); p.drawRoundedRect(QRectF(6, 4, 20, 25), 2, 2);
        p.setBrush(QColor("#f2e6c9")); p.drawRect(QRectF(9, 25, 17, 3));
        p.setPen(QPen(QColor("#f2e6c9"), 2)); p.drawLine(QPointF(12, 10), QPointF(22, 10)); p.drawLine(QPointF(12, 14), QPointF(20, 14));
    });
    save(dir, "import_120157.ico", [&](QPainter &p) {
        p.setPen(QPen(dark, 1.5)); p.setBrush(QColor("#d8e6f3")); p.drawRect(QRectF(4, 18, 24, 10));
        QPainterPath a; a.moveTo(16, 22); a.lineTo(8, 13); a.lineTo(13, 13); a.lineTo(13, 3); a.lineTo(19, 3); a.lineTo(19, 13); a.lineTo(24, 13); a.closeSubpath();
        p.setBrush(QColor("#2e9d4a")); p.drawPath(a);
    });
    save(dir, "icon_find.png", [&](QPainter &p) {
        p.setPen(QPen(dark, 3)); p.setBrush(QColor("#cfe8ff")); p.drawEllipse(QPointF(13, 13), 8, 8);
        p.setPen(QPen(QColor("#7a4a1e"), 5, Qt::SolidLine, Qt::RoundCap)); p.drawLine(QPointF(19, 19), QPointF(28, 28));
    });
    save(dir, "icon_disk.ico", [&](QPainter &p) {
        p.setPen(QPen(dark, 1.5)); p.setBrush(blue); p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white); p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor("#cfd8e3")); p.drawRect(QRectF(8, 18, 16, 10));
    });
    save(dir, "icon_close.ico", [](QPainter &p) {
        p.setPen(Qt::NoPen); p.setBrush(QColor("#c9302c")); p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap)); p.drawLine(QPointF(11, 11), QPointF(21, 21)); p.drawLine(QPointF(21, 11), QPointF(11, 21));
    });
    save(dir, "icon_view.ico", [&](QPainter &p) {
        p.setPen(QPen(dark, 1.5)); p.setBrush(Qt::white); p.drawRect(QRectF(3, 5, 26, 22));
        p.setBrush(blue); p.drawRect(QRectF(3, 5, 26, 5));
        p.setPen(QPen(QColor("#2e9d4a"), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 15), QPointF(9, 22)); p.drawLine(QPointF(9, 22), QPointF(16, 22));
        p.drawLine(QPointF(23, 13), QPointF(23, 20)); p.drawLine(QPointF(23, 13), QPointF(16, 13));
    });
    save(dir, "bulb.png", [&](QPainter &p) {
        p.setPen(QPen(QColor("#8a6d00"), 1.5)); p.setBrush(QColor("#ffd83b")); p.drawEllipse(QPointF(16, 12), 9, 9);
        p.setBrush(QColor("#9aa3ad")); p.drawRect(QRectF(12, 20, 8, 8));
        p.drawLine(QPointF(12, 23), QPointF(20, 23)); p.drawLine(QPointF(12, 26), QPointF(20, 26));
    });
    save(dir, "icon_table.ico", [&](QPainter &p) {
        p.setPen(QPen(dark, 1.5)); p.setBrush(Qt::white); p.drawRect(QRectF(4, 5, 24, 22));
        p.setBrush(blue); p.drawRect(QRectF(4, 5, 24, 5));
        for (int y = 16; y < 27; y += 6) p.drawLine(QPointF(4, y), QPointF(28, y));
        p.drawLine(QPointF(12, 10), QPointF(12, 27)); p.drawLine(QPointF(20, 10), QPointF(20, 27));
    });
    save(dir, "icon_validate.ico", [](QPainter &p) {
        page(p, QColor("#f4fbf4"));
        p.setPen(QPen(QColor("#2e9d4a"), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath c; c.moveTo(10, 17); c.lineTo(15, 23); c.lineTo(24, 11); p.setBrush(Qt::NoBrush); p.drawPath(c);
    });
    save(dir, "icon_atom.ico", [&](QPainter &p) {
        p.setPen(QPen(blue, 2)); p.setBrush(Qt::NoBrush);
        for (int a = 0; a < 180; a += 60) { p.save(); p.translate(16, 16); p.rotate(a); p.drawEllipse(QPointF(0, 0), 13, 5); p.restore(); }
        p.setPen(Qt::NoPen); p.setBrush(QColor("#c9302c")); p.drawEllipse(QPointF(16, 16), 3.5, 3.5);
    });
    save(dir, "icon_printer.ico", [&](QPainter &p) {
        p.setPen(QPen(dark, 1.5)); p.setBrush(Qt::white); p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor("#6b7785")); p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
        p.setBrush(Qt::white); p.drawRect(QRectF(9, 19, 14, 10));
        p.setPen(QPen(dark, 1)); p.drawLine(QPointF(11, 23), QPointF(21, 23)); p.drawLine(QPointF(11, 26), QPointF(19, 26));
    });
    save(dir, "icon_setting.ico", [&](QPainter &p) {
        p.translate(16, 16); p.setPen(Qt::NoPen); p.setBrush(QColor("#5b6673"));
        for (int i = 0; i < 8; ++i) { p.save(); p.rotate(i * 45); p.drawRect(QRectF(-3, -14, 6, 8)); p.restore(); }
        p.drawEllipse(QPointF(0, 0), 10, 10); p.setBrush(Qt::white); p.drawEllipse(QPointF(0, 0), 4, 4);
    });
    save(dir, "info.png", [&](QPainter &p) {
        p.setPen(Qt::NoPen); p.setBrush(blue); p.drawEllipse(QPointF(16, 16), 13, 13);
        p.setBrush(Qt::white); p.drawEllipse(QPointF(16, 9.5), 2.3, 2.3); p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1.5, 1.5);
    });
    for (const char *letter : {"N", "E"}) {
        save(dir, QString(letter) == "N" ? "netfile-2024.ico" : "efile-2024.ico", [&](QPainter &p) {
            p.setPen(Qt::NoPen); p.setBrush(QColor(QString(letter) == "N" ? "#b52b27" : "#2d6fb3"));
            p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
            QFont f("DejaVu Sans"); f.setBold(true); f.setPixelSize(15); p.setFont(f); p.setPen(Qt::white);
            p.drawText(QRectF(0, 1, 32, 17), Qt::AlignCenter, letter);
            f.setPixelSize(10); p.setFont(f); p.drawText(QRectF(0, 17, 32, 12), Qt::AlignCenter, "24");
        });
    }
    return 0;
}
