// The start-up baseline: the least a Qt Widgets program does to show a
// phone-sized window and paint one frame with a line of CJK text. It prints
// "first frame" when that frame is painted, as the app does when asked.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        QFont font(QStringLiteral("Noto Sans CJK TC"));
        font.setPixelSize(20);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("嵐岳字彙舟 高中核心單字"));
        if (painted_) return;
        painted_ = true;
        // Reported on the next event-loop turn, outside the paint, like the app.
        QMetaObject::invokeMethod(
            this,
            [] {
                std::puts("first frame");
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    BareWindow window;
    window.setFixedSize(360, 640);
    window.show();
    return qt.exec();
}
