// kiru-pattern-window [--size WxH] [--at X,Y] [--animate]: a window filled
// with four vertical bars, red, green, blue and yellow, each a quarter of its
// width. A journey shows it, captures or records the screen, and counts the
// bars' colours in the file the program saved. On X11 the window stands at
// --at; a Wayland compositor places it itself. --animate slides the bars
// sideways 30 times a second (wrapping round), so that every frame of a
// screen recording differs, as a teacher's moving screen does.
#include <QApplication>
#include <QCommandLineParser>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class PatternWindow : public QWidget
{
public:
    PatternWindow() { setWindowTitle(QStringLiteral("Kiru test pattern")); }

    void animate()
    {
        connect(&ticker, &QTimer::timeout, this, [this] {
            shift = (shift + 8) % qMax(1, width());
            update();
        });
        ticker.start(1000 / 30);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        static const QColor bars[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                      QColor(255, 255, 0)};
        QPainter painter(this);
        const int n = int(std::size(bars));
        for (int copy = 0; copy < 2; ++copy) {
            const int offset = shift - copy * width();
            for (int i = 0; i < n; ++i) {
                const int left = width() * i / n + offset;
                const int right = width() * (i + 1) / n + offset;
                painter.fillRect(left, 0, right - left, height(), bars[i]);
            }
        }
    }

private:
    QTimer ticker;
    int shift = 0;
};

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("window size"), QStringLiteral("WxH"),
                                  QStringLiteral("800x480"));
    const QCommandLineOption at(QStringLiteral("at"), QStringLiteral("position on X11"), QStringLiteral("X,Y"),
                                QStringLiteral("40,160"));
    const QCommandLineOption animate(QStringLiteral("animate"), QStringLiteral("slide the bars"));
    parser.addOptions({size, at, animate});
    parser.process(app);
    const QStringList wh = parser.value(size).split(QLatin1Char('x'));
    const QStringList xy = parser.value(at).split(QLatin1Char(','));
    PatternWindow window;
    window.resize(wh.value(0).toInt(), wh.value(1).toInt());
    window.move(xy.value(0).toInt(), xy.value(1).toInt());
    if (parser.isSet(animate))
        window.animate();
    window.show();
    return app.exec();
}
